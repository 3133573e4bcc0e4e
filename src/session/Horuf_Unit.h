#pragma once

#include "platform/db/connection.h"

#include <string>

class Program;

// The data module: the database connections every window attaches its queries to, and
// the amount in words.
class TdmHoruf final {
public:
    explicit TdmHoruf(Program& prog);
    TdmHoruf(const TdmHoruf&) = delete;
    TdmHoruf& operator=(const TdmHoruf&) = delete;

    std::string Ragham_be_horuf(const std::string& S) const;

    db::Connection ADOConnection { "ADOConnection", {} };   // the current workplace
    db::Connection adocTirbel { "adocTirbel", {} };         // the suite database
    db::Connection adocDravinel { "adocDravinel", {} };     // the sibling cheque database
    db::Connection adocTemp { "adocTemp", {} };             // a new workplace while it is made

private:
    Program& prog;
};

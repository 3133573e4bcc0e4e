#pragma once

#include "platform/db/query.h"
#include "platform/forms/form.h"

class Program;

class TfrmBanks final : public forms::Form {
public:
    explicit TfrmBanks(Program& prog);

    // The suite query that other windows borrow.
    db::Query adoqTempTirbel;

private:
    Program& prog;
};

#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// The voucher rows and the statement lines that carry one amount of a reconciliation; a
// double click on a voucher row opens its voucher.
class TfrmConflict1 final : public forms::Form {
public:
    explicit TfrmConflict1(Program& prog);

    db::Query adoqTemp;    // voucher rows
    db::Query adoqTemp1;   // statement lines

    forms::Label lblVouchers { *this, "lblVouchers" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Label lblStatement { *this, "lblStatement" };
    forms::DBGrid DBGrid2 { *this, "DBGrid2" };
    forms::Button btnEscape { *this, "btnEscape" };   // hidden: Escape closes

    // Arguments as text: debit, credit, general code, subsidiary code.
    void init_DBGrid(const std::string& bed, const std::string& bes, const std::string& kol, const std::string& moein);
    void init_DBGrid2(const std::string& bed, const std::string& bes, const std::string& kol, const std::string& moein);

    void DBGrid1DblClick();

private:
    void lay_out();
    void wire_events();
    void open_rows(db::Query& query, const std::string& select, const std::string& bed, const std::string& bes,
                   const std::string& kol, const std::string& moein);

    Program& prog;
};

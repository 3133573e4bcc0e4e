#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <string>

class Program;

// Checks the voucher tables of every year for damage the entry windows never leave,
// mends what has a safe mend and lists every finding.
class TfrmDbOptimizer final : public forms::Form {
public:
    explicit TfrmDbOptimizer(Program& prog);

    forms::StringGrid StringGrid1 { *this, "StringGrid1" };
    forms::Button btnOptimizer { *this, "btnOptimizer" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query adoqOptimizer;

    void FormShow();
    void btnOptimizerClick();
    void btnExitClick();

private:
    void lay_out();
    void wire_events();
    struct Finding {
        std::string code;
        std::string text;
        std::string status;
        std::string sno;
        std::string rno;
        std::string year;
    };
    void add(const Finding& f);
    void check(const char* code, const char* text, const std::string& where, bool with_rno = true);

    int m_found = 0;
    Program& prog;
};

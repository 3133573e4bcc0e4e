#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

class Program;

// A read-only list of the balances against nature where the nature is enforced during
// the period.
class TfrmTeyDorehProblemsShow final : public forms::Form {
public:
    explicit TfrmTeyDorehProblemsShow(Program& prog);

    forms::StringGrid StringGrid1 { *this, "StringGrid1" };
    forms::Button btnExit { *this, "btnExit" };
    db::Query ADOQuery1;

    void FormShow();
    void StringGrid1MouseDown();

private:
    Program& prog;
};

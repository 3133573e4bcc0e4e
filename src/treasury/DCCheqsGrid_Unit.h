/*
 * A window over the leaves of one book, driven by its buttons: the opener sets strDCID, FormShow
 * loads adoqCheqs with it, and the click handlers work on the row the grid stands on.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "treasury/ChequeLists.h"

#include <string>

class Program;

// The leaves of one cheque book: issued, passed, bounced and reset one at a time.
class TfrmDCCheqsGrid final : public forms::Form {
public:
    explicit TfrmDCCheqsGrid(Program& prog);

    std::string strDCID;   // the book, set before the window is shown

    db::Query adoqCheqs;

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::RadioButton rbAll { GroupBox1, "rbAll" };
    forms::RadioButton rbBlank { GroupBox1, "rbBlank" };
    forms::RadioButton rbIssued { GroupBox1, "rbIssued" };
    forms::RadioButton rbPassed { GroupBox1, "rbPassed" };
    forms::RadioButton rbBounced { GroupBox1, "rbBounced" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnIssue { *this, "btnIssue" };
    forms::Button btnPass { *this, "btnPass" };
    forms::Button btnBounce { *this, "btnBounce" };
    forms::Button btnReset { *this, "btnReset" };
    forms::Button btnExit { *this, "btnExit" };

    void FormShow();
    void btnIssueClick();
    void btnPassClick();
    void btnBounceClick();
    void btnResetClick();
    void init_adoqCheqs();

private:
    void lay_out();
    void wire_events();
    // Reads the current row without checking that there is one, so call it only after m_list has
    // returned a status.
    std::int64_t current_chid();

    Program& prog;
    // Declared after DBGrid1 and adoqCheqs because its constructor receives both.
    treasury::ChequeList m_list;
};

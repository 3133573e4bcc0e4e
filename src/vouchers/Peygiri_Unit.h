#pragma once

#include "platform/forms/forms.h"

class Program;

// The follow-up dialog: a date and a note for a line of an account that is followed up.
class TfrmPeygiri final : public forms::Form {
public:
    explicit TfrmPeygiri(Program& prog);

    forms::Label lblDate { *this, "lblDate" };
    forms::MaskEdit mskDate { *this, "mskDate" };
    forms::Label lblDes { *this, "lblDes" };
    forms::Memo mmoDes { *this, "mmoDes" };
    forms::Button btnOk { *this, "btnOk" };
    forms::Button btnCancel { *this, "btnCancel" };

    void FormShow();
    void mskDateKeyDown(forms::KeyEvent& e);
    void btnOkClick();
    void btnCancelClick();

private:
    void lay_out();
    void wire_events();

    Program& prog;
};

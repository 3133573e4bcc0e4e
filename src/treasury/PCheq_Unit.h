#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

// Fills one blank leaf: due date, amount and its words, payee, receiver, description.
class TfrmPCheq final : public forms::Form {
public:
    explicit TfrmPCheq(Program& prog);

    std::string strCHID;   // the leaf, set with the three labels before the window is shown

    forms::Label lblCHNo { *this, "lblCHNo" };
    forms::Label lblBank { *this, "lblBank" };
    forms::Label lblAcc { *this, "lblAcc" };
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblEDate { GroupBox1, "lblEDate" };
    forms::MaskEdit txtEDate { GroupBox1, "txtEDate" };
    forms::Label lblPrice { GroupBox1, "lblPrice" };
    forms::Edit txtPrice { GroupBox1, "txtPrice" };
    forms::Label lblHorufCap { GroupBox1, "lblHorufCap" };
    forms::Label lblHoruf { GroupBox1, "lblHoruf" };
    forms::Label lblVajh { GroupBox1, "lblVajh" };
    forms::Edit txtVajh { GroupBox1, "txtVajh" };
    forms::Label lblRec { GroupBox1, "lblRec" };
    forms::Edit txtRec { GroupBox1, "txtRec" };
    forms::Label lblDes { GroupBox1, "lblDes" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnExit { *this, "btnExit" };

    void btnSaveClick();

private:
    void lay_out();
    void wire_events();
    void update_pcheq();

    Program& prog;
};

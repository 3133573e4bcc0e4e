#pragma once

#include "platform/forms/forms.h"

class Program;

// The about box: product and version; its creation gives the hiding icon its tip.
class TfrmAbout final : public forms::Form {
public:
    explicit TfrmAbout(Program& prog);

    forms::Label lblVersion1 { *this, "lblVersion1" };
    forms::Label lblVersion2 { *this, "lblVersion2" };
    forms::Label lblVersion3 { *this, "lblVersion3" };
    forms::Button btnOk { *this, "btnOk" };

    void FormCreate();

private:
    void lay_out();
    void wire_events();

    Program& prog;
};

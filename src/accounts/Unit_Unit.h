#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <optional>
#include <string>

class Program;

// Units of measure: the texts goods name as their unit.
class TfrmUnit final : public forms::Form {
public:
    explicit TfrmUnit(Program& prog);

    // True while the window is open from the goods window's F12.
    bool b = false;

    forms::Label Label1 { *this, "Label1" };
    forms::Edit txtUnit { *this, "txtUnit" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnSave { *this, "btnSave" };
    forms::Button btnDel { *this, "btnDel" };
    forms::Button btnExit { *this, "btnExit" };

    db::Query adoqUnit;
    db::Query adoqTemp;

    void init_adoqUnit();

    void FormShow();
    void FormClose(forms::CloseAction& action);
    void btnSaveClick();
    void btnDelClick();
    void btnExitClick();
    void txtUnitKeyPress(forms::KeyPressEvent& e);
    void DBGrid1CellClick(forms::GridColumn* column);

private:
    void lay_out();
    void wire_events();
    // The unit stored for the typed text, whichever keyboard typed either.
    std::optional<std::string> stored_unit(const std::string& typed);

    Program& prog;
};

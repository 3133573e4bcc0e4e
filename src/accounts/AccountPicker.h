#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <cstdint>
#include <string>

class Program;

// What the four account pickers share: a name box that filters the loaded list, a
// read-only grid, Show all, first and last row, Escape to leave without a choice. Each
// picker says what its rows are and what a choice writes into the opener.
class AccountPicker : public forms::Form {
public:
    AccountPicker(Program& prog, std::string name, std::string code_field, std::string name_field);

    std::int16_t intFormKind = 0;   // who opened it: 0 voucher entry, 1 general accounts editor, 2, 3
    bool boll = false;              // left without a choice

    forms::Label lblHeading { *this, "lblHeading" };
    forms::Label lblName { *this, "lblName" };
    forms::Edit txtName { *this, "txtName" };
    forms::DBGrid DBGrid1 { *this, "DBGrid1" };
    forms::Button btnShowAll { *this, "btnShowAll" };
    forms::RadioButton rbFirst { *this, "rbFirst" };
    forms::RadioButton rbLast { *this, "rbLast" };
    forms::Button btnEscape { *this, "btnEscape" };
    forms::PopupMenu PopupMenu1 { *this, "PopupMenu1" };
    forms::MenuItem mnuShowAll { PopupMenu1, "mnuShowAll" };
    db::Query adoqGrid;

protected:
    // The list for the current opener, loaded at every show.
    virtual void load_for_show() = 0;
    // Writes the current row into the opener; by_grid tells a grid choice from the name box's.
    virtual void write_choice(bool by_grid) = 0;
    // Whether the show resets the name box and the filter and puts the focus there.
    virtual bool show_resets() const { return true; }
    virtual bool grid_enter_always_closes() const { return false; }
    virtual void escaped() {}

    std::string chosen_code() const;
    std::string chosen_name() const;
    Program& prog;

private:
    void lay_out();
    void wire_events();
    void choose(bool by_grid, bool close_always);
    bool first_column_filled() const;

    std::string m_code_field;
    std::string m_name_field;
};

/*
 * Declares a dialog whose controls are named members but are mostly handled through a table. Each
 * entry of m_fields ties a show box and a range box to the inputs of one field, and its kind tells
 * how the condition is applied. The constructor fills the table once; event wiring, layout, the
 * bound check and the query then loop over it. A new field therefore needs its members here, an
 * entry in the table and a caption at the same position.
 */
#pragma once

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <optional>
#include <string>
#include <vector>

class Program;

// The line filter: for each field of a voucher line, whether its column is shown and
// whether it is held to a range or a text. The lines found open in the result window.
class TfrmFilter final : public forms::Form {
public:
    explicit TfrmFilter(Program& prog);

    // Declared ahead of the controls placed in it, since members are initialised in this order and
    // they take it as parent.
    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    forms::Label lblShow { GroupBox1, "lblShow" };
    forms::Label lblRange { GroupBox1, "lblRange" };
    forms::CheckBox chkSnoS { GroupBox1, "chkSnoS" };
    forms::CheckBox chkSnoI { GroupBox1, "chkSnoI" };
    forms::Edit txtSnoF { GroupBox1, "txtSnoF" };
    forms::Edit txtSnoU { GroupBox1, "txtSnoU" };
    forms::CheckBox chkKS { GroupBox1, "chkKS" };
    forms::CheckBox chkKI { GroupBox1, "chkKI" };
    forms::Edit txtKF { GroupBox1, "txtKF" };
    forms::Edit txtKU { GroupBox1, "txtKU" };
    forms::CheckBox chkMS { GroupBox1, "chkMS" };
    forms::CheckBox chkMI { GroupBox1, "chkMI" };
    forms::Edit txtMF { GroupBox1, "txtMF" };
    forms::Edit txtMU { GroupBox1, "txtMU" };
    forms::CheckBox chkTS { GroupBox1, "chkTS" };
    forms::CheckBox chkTI { GroupBox1, "chkTI" };
    forms::Edit txtTF { GroupBox1, "txtTF" };
    forms::Edit txtTU { GroupBox1, "txtTU" };
    forms::CheckBox chkRTS { GroupBox1, "chkRTS" };
    forms::CheckBox chkRTI { GroupBox1, "chkRTI" };
    forms::Edit txtRTF { GroupBox1, "txtRTF" };
    forms::Edit txtRTU { GroupBox1, "txtRTU" };
    forms::CheckBox chkDesS { GroupBox1, "chkDesS" };
    forms::CheckBox chkDesI { GroupBox1, "chkDesI" };
    forms::Edit txtDes { GroupBox1, "txtDes" };
    forms::CheckBox chkBedS { GroupBox1, "chkBedS" };
    forms::CheckBox chkBedI { GroupBox1, "chkBedI" };
    forms::Edit txtBedF { GroupBox1, "txtBedF" };
    forms::Edit txtBedU { GroupBox1, "txtBedU" };
    forms::CheckBox chkBesS { GroupBox1, "chkBesS" };
    forms::CheckBox chkBesI { GroupBox1, "chkBesI" };
    forms::Edit txtBesF { GroupBox1, "txtBesF" };
    forms::Edit txtBesU { GroupBox1, "txtBesU" };
    forms::CheckBox chkEdateS { GroupBox1, "chkEdateS" };
    forms::CheckBox chkEdateI { GroupBox1, "chkEdateI" };
    // The four date boxes must stay MaskEdit: Field stores them as plain Edit pointers and
    // BitBtn1Click casts them back.
    forms::MaskEdit txtEdateF { GroupBox1, "txtEdateF" };
    forms::MaskEdit txtEdateU { GroupBox1, "txtEdateU" };
    forms::CheckBox chkSdateS { GroupBox1, "chkSdateS" };
    forms::CheckBox chkSdateI { GroupBox1, "chkSdateI" };
    forms::MaskEdit txtSdateF { GroupBox1, "txtSdateF" };
    forms::MaskEdit txtSdateU { GroupBox1, "txtSdateU" };
    forms::CheckBox chkAtachS { GroupBox1, "chkAtachS" };
    forms::CheckBox chkAtachI { GroupBox1, "chkAtachI" };
    forms::Edit txtAtachF { GroupBox1, "txtAtachF" };
    forms::Edit txtAtachU { GroupBox1, "txtAtachU" };
    forms::CheckBox chkStatusS { GroupBox1, "chkStatusS" };
    forms::CheckBox chkStatusI { GroupBox1, "chkStatusI" };
    // Not reachable through Field, so code handling the State row names it directly.
    forms::ComboBox cmbStatus { GroupBox1, "cmbStatus" };
    forms::CheckBox chkChNoS { GroupBox1, "chkChNoS" };
    forms::CheckBox chkChNoI { GroupBox1, "chkChNoI" };
    forms::Edit txtChNo { GroupBox1, "txtChNo" };
    forms::RadioButton rbAll { GroupBox1, "rbAll" };
    forms::RadioButton rbNone { GroupBox1, "rbNone" };
    forms::Button BitBtn1 { *this, "BitBtn1" };
    forms::Button btnExit { *this, "btnExit" };

    // Refuses the run at the first bad numeric bound, moving the focus to that box; otherwise it
    // refills the query and opens the result window.
    void BitBtn1Click();
    void btnExitClick();

    // One field of the dialog: its boxes and the line column a range holds it to.
    struct Field {
        // These pointers refer to members of the form and own nothing.
        forms::CheckBox* show;
        forms::CheckBox* range;
        forms::Edit* from;
        // Null for a field with a single text box, and null together with from for the State
        // field.
        forms::Edit* until;
        const char* column;
        // Number and State become SQL conditions; Date and Text are tested on the fetched rows.
        enum class Kind { Number, Date, Text, State } kind;
    };
    const std::vector<Field>& fields() const { return m_fields; }

private:
    void lay_out();
    void wire_events();
    void show_boxes_all(bool on);
    // The first range box whose bound is empty or no whole number.
    std::optional<forms::Edit*> bad_bound() const;

    Program& prog;
    // Must not grow or be reordered once wire_events has run, because the show boxes' handlers
    // hold references to its elements.
    std::vector<Field> m_fields;
};

/*
 * Keeps the list of units: one text box serves both adding and deleting, and the grid shows what
 * is stored. Both commands trim the box and pass it through stored_unit, which finds an existing
 * unit even when its letter forms differ. They write with adoqTemp, while adoqUnit stays bound to
 * the grid and is reopened by init_adoqUnit after each write. On closing, the goods window's unit
 * list is refreshed if the flag b was set.
 */
#include "accounts/Unit_Unit.h"

#include "accounts/TitledRows.h"

#include "program/Program.h"
#include "accounts/Kala_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/Text.h"

namespace ce = chart_editors;

namespace {

const char* const kCaption = " تعريف واحد ها ";
const char* const kUnitLabel = " واحد : ";
const char* const kUnitTitle = "  واحد ";
const char* const kSave = " ذخيره ";
const char* const kDelete = " حذف ";
const char* const kExit = " خروج ";

// The width of the unit column.
constexpr int kUnitLength = 150;

}  // namespace

TfrmUnit::TfrmUnit(Program& prog)
    : forms::Form(prog.services, "frmUnit")
    , adoqUnit(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    Label1.set_caption(kUnitLabel);
    txtUnit.set_max_length(kUnitLength);
    DBGrid1.set_data_source(&adoqUnit);
    DBGrid1.add_column("unit", kUnitTitle, 290);
    DBGrid1.set_read_only(true);
    btnSave.set_caption(kSave);
    btnDel.set_caption(kDelete);
    btnExit.set_caption(kExit);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmUnit::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& action) { FormClose(action); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnDel.on_click = [this] { btnDelClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
    txtUnit.on_key_press = [this](forms::KeyPressEvent& e) { txtUnitKeyPress(e); };
    DBGrid1.on_cell_click = [this](forms::GridColumn* column) { DBGrid1CellClick(column); };
}

// Closing and reopening makes the grid read the table again, so this has to follow each insert or
// delete.
void TfrmUnit::init_adoqUnit()
{
    adoqUnit.close();
    adoqUnit.sql().clear();
    adoqUnit.sql().add("select \"unit\" from \"unit\" order by \"unit\"");
    adoqUnit.open();
}

void TfrmUnit::FormShow()
{
    txtUnit.clear();
    init_adoqUnit();
    txtUnit.set_focus();
}

// The flag is dropped after one refresh, so whoever opens the window has to set it again each
// time.
void TfrmUnit::FormClose(forms::CloseAction&)
{
    if (!b) return;
    prog.frmKala.init_cmbUnit();
    b = false;
}

// Returns the unit in its stored spelling, which may differ from the typed one, or nothing when no
// unit matches. Element 0 of the first row is the single selected column.
std::optional<std::string> TfrmUnit::stored_unit(const std::string& typed)
{
    const auto found = ce::rows_titled(prog.dmHoruf.ADOConnection, "select \"unit\" from \"unit\"", {}, 0, typed);
    if (found.empty()) return std::nullopt;
    return found[0][0];
}

void TfrmUnit::btnSaveClick()
{
    // A unit of blanks alone would name nothing.
    const std::string unit = text::trim_blanks(txtUnit.text());
    // A unit that already exists under other letter forms is not added again; the typed text then
    // stays in the box.
    if (unit.empty() || stored_unit(unit)) return;
    adoqTemp.sql().clear();
    adoqTemp.sql().add("insert into \"unit\" (\"unit\") values (:unit)");
    adoqTemp.param("unit") = unit;
    adoqTemp.exec_sql();
    init_adoqUnit();
    txtUnit.clear();
}

void TfrmUnit::btnDelClick()
{
    const std::string typed = text::trim_blanks(txtUnit.text());
    // The delete statement compares with plain equality, so it has to be given the stored spelling
    // rather than the typed one. Blank text skips the search and deletes nothing.
    const auto unit = typed.empty() ? std::nullopt : stored_unit(typed);
    if (!unit) return;
    adoqTemp.sql().clear();
    adoqTemp.sql().add("delete from \"unit\" where \"unit\" = :unit");
    adoqTemp.param("unit") = *unit;
    adoqTemp.exec_sql();
    init_adoqUnit();
    txtUnit.clear();
}

void TfrmUnit::btnExitClick() { close(); }

// Enter saves and gets the box ready for the next unit. Unlike the save button, it also empties
// the box when the unit was already there.
void TfrmUnit::txtUnitKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (txtUnit.text().empty()) return;
    btnSaveClick();
    txtUnit.clear();
    txtUnit.set_focus();
}

void TfrmUnit::DBGrid1CellClick(forms::GridColumn*)
{
    // With no current row there is no field to read.
    if (!adoqUnit.active() || adoqUnit.is_empty()) return;
    txtUnit.set_text(adoqUnit.field("unit").as_string());
}

// The unit box with its caption over the list of units, the buttons along the bottom.
void TfrmUnit::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({
        A::fields({ { Label1, txtUnit } }),
        A::fill(DBGrid1),
        A::buttons({ btnSave, btnDel, btnExit }),
    }));
}

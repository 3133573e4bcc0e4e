#include "accounts/Unit_Unit.h"

#include "session/Program.h"
#include "session/Text.h"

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
    set_bounds({ 0, 0, 360, 420 });
    Label1.set_caption(kUnitLabel);
    Label1.set_bounds({ 270, 16, 70, 21 });
    txtUnit.set_bounds({ 20, 14, 240, 24 });
    txtUnit.set_max_length(kUnitLength);
    DBGrid1.set_bounds({ 20, 50, 320, 270 });
    DBGrid1.set_data_source(&adoqUnit);
    DBGrid1.add_column("unit", kUnitTitle, 290);
    DBGrid1.set_read_only(true);
    btnSave.set_caption(kSave);
    btnSave.set_bounds({ 240, 340, 100, 30 });
    btnDel.set_caption(kDelete);
    btnDel.set_bounds({ 130, 340, 100, 30 });
    btnExit.set_caption(kExit);
    btnExit.set_bounds({ 20, 340, 100, 30 });
    btnExit.set_cancel(true);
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

void TfrmUnit::FormClose(forms::CloseAction&)
{
    if (!b) return;
    prog.frmKala.init_cmbUnit();
    b = false;
}

bool TfrmUnit::unit_exists(const std::string& unit)
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select count(*) from \"unit\" where \"unit\" = :unit");
    adoqTemp.param("unit") = unit;
    adoqTemp.open();
    const bool found = adoqTemp.field(0).as_integer() > 0;
    adoqTemp.close();
    return found;
}

void TfrmUnit::btnSaveClick()
{
    // A unit of blanks alone would name nothing.
    const std::string unit = text::trim_blanks(txtUnit.text());
    if (unit.empty() || unit_exists(unit)) return;
    adoqTemp.sql().clear();
    adoqTemp.sql().add("insert into \"unit\" (\"unit\") values (:unit)");
    adoqTemp.param("unit") = unit;
    adoqTemp.exec_sql();
    init_adoqUnit();
    txtUnit.clear();
}

void TfrmUnit::btnDelClick()
{
    const std::string unit = text::trim_blanks(txtUnit.text());
    if (unit.empty() || !unit_exists(unit)) return;
    adoqTemp.sql().clear();
    adoqTemp.sql().add("delete from \"unit\" where \"unit\" = :unit");
    adoqTemp.param("unit") = unit;
    adoqTemp.exec_sql();
    init_adoqUnit();
    txtUnit.clear();
}

void TfrmUnit::btnExitClick() { close(); }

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
    if (!adoqUnit.active() || adoqUnit.is_empty()) return;
    txtUnit.set_text(adoqUnit.field("unit").as_string());
}

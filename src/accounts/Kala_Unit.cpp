#include "accounts/Kala_Unit.h"

#include "session/Program.h"
#include "session/ShamsiDate.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace {

// The window carries the name of its menu item.
const char* const kCaption = "تعريف کالاها/خدمات";
const char* const kCodeLabel = " کد کالا / خدمـــــــات : ";
const char* const kNameLabel = " عنوان کالا / خدمات : ";
const char* const kUnitLabel = " واحـــــــــــــــــــــــــد : ";
const char* const kDesLabel = " توضـــــــــــــــــيحات : ";
const char* const kTafsilLabel = " کد تفصيلــــــــــــــــي : ";
const char* const kNew = " جديد (F2)";
const char* const kSave = " ذخيره (F10)";
const char* const kDelete = " حذف (F7)";
const char* const kExit = " خروج (Esc)";
const char* const kLogHead = "کالا/خدمات با کد ";
const char* const kLogAdded = " اضافه شد";
const char* const kLogEdited = " ويرايش شد";
const char* const kLogDeleted = " حذف شد";
const char* const kUsedInInvoices = "اين کالا در فاکتورها بکار رفته و حذف آن امکان پذير نمي باشد";

struct Column {
    const char* field;
    const char* title;
    int width;
};
// The grid's columns; their field names are the only texts an order by is built from.
const std::array<Column, 5> kColumns = { {
    { "k#", "کد", 70 },
    { "kname", "عنوان", 200 },
    { "vahed", "واحد", 80 },
    { "des", "توضيحات", 200 },
    { "t#", "کد تفصيلي", 80 },
} };

// The widths of the table's columns; a code of 18 digits still fits a bigint, a detail
// code of 9 an int.
constexpr int kCodeLength = 18;
constexpr int kNameLength = 300;
constexpr int kUnitLength = 50;
constexpr int kDesLength = 500;
constexpr int kTafsilLength = 9;

bool is_digits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Code boxes take the digits and Backspace; Enter passes to the box's own handler.
bool refuse_non_digit(forms::KeyPressEvent& e)
{
    if (e.ch == "\b" || e.ch == "\r" || (e.ch.size() == 1 && e.ch[0] >= '0' && e.ch[0] <= '9')) return false;
    e.clear();
    return true;
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

TfrmKala::TfrmKala(Program& prog)
    : forms::Form(prog.services, "frmKala")
    , adoqKala(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 680, 520 });
    set_popup_menu(&PopupMenu1);
    PopupMenu1.set_auto_popup(false);
    PopupMenu2.set_auto_popup(false);
    mnuNew.set_shortcut("F2");
    mnuSave.set_shortcut("F10");
    mnuDel.set_shortcut("F7");
    mnuUnits.set_shortcut("F12");
    cmbUnit.set_popup_menu(&PopupMenu2);

    const std::array<forms::Label*, 5> labels = { &Label1, &Label2, &Label3, &Label4, &Label5 };
    const std::array<const char*, 5> captions = { kCodeLabel, kNameLabel, kUnitLabel, kDesLabel, kTafsilLabel };
    const std::array<forms::Edit*, 5> boxes = { &txtCode, &cmbName, &cmbUnit, &txtDes, &txtTafsil };
    const std::array<int, 5> lengths = { kCodeLength, kNameLength, kUnitLength, kDesLength, kTafsilLength };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int top = 16 + static_cast<int>(i) * 32;
        labels[i]->set_caption(captions[i]);
        labels[i]->set_bounds({ 500, top + 2, 160, 21 });
        boxes[i]->set_bounds({ 180, top, 310, 24 });
        boxes[i]->set_max_length(lengths[i]);
    }
    DBGrid1.set_bounds({ 20, 180, 640, 240 });
    DBGrid1.set_data_source(&adoqKala);
    DBGrid1.set_read_only(true);
    for (const Column& c : kColumns)
        DBGrid1.add_column(c.field, c.title, c.width);

    const std::array<forms::Button*, 4> buttons = { &btnNew, &btnSave, &btnDel, &btnExit };
    const std::array<const char*, 4> button_captions = { kNew, kSave, kDelete, kExit };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->set_caption(button_captions[i]);
        buttons[i]->set_bounds({ 540 - static_cast<int>(i) * 130, 440, 120, 32 });
    }
    btnExit.set_cancel(true);
    wire_events();
}

void TfrmKala::wire_events()
{
    on_show = [this] { FormShow(); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnDel.on_click = [this] { btnDelClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
    mnuNew.on_click = [this] { btnNewClick(); };
    mnuSave.on_click = [this] { btnSaveClick(); };
    mnuDel.on_click = [this] { btnDelClick(); };
    mnuUnits.on_click = [this] { mnuUnitsClick(); };
    txtCode.on_key_press = [this](forms::KeyPressEvent& e) { txtCodeKeyPress(e); };
    cmbName.on_key_press = [this](forms::KeyPressEvent& e) { cmbNameKeyPress(e); };
    cmbName.on_select = [this] { cmbNameSelect(); };
    cmbUnit.on_key_press = [this](forms::KeyPressEvent& e) { cmbUnitKeyPress(e); };
    txtDes.on_key_press = [this](forms::KeyPressEvent& e) { txtDesKeyPress(e); };
    txtTafsil.on_key_press = [this](forms::KeyPressEvent& e) { txtTafsilKeyPress(e); };
    DBGrid1.on_cell_click = [this](forms::GridColumn* column) { DBGrid1CellClick(column); };
    DBGrid1.on_title_click = [this](forms::GridColumn* column) { DBGrid1TitleClick(column); };
    // Deleting goods goes through F7 alone.
    DBGrid1.on_key_down = [](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
}

void TfrmKala::init_adoqKala(const std::string& order_by)
{
    const auto known = std::find_if(kColumns.begin(), kColumns.end(), [&](const Column& c) { return order_by == c.field; });
    if (known == kColumns.end()) throw std::invalid_argument("no goods column " + order_by);
    adoqKala.close();
    adoqKala.sql().clear();
    adoqKala.sql().add("select \"k#\", \"kname\", \"vahed\", \"des\", \"t#\" from \"kala\"");
    adoqKala.sql().add(std::string("order by \"") + known->field + "\"");
    adoqKala.open();
}

void TfrmKala::init_cmbUnit()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"unit\" from \"unit\" order by \"unit\"");
    adoqTemp.open();
    std::vector<std::string> units;
    for (; !adoqTemp.eof(); adoqTemp.next())
        units.push_back(adoqTemp.field(0).as_string());
    adoqTemp.close();
    cmbUnit.items().assign(std::move(units));
}

void TfrmKala::init_cmbName()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select distinct \"kname\" from \"kala\" where \"kname\" is not null order by \"kname\"");
    adoqTemp.open();
    std::vector<std::string> names;
    for (; !adoqTemp.eof(); adoqTemp.next())
        names.push_back(adoqTemp.field(0).as_string());
    adoqTemp.close();
    cmbName.items().assign(std::move(names));
}

void TfrmKala::FormShow()
{
    init_adoqKala();
    init_cmbUnit();
    init_cmbName();
    clear_boxes();
    txtCode.clear();
    txtCode.set_focus();
}

void TfrmKala::clear_boxes()
{
    cmbName.set_text({});
    cmbUnit.set_text({});
    txtDes.clear();
    txtTafsil.clear();
}

void TfrmKala::show_record(db::Query& query)
{
    txtCode.set_text(query.field("k#").as_string());
    cmbName.set_text(query.field("kname").as_string());
    cmbUnit.set_text(query.field("vahed").as_string());
    txtDes.set_text(query.field("des").as_string());
    txtTafsil.set_text(query.field("t#").as_string());
}

void TfrmKala::btnNewClick()
{
    clear_boxes();
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select max(\"k#\") from \"kala\"");
    adoqTemp.open();
    const std::int64_t next = adoqTemp.field(0).is_null() ? 1 : adoqTemp.field(0).as_integer() + 1;
    adoqTemp.close();
    txtCode.set_text(std::to_string(next));
    cmbName.set_focus();
}

void TfrmKala::btnSaveClick()
{
    const std::string code = txtCode.text();
    const std::string tafsil = txtTafsil.text();
    // A record without a number or a name could never be found again.
    if (!is_digits(code)) {
        txtCode.set_focus();
        return;
    }
    if (trimmed(cmbName.text()).empty()) {
        cmbName.set_focus();
        return;
    }
    if (!tafsil.empty() && !is_digits(tafsil)) {
        txtTafsil.set_focus();
        return;
    }
    const std::int64_t number = std::stoll(code);
    db::Transaction transaction(prog.dmHoruf.ADOConnection);
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select count(*) from \"kala\" where \"k#\" = :code");
    adoqTemp.param("code") = number;
    adoqTemp.open();
    const bool exists = adoqTemp.field(0).as_integer() > 0;
    adoqTemp.close();

    adoqTemp.sql().clear();
    if (exists)
        adoqTemp.sql().add("update \"kala\" set \"kname\" = :kname, \"vahed\" = :vahed, \"des\" = :des, \"t#\" = :tafsil"
                           " where \"k#\" = :code");
    else
        adoqTemp.sql().add("insert into \"kala\" (\"k#\", \"kname\", \"vahed\", \"des\", \"t#\")"
                           " values (:code, :kname, :vahed, :des, :tafsil)");
    adoqTemp.param("code") = number;
    adoqTemp.param("kname") = cmbName.text();
    adoqTemp.param("vahed") = cmbUnit.text();
    adoqTemp.param("des") = txtDes.text();
    adoqTemp.param("tafsil") = tafsil.empty() ? std::int64_t { 0 } : std::stoll(tafsil);
    adoqTemp.exec_sql();
    save_log(std::string(kLogHead) + code + (exists ? kLogEdited : kLogAdded));
    transaction.commit();

    init_adoqKala();
    init_cmbName();
    btnNewClick();
}

void TfrmKala::btnDelClick()
{
    const std::string code = txtCode.text();
    if (!is_digits(code)) {
        txtCode.set_focus();
        return;
    }
    const std::int64_t number = std::stoll(code);
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select count(*) from \"bf\" where \"kala#\" = :code");
    adoqTemp.param("code") = number;
    adoqTemp.open();
    const bool used = adoqTemp.field(0).as_integer() > 0;
    adoqTemp.close();
    if (used) {
        services().message_box(kUsedInInvoices, "", ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    db::Transaction transaction(prog.dmHoruf.ADOConnection);
    adoqTemp.sql().clear();
    adoqTemp.sql().add("delete from \"kala\" where \"k#\" = :code");
    adoqTemp.param("code") = number;
    // Nothing to log when no record had the code.
    if (adoqTemp.exec_sql() > 0)
        save_log(std::string(kLogHead) + code + kLogDeleted);
    transaction.commit();

    init_adoqKala();
    init_cmbName();
    btnNewClick();
}

void TfrmKala::btnExitClick() { close(); }

void TfrmKala::mnuUnitsClick()
{
    prog.frmUnit.b = true;
    prog.frmUnit.show_modal();
}

void TfrmKala::txtCodeKeyPress(forms::KeyPressEvent& e)
{
    if (refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    const std::string code = txtCode.text();
    if (code.empty()) return;
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"k#\", \"kname\", \"vahed\", \"des\", \"t#\" from \"kala\" where \"k#\" = :code");
    adoqTemp.param("code") = std::stoll(code);
    adoqTemp.open();
    if (!adoqTemp.is_empty()) {
        show_record(adoqTemp);
        adoqTemp.close();
        txtCode.select_all();
        return;
    }
    adoqTemp.close();
    clear_boxes();
    cmbName.set_focus();
    cmbName.select_all();
}

void TfrmKala::cmbNameKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (!cmbName.text().empty()) cmbUnit.set_focus();
}

void TfrmKala::cmbNameSelect()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"k#\", \"kname\", \"vahed\", \"des\", \"t#\" from \"kala\" where \"kname\" = :kname");
    adoqTemp.sql().add("order by \"k#\" limit 1");
    adoqTemp.param("kname") = cmbName.text();
    adoqTemp.open();
    if (!adoqTemp.is_empty()) show_record(adoqTemp);
    adoqTemp.close();
}

void TfrmKala::cmbUnitKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    txtDes.set_focus();
}

void TfrmKala::txtDesKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    txtTafsil.set_focus();
}

void TfrmKala::txtTafsilKeyPress(forms::KeyPressEvent& e)
{
    if (refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    btnSaveClick();
}

void TfrmKala::DBGrid1CellClick(forms::GridColumn*)
{
    if (!adoqKala.active() || adoqKala.is_empty()) return;
    show_record(adoqKala);
}

void TfrmKala::DBGrid1TitleClick(forms::GridColumn*)
{
    // The order follows the grid's selected column, not the title clicked.
    if (!adoqKala.active()) return;
    init_adoqKala(DBGrid1.column_field(DBGrid1.selected_index()));
}

void TfrmKala::save_log(const std::string& message)
{
    prog.frmPass.save_log_file(message, 0);
}

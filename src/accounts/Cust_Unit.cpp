#include "accounts/Cust_Unit.h"

#include "session/Program.h"
#include "session/ShamsiDate.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace {

const char* const kCaption = "مديريت اشخاص / شرکت ها";
const char* const kHamsan = " همسان سازي با تفصيل ها ";
const char* const kNew = " جديد (F2)";
const char* const kSave = " ذخيره (F10)";
const char* const kDelete = " حذف (F7)";
const char* const kExit = " خروج (Esc)";
const char* const kLogHead = "مشتري با کد ";
const char* const kLogAdded = " اضافه شد";
const char* const kLogEdited = " ويرايش شد";
const char* const kLogDeleted = " حذف شد";
const char* const kUsedInInvoices = "اين شخص/شرکت در فاکتورها بکار رفته و حذف آن امکان پذير نمي باشد";

struct Column {
    const char* field;
    const char* title;
    int width;
};
// The grid's columns; their field names are the only texts an order by is built from.
const std::array<Column, 4> kColumns = { {
    { "kh#", "کد", 70 },
    { "khname", "عنوان", 220 },
    { "t#", "کد تفصيلي", 80 },
    { "addr", "آدرس", 260 },
} };

// The widths of the table's columns; a code of 18 digits still fits a bigint, a detail
// code of 9 an int.
constexpr int kCodeLength = 18;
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

TfrmCust::TfrmCust(Program& prog)
    : forms::Form(prog.services, "frmCust")
    , adoqCust(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(kCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 700, 600 });
    set_popup_menu(&PopupMenu1);
    PopupMenu1.set_auto_popup(false);
    mnuNew.set_shortcut("F2");
    mnuSave.set_shortcut("F10");
    mnuDel.set_shortcut("F7");

    const std::array<forms::Label*, 8> labels = { &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8 };
    const std::array<const char*, 8> captions = { " کـــــــد شخص / شرکت : ", " کد اقتصادي : ", " عنوان شخص / شرکت : ", " تلــــــــــــــــــــــــــــــــفن : ", " دورنـــــــــــــــــــــــــگار : ", " آدرس : ", " توضيحـــــــــــــــــــــــات : ", " کد تفصيلــــــــــــــــــــــي : " };
    const std::array<forms::Edit*, 8> boxes = { &txtCode, &txtECode, &cmbName, &txtTel, &txtFax, &txtAddr, &txtDes, &txtTafsil };
    // The widths of kh#, ecode, khname, tel, fax, addr, des and t#.
    const std::array<int, 8> lengths = { kCodeLength, 25, 500, 30, 20, 500, 500, kTafsilLength };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int top = 16 + static_cast<int>(i) * 30;
        labels[i]->set_caption(captions[i]);
        labels[i]->set_bounds({ 510, top + 2, 170, 21 });
        boxes[i]->set_bounds({ 180, top, 320, 24 });
        boxes[i]->set_max_length(lengths[i]);
    }
    DBGrid1.set_bounds({ 20, 270, 660, 220 });
    DBGrid1.set_data_source(&adoqCust);
    DBGrid1.set_read_only(true);
    for (const Column& c : kColumns)
        DBGrid1.add_column(c.field, c.title, c.width);

    const std::array<forms::Button*, 4> buttons = { &btnNew, &btnSave, &btnDel, &btnExit };
    const std::array<const char*, 4> button_captions = { kNew, kSave, kDelete, kExit };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->set_caption(button_captions[i]);
        buttons[i]->set_bounds({ 560 - static_cast<int>(i) * 130, 510, 120, 32 });
    }
    btnHamsan.set_caption(kHamsan);
    btnHamsan.set_bounds({ 20, 16, 150, 32 });
    btnExit.set_cancel(true);
    wire_events();
}

void TfrmCust::wire_events()
{
    on_show = [this] { FormShow(); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnDel.on_click = [this] { btnDelClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
    mnuNew.on_click = [this] { btnNewClick(); };
    mnuSave.on_click = [this] { btnSaveClick(); };
    mnuDel.on_click = [this] { btnDelClick(); };
    txtCode.on_key_press = [this](forms::KeyPressEvent& e) { txtCodeKeyPress(e); };
    walk(txtECode, cmbName, false);
    walk(cmbName, txtTel, true);
    walk(txtTel, txtFax, false);
    walk(txtFax, txtAddr, false);
    walk(txtAddr, txtDes, false);
    walk(txtDes, txtTafsil, false);
    txtTafsil.on_key_press = [this](forms::KeyPressEvent& e) {
        if (refuse_non_digit(e) || e.ch != "\r") return;
        e.clear();
        btnSaveClick();
    };
    cmbName.on_select = [this] { cmbNameSelect(); };
    DBGrid1.on_cell_click = [this](forms::GridColumn* column) { DBGrid1CellClick(column); };
    DBGrid1.on_title_click = [this](forms::GridColumn* column) { DBGrid1TitleClick(column); };
    // Deleting a customer goes through F7 alone.
    DBGrid1.on_key_down = [](forms::KeyEvent& e) {
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
    };
}

void TfrmCust::walk(forms::Edit& box, forms::Edit& next, bool needs_text)
{
    box.on_key_press = [&box, &next, needs_text](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        if (!needs_text || !box.text().empty()) next.set_focus();
    };
}

void TfrmCust::init_adoqCust(const std::string& order_by)
{
    const auto known = std::find_if(kColumns.begin(), kColumns.end(), [&](const Column& c) { return order_by == c.field; });
    if (known == kColumns.end()) throw std::invalid_argument("no customer column " + order_by);
    adoqCust.close();
    adoqCust.sql().clear();
    adoqCust.sql().add("select \"kh#\", \"khname\", \"tel\", \"fax\", \"addr\", \"des\", \"t#\", \"ecode\" from \"cust\"");
    adoqCust.sql().add(std::string("order by \"") + known->field + "\"");
    adoqCust.open();
}

void TfrmCust::init_cmbName()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select distinct \"khname\" from \"cust\" where \"khname\" is not null order by \"khname\"");
    adoqTemp.open();
    std::vector<std::string> names;
    for (; !adoqTemp.eof(); adoqTemp.next())
        names.push_back(adoqTemp.field(0).as_string());
    adoqTemp.close();
    cmbName.items().assign(std::move(names));
}

void TfrmCust::FormShow()
{
    init_adoqCust();
    init_cmbName();
    clear_boxes();
    txtCode.clear();
    txtCode.set_focus();
}

void TfrmCust::clear_boxes()
{
    txtECode.clear();
    cmbName.set_text({});
    txtTel.clear();
    txtFax.clear();
    txtAddr.clear();
    txtDes.clear();
    txtTafsil.clear();
}

void TfrmCust::show_record(db::Query& query)
{
    txtCode.set_text(query.field("kh#").as_string());
    txtECode.set_text(query.field("ecode").as_string());
    cmbName.set_text(query.field("khname").as_string());
    txtTel.set_text(query.field("tel").as_string());
    txtFax.set_text(query.field("fax").as_string());
    txtAddr.set_text(query.field("addr").as_string());
    txtDes.set_text(query.field("des").as_string());
    txtTafsil.set_text(query.field("t#").as_string());
}

void TfrmCust::btnNewClick()
{
    clear_boxes();
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select max(\"kh#\") from \"cust\"");
    adoqTemp.open();
    const std::int64_t next = adoqTemp.field(0).is_null() ? 1 : adoqTemp.field(0).as_integer() + 1;
    adoqTemp.close();
    txtCode.set_text(std::to_string(next));
    cmbName.set_focus();
}

void TfrmCust::btnSaveClick()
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
    adoqTemp.sql().add("select count(*) from \"cust\" where \"kh#\" = :code");
    adoqTemp.param("code") = number;
    adoqTemp.open();
    const bool exists = adoqTemp.field(0).as_integer() > 0;
    adoqTemp.close();

    adoqTemp.sql().clear();
    if (exists)
        adoqTemp.sql().add("update \"cust\" set \"khname\" = :khname, \"tel\" = :tel, \"fax\" = :fax, \"addr\" = :addr,"
                           " \"des\" = :des, \"t#\" = :tafsil, \"ecode\" = :ecode where \"kh#\" = :code");
    else
        adoqTemp.sql().add("insert into \"cust\" (\"kh#\", \"khname\", \"tel\", \"fax\", \"addr\", \"des\", \"t#\", \"ecode\")"
                           " values (:code, :khname, :tel, :fax, :addr, :des, :tafsil, :ecode)");
    adoqTemp.param("code") = number;
    adoqTemp.param("khname") = cmbName.text();
    adoqTemp.param("tel") = txtTel.text();
    adoqTemp.param("fax") = txtFax.text();
    adoqTemp.param("addr") = txtAddr.text();
    adoqTemp.param("des") = txtDes.text();
    adoqTemp.param("tafsil") = tafsil.empty() ? std::int64_t { 0 } : std::stoll(tafsil);
    adoqTemp.param("ecode") = txtECode.text();
    adoqTemp.exec_sql();
    save_log(std::string(kLogHead) + code + (exists ? kLogEdited : kLogAdded));
    transaction.commit();

    init_adoqCust();
    init_cmbName();
    btnNewClick();
}

void TfrmCust::btnDelClick()
{
    const std::string code = txtCode.text();
    if (!is_digits(code)) {
        txtCode.set_focus();
        return;
    }
    const std::int64_t number = std::stoll(code);
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select count(*) from \"hf\" where \"kh#\" = :code");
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
    adoqTemp.sql().add("delete from \"cust\" where \"kh#\" = :code");
    adoqTemp.param("code") = number;
    // Nothing to log when no record had the code.
    if (adoqTemp.exec_sql() > 0)
        save_log(std::string(kLogHead) + code + kLogDeleted);
    transaction.commit();

    init_adoqCust();
    init_cmbName();
    btnNewClick();
}

void TfrmCust::btnExitClick() { close(); }

void TfrmCust::txtCodeKeyPress(forms::KeyPressEvent& e)
{
    if (refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    const std::string code = txtCode.text();
    if (code.empty()) return;
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"kh#\", \"khname\", \"tel\", \"fax\", \"addr\", \"des\", \"t#\", \"ecode\" from \"cust\"");
    adoqTemp.sql().add("where \"kh#\" = :code");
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
    txtECode.set_focus();
}

void TfrmCust::cmbNameSelect()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"kh#\", \"khname\", \"tel\", \"fax\", \"addr\", \"des\", \"t#\", \"ecode\" from \"cust\"");
    adoqTemp.sql().add("where \"khname\" = :khname order by \"kh#\" limit 1");
    adoqTemp.param("khname") = cmbName.text();
    adoqTemp.open();
    if (!adoqTemp.is_empty()) show_record(adoqTemp);
    adoqTemp.close();
}

void TfrmCust::DBGrid1CellClick(forms::GridColumn*)
{
    if (!adoqCust.active() || adoqCust.is_empty()) return;
    show_record(adoqCust);
}

void TfrmCust::DBGrid1TitleClick(forms::GridColumn*)
{
    // The order follows the grid's selected column, not the title clicked.
    if (!adoqCust.active()) return;
    init_adoqCust(DBGrid1.column_field(DBGrid1.selected_index()));
}

void TfrmCust::save_log(const std::string& message)
{
    prog.frmPass.save_log_file(message, 0);
}

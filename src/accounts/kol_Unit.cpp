/*
 * Edits general accounts through two sets of commands over the same boxes. The full commands
 * insert or update, write the log and start afresh through btnNewClick; the short ones, on hidden
 * buttons reached by keys, insert or delete and reload the grid by title. adoqKol feeds the grid,
 * while the combo lists and the group codes are read separately and matched to each other by
 * position. Picking a code, typing one or clicking the grid ends in show_account, which fills the
 * boxes. When intFromSanad is set, saving a new account hands its code to voucher entry and closes
 * the window.
 */
#include "accounts/kol_Unit.h"

#include "accounts/Chart.h"
#include "accounts/ChartEditors.h"
#include "accounts/TitledRows.h"
#include "accounts/ChartTexts.h"
#include "program/Program.h"
#include "accounts/KolGrid_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <algorithm>

namespace ce = chart_editors;
namespace tx = chart_texts;

namespace {
// show_account reads these columns by position: code, title, nature, group. The text has no
// condition, so callers can append either a where or an order by.
const char* const kSelectKol = "select \"K#\", \"KName\", \"mah\", \"g#\" from \"Kol\"";
}

TfrmKol::TfrmKol(Program& prog)
    : forms::Form(prog.services, "frmKol")
    , adoqKol(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::kolCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    Label1.set_caption(tx::kolCodeLabel);
    txtKNo.set_max_length(ce::int_code_digits);
    Label2.set_caption(tx::kolNameLabel);
    txtKName.set_max_length(ce::title_length);
    Label3.set_caption(tx::grpTitle);
    cmbGname.set_style(forms::ComboStyle::DropDownList);
    GroupBox1.set_caption(tx::mahBox);
    RadioButton3.set_caption(tx::mah0);
    RadioButton4.set_caption(tx::mah1);
    RadioButton5.set_caption(tx::mah2);
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqKol);
    DBGrid1.add_column("K#", tx::kolCodeCol, 100);
    DBGrid1.add_column("KName", tx::kolNameCol, 380);
    RadioButton1.set_caption(tx::firstKol);
    RadioButton2.set_caption(tx::lastKol);
    btnNew.set_caption(tx::newF2);
    btnSave.set_caption(tx::save);
    btnDelet.set_caption(tx::del);
    btnSelect.set_caption(tx::selectF8);
    btnShowall.set_caption(tx::showAll);
    BitBtn4.set_caption(tx::exitLong);
    BitBtn4.set_cancel(true);
    BitBtn2.set_caption(tx::shortSave);
    BitBtn3.set_caption(tx::shortDel);
    // Hidden but still in use: their commands are reached with F10 and F7 from the code and title
    // boxes.
    BitBtn2.set_visible(false);
    BitBtn3.set_visible(false);
    mnuNew.set_shortcut("F2");
    mnuSave.set_shortcut("F10");
    mnuDelete.set_shortcut("F7");
    mnuShowAll.set_shortcut("Ctrl+A");
    mnuSelect.set_shortcut("F8");
    mnuDrop.set_shortcut("F3");
    // F7 and F10 are assigned twice on purpose. In the code and title boxes they run the short
    // delete and insert from PopupMenu2; elsewhere in the window they run the full delete and save
    // from PopupMenu1.
    mnuShortDelete.set_shortcut("F7");
    mnuShortInsert.set_shortcut("F10");
    set_popup_menu(&PopupMenu1);
    txtKNo.set_popup_menu(&PopupMenu2);
    txtKName.set_popup_menu(&PopupMenu2);
    lay_out();
    wire_events();
}

void TfrmKol::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnDelet.on_click = [this] { btnDeletClick(); };
    btnSelect.on_click = [this] { btnSelectClick(); };
    btnShowall.on_click = [this] { btnShowallClick(); };
    BitBtn4.on_click = [this] { close(); };
    BitBtn2.on_click = [this] { BitBtn2Click(); };
    BitBtn3.on_click = [this] { BitBtn3Click(); };
    mnuNew.on_click = [this] { btnNewClick(); };
    mnuSave.on_click = [this] { btnSaveClick(); };
    mnuDelete.on_click = [this] { btnDeletClick(); };
    mnuShowAll.on_click = [this] { btnShowallClick(); };
    mnuSelect.on_click = [this] { btnSelectClick(); };
    // F3 opens the list of the box being edited; the code box is the fallback whenever the title
    // box is not the active control.
    mnuDrop.on_click = [this] {
        if (active_control() == &txtKName) txtKName.drop_down();
        else txtKNo.drop_down();
    };
    mnuShortDelete.on_click = [this] { BitBtn3Click(); };
    mnuShortInsert.on_click = [this] { BitBtn2Click(); };
    txtKNo.on_key_press = [this](forms::KeyPressEvent& e) { txtKNoKeyPress(e); };
    txtKNo.on_select = [this] { txtKNoSelect(); };
    txtKName.on_select = [this] { txtKNameSelect(); };
    // Enter leads through the form: from the title to the group list, from the group to the first
    // nature button, and from a nature button to saving. A blank title or an unchosen group holds
    // the user where they are.
    txtKName.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        if (ce::trim(txtKName.text()).empty()) return;
        cmbGname.set_focus();
        cmbGname.drop_down();
    };
    cmbGname.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        if (!cmbGname.text().empty()) RadioButton3.set_focus();
    };
    for (forms::RadioButton* rb : { &RadioButton3, &RadioButton4, &RadioButton5 })
        rb->on_key_press = [this](forms::KeyPressEvent& e) {
            if (e.ch != "\r") return;
            e.clear();
            btnSaveClick();
        };
    RadioButton1.on_click = [this] {
        if (adoqKol.active()) adoqKol.first();
    };
    RadioButton2.on_click = [this] {
        if (adoqKol.active()) adoqKol.last();
    };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    DBGrid1.on_title_click = [this](forms::GridColumn* c) { DBGrid1TitleClick(c); };
    DBGrid1.on_key_down = [this](forms::KeyEvent& e) {
        // Ctrl+Delete is cleared so that the grid cannot act on it as a key of its own; deleting
        // has to go through the commands, which ask first and check whether the account is in use.
        if (e.key == forms::Key::Delete && e.shift.ctrl) e.clear();
        if (e.key == forms::Key::Enter) {
            e.clear();
            DBGrid1CellClick();
        }
    };
}

void TfrmKol::FormShow()
{
    btnNewClick();
    load_groups();
}

// The flag holds for one opening, so voucher entry has to set it before each show.
void TfrmKol::FormClose(forms::CloseAction&)
{
    intFromSanad = false;
}

// Fills the titles and their codes in the same loop, so index i means the same group in the combo
// box and in m_group_codes. Sorting or filtering one without the other would store wrong groups.
void TfrmKol::load_groups()
{
    m_group_codes.clear();
    std::vector<std::string> names;
    for (const auto& r : ce::rows(prog.dmHoruf.ADOConnection, "select \"g#\", \"gname\" from \"groups\" order by \"gname\"")) {
        m_group_codes.push_back(std::stoll(r[0]));
        names.push_back(r[1]);
    }
    cmbGname.items().assign(std::move(names));
}

// Codes and titles come from the same rows in the same order; txtKNameSelect depends on that to
// find the code of a chosen title.
void TfrmKol::load_lists()
{
    std::vector<std::string> codes, names;
    for (const auto& r : ce::rows(prog.dmHoruf.ADOConnection, "select \"K#\", \"KName\" from \"Kol\" order by \"K#\"")) {
        codes.push_back(r[0]);
        names.push_back(r[1]);
    }
    txtKNo.items().clear();
    txtKName.items().clear();
    txtKNo.items().assign(std::move(codes));
    txtKName.items().assign(std::move(names));
}

// The order is pasted into the statement as SQL, not bound as a value, so it must be a quoted
// column name from the code and never text the user typed.
void TfrmKol::load_grid(const std::string& order)
{
    adoqKol.close();
    adoqKol.sql().clear();
    adoqKol.sql().add(kSelectKol);
    adoqKol.sql().add("order by " + order);
    adoqKol.open();
}

// Empties the boxes, then reads the lists and the grid again, which is why the full save and
// delete end here: it clears the form and shows their result at once.
void TfrmKol::btnNewClick()
{
    txtKNo.set_text({});
    txtKName.set_text({});
    cmbGname.set_item_index(-1);
    cmbGname.set_text({});
    show_nature(-1);
    // While the box cannot take the focus, it is made the active control instead.
    if (txtKNo.can_focus()) txtKNo.set_focus();
    else set_active_control(&txtKNo);
    load_lists();
    load_grid("\"K#\"");
}

// Exactly one button is checked for 0, 1 or 2; any other value, such as -1, leaves all three
// unchecked. The click callbacks are held back because this shows a stored value and is not a
// choice by the user.
void TfrmKol::show_nature(int mah)
{
    RadioButton3.set_checked(mah == 0, forms::AllowCallback::No);
    RadioButton4.set_checked(mah == 1, forms::AllowCallback::No);
    RadioButton5.set_checked(mah == 2, forms::AllowCallback::No);
}

// The inverse of show_nature: the numbers must stay the same in both, since they are what the mah
// column stores.
int TfrmKol::checked_nature() const
{
    if (RadioButton3.checked()) return 0;
    if (RadioButton4.checked()) return 1;
    if (RadioButton5.checked()) return 2;
    return -1;
}

std::int64_t TfrmKol::chosen_group() const
{
    // The stored code follows the title shown, however the account was loaded.
    const int i = cmbGname.item_named();
    // With titles A and B loaded with codes 7 and 3, m_group_codes is {7, 3}; showing B gives
    // index 1 and so code 3. No matching title gives 0, which is stored as the account's group.
    return i < 0 ? 0 : m_group_codes[static_cast<std::size_t>(i)];
}

// Fills the boxes from a row in kSelectKol's column order. An empty nature checks no button, and
// an empty group, or a code absent from m_group_codes, leaves the group box blank. With codes {7,
// 3}, a row ending in "1", "3" checks RadioButton4 and selects group index 1. The groups have to
// be loaded before this is called.
void TfrmKol::show_account(const std::vector<std::string>& row)
{
    txtKNo.set_text(row[0]);
    txtKName.set_text(row[1]);
    show_nature(row[2].empty() ? -1 : std::stoi(row[2]));
    cmbGname.set_item_index(-1);
    cmbGname.set_text({});
    for (std::size_t i = 0; i < m_group_codes.size(); ++i)
        if (!row[3].empty() && m_group_codes[i] == std::stoll(row[3])) cmbGname.set_item_index(static_cast<int>(i));
}

// Enter looks the typed code up without touching the grid. A known code fills the form; an unknown
// one is taken as a new account, so the title is emptied and gets the focus.
void TfrmKol::txtKNoKeyPress(forms::KeyPressEvent& e)
{
    if (ce::refuse_non_digit(e) || e.ch != "\r") return;
    e.clear();
    if (ce::trim(txtKNo.text()).empty()) return;
    cmbGname.set_item_index(-1);
    cmbGname.set_text({});
    const auto found = ce::rows(prog.dmHoruf.ADOConnection, std::string(kSelectKol) + " where \"K#\" = :k",
                                { { "k", ce::lookup_code(txtKNo.text()) } });
    if (!found.empty()) {
        show_account(found[0]);
        return;
    }
    txtKName.set_text({});
    txtKName.set_focus();
}

// Choosing from the list also narrows the grid to that one account, whose row is then loaded as if
// it had been clicked. The show-all command brings the other rows back.
void TfrmKol::txtKNoSelect()
{
    adoqKol.close();
    adoqKol.sql().clear();
    adoqKol.sql().add(std::string(kSelectKol) + " where \"K#\" = :k");
    adoqKol.param("k") = ce::lookup_code(txtKNo.text());
    adoqKol.open();
    if (adoqKol.is_empty()) {
        txtKName.set_text({});
        txtKName.set_focus();
        return;
    }
    DBGrid1CellClick();
}

void TfrmKol::txtKNameSelect()
{
    const int i = txtKName.item_index();
    // The index is checked against the code list before use; -1 means that no title is selected.
    if (i >= 0 && i < txtKNo.items().count()) txtKNo.set_item_index(i);
}

void TfrmKol::btnShowallClick()
{
    load_lists();
    load_grid("\"K#\"");
}

void TfrmKol::DBGrid1CellClick()
{
    if (!adoqKol.active() || adoqKol.is_empty()) return;
    show_nature(-1);
    // The fields are put in kSelectKol's order, because show_account knows them by position alone.
    show_account({ adoqKol.field("K#").as_string(), adoqKol.field("KName").as_string(),
                   adoqKol.field("mah").as_string(), adoqKol.field("g#").as_string() });
}

// A single direction flag serves all columns and turns over with each click: the first click sorts
// ascending, the next descending, whichever column it falls on.
void TfrmKol::DBGrid1TitleClick(forms::GridColumn* column)
{
    if (!column || !adoqKol.active()) return;
    adoqKol.sort_by({ { column->field_name(), m_sort_ascending } });
    m_sort_ascending = !m_sort_ascending;
}

void TfrmKol::btnSelectClick()
{
    // Set before the modal show, which does not return until that window has closed.
    prog.frmKolGrid.intFormKind = 1;
    prog.frmKolGrid.show_modal();
}

// Saves as an insert or an update depending on whether the code is already stored. Code, title and
// nature are required and the group is not. The checks come before the first write, so a refused
// form leaves the table as it was and the boxes as typed.
void TfrmKol::btnSaveClick()
{
    const std::string code = ce::trim(txtKNo.text());
    const std::string title = ce::trim(txtKName.text());
    if (code.empty() || title.empty()) {
        ce::warn(*this, tx::kolNeed);
        txtKNo.set_focus();
        return;
    }
    const int mah = checked_nature();
    if (mah < 0) {
        ce::warn(*this, tx::kolNeedMah);
        RadioButton3.set_focus();
        return;
    }
    const std::int64_t k = ce::checked_code(code, ce::int_code_max, false);
    ce::check_title(title, ce::title_length);
    auto& c = prog.dmHoruf.ADOConnection;
    const ce::Params p { { "k", k }, { "n", title }, { "m", std::int64_t { mah } }, { "g", chosen_group() } };
    // An existing code is updated in place without a question, and the window then stays open even
    // when voucher entry opened it.
    if (chart::find_kol(c, code)) {
        ce::exec(c, "update \"Kol\" set \"KName\" = :n, \"mah\" = :m, \"g#\" = :g where \"K#\" = :k", p);
        ce::inform(*this, tx::kolSaved);
        prog.frmPass.save_log_file(std::string(tx::kolLog) + code + tx::withTitleSp + title + tx::edited, 0);
        btnNewClick();
        return;
    }
    ce::exec(c, "insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (:k, :n, :m, :g)", p);
    ce::inform(*this, tx::kolSaved);
    prog.frmPass.save_log_file(std::string(tx::kolLog) + code + tx::kolInsTitle + title + tx::stored, 0);
    // The code goes into the voucher row first; then this window closes and the voucher grid is
    // made active at column index 1, so that entry goes on from there.
    if (intFromSanad) {
        prog.frmSanad.write_row_code("k#", code);
        close();
        prog.frmSanad.DBGrid1.set_selected_index(1);
        prog.frmSanad.set_active_control(&prog.frmSanad.DBGrid1);
        return;
    }
    btnNewClick();
}

// Asks, then checks whether the account is in use, and deletes only when kol_use_refusal returns
// no text. A refusal leaves the form filled.
void TfrmKol::btnDeletClick()
{
    const std::string code = ce::trim(txtKNo.text());
    if (code.empty()) {
        ce::warn(*this, tx::kolNeedDel);
        return;
    }
    if (!ce::ask(*this, tx::kolAsk)) return;
    auto& c = prog.dmHoruf.ADOConnection;
    const std::int64_t k = ce::checked_code(code, ce::int_code_max, true);
    if (auto refusal = chart::kol_use_refusal(c, k)) {
        ce::warn(*this, *refusal);
        return;
    }
    // Read before btnNewClick empties the box, since the log entry needs it.
    const std::string title = ce::trim(txtKName.text());
    ce::exec(c, "delete from \"Kol\" where \"K#\" = :k", { { "k", k } });
    prog.frmPass.save_log_file(std::string(tx::kolDelLog1) + code + tx::kolDelLog1End, 0);
    prog.frmPass.save_log_file(std::string(tx::kolDelLog2) + code + tx::withTitle + title + tx::deleted, 0);
    btnNewClick();
}

// The short delete makes the same checks as btnDeletClick but writes no log entry, reloads the
// grid by title instead of by code, and leaves the group and nature as they are.
void TfrmKol::BitBtn3Click()
{
    const std::string code = ce::trim(txtKNo.text());
    if (code.empty()) {
        ce::warn(*this, tx::kolNeedDel);
        return;
    }
    if (!ce::ask(*this, tx::kolAsk)) return;
    auto& c = prog.dmHoruf.ADOConnection;
    const std::int64_t k = ce::checked_code(code, ce::int_code_max, true);
    if (auto refusal = chart::kol_use_refusal(c, k)) {
        // Voucher rows are an error here; subsidiary accounts a warning.
        if (*refusal == tx::kolInUse) ce::error(*this, *refusal);
        else ce::warn(*this, *refusal);
        return;
    }
    ce::exec(c, "delete from \"Kol\" where \"K#\" = :k", { { "k", k } });
    txtKNo.set_text({});
    txtKName.set_text({});
    txtKNo.set_focus();
    load_grid("\"KName\"");
}

// Inserts and never updates: a code already stored is an error here, where btnSaveClick would
// change the account. A title already in use is allowed once the user confirms it.
void TfrmKol::BitBtn2Click()
{
    const std::string code = ce::trim(txtKNo.text());
    const std::string title = ce::trim(txtKName.text());
    if (code.empty() || title.empty()) {
        ce::warn(*this, tx::kolNeed);
        txtKNo.set_focus();
        return;
    }
    auto& c = prog.dmHoruf.ADOConnection;
    const std::int64_t k = ce::checked_code(code, ce::int_code_max, false);
    ce::check_title(title, ce::title_length);
    if (chart::find_kol(c, code)) {
        ce::error(*this, tx::kolExists);
        return;
    }
    if (ce::exists_titled(c, "select \"KName\" from \"Kol\"", {}, 0, title) && !ce::ask(*this, tx::kolSameTitle))
        return;
    // The nature is optional here: with no button checked, checked_nature gives -1 and max(0, -1)
    // stores 0.
    const std::int64_t mah = std::max(0, checked_nature());
    const std::int64_t g = chosen_group();
    // The statement is shown with its values before it runs.
    const std::string shown = "insert into Kol values(" + std::to_string(k) + ",'" + title + "',"
        + std::to_string(mah) + "," + std::to_string(g) + ")";
    services().message_box(shown, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    // The values are bound instead of being taken from the displayed text, so a quote in the title
    // cannot break the statement.
    ce::exec(c, "insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (:k, :n, :m, :g)",
             { { "k", k }, { "n", title }, { "m", mah }, { "g", g } });
    load_grid("\"KName\"");
    txtKNo.set_text({});
    txtKName.set_text({});
    txtKNo.set_focus();
}

// Code, title and group each beside its caption, the nature under them, the accounts taking
// the room left and the commands along the bottom; the short commands stay hidden there.
void TfrmKol::lay_out()
{
    using A = forms::Arrangement;
    // The group box and the panel own their radio buttons, so their contents are arranged apart
    // from the form's own column.
    GroupBox1.set_arrangement(A::row({ RadioButton3, RadioButton4, RadioButton5, A::stretch() }));
    Panel1.set_arrangement(A::row({ RadioButton1, RadioButton2, A::stretch() }));
    set_arrangement(A::column({
        A::fields({ { Label1, txtKNo }, { Label2, txtKName }, { Label3, cmbGname } }),
        GroupBox1,
        A::fill(DBGrid1),
        Panel1,
        A::buttons({ btnNew, btnSave, btnDelet, btnSelect, btnShowall, BitBtn4, BitBtn2, BitBtn3 }),
    }));
}

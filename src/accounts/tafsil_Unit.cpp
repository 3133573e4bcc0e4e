/*
 * Edits the detail accounts of one level at a time: their code, title, flags and the group links
 * kept in "tgr" and "tgr2". The level comes from a caption or a field through level(), and nearly
 * all queries, the layout and the log text depend on it. Opening the form loads the grid query,
 * which also feeds the two combo boxes; picking a code, a title or a grid row then fills the
 * editor through show_row. Saving and deleting run in a transaction, write a log entry and reload
 * the grid. A separate bulk path gives the ticked groups to many accounts chosen in another
 * dialog, and voucher entry can open the form to get a new code written into its row.
 */
#include "accounts/tafsil_Unit.h"

#include "accounts/Chart.h"
#include "accounts/ChartTexts.h"
#include "accounts/EditorCommands.h"
#include "accounts/GroupEditors.h"
#include "accounts/PickLists.h"
#include "accounts/Subtafsil_Unit.h"
#include "program/Program.h"
#include "accounts/TafsilGroup_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <memory>

namespace ce = chart_editors;
namespace tx = chart_texts;

namespace {
// The column order is a contract: show_row reads code, title, Have and active by position 0 to 3,
// and DBGrid1CellClick builds its row in the same order. Callers append their own "where".
const char* const kSelectTafsil = "select \"T#\", \"TName\", \"Have\", \"active\" from \"Tafsil\"";
// Upper bound checked by level(). The text of the exception there repeats the number, so the two
// have to change together.
constexpr int kLevels = 8;
}

// One-time setup only: captions, sizes, shortcuts and handlers. Whatever depends on the level or
// on stored data waits for FormShow, because the level may differ at each opening.
TfrmTafsil::TfrmTafsil(Program& prog)
    : forms::Form(prog.services, "frmTafsil")
    , adoqTafsil(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 640, 580 });
    Label1.set_caption(tx::tNoLabel);
    Label2.set_caption(tx::tNameLabel);
    Label1.set_bounds({ 540, 40, 80, 21 });
    cmbTno.set_bounds({ 420, 40, 110, 24 });
    cmbTno.set_max_length(ce::int_code_digits);
    Label2.set_bounds({ 540, 72, 80, 21 });
    cmbTname.set_bounds({ 200, 72, 330, 24 });
    cmbTname.set_max_length(ce::title_length);
    chkTafsil.set_caption(tx::tHaveCap);
    chkActive.set_caption(tx::activeCap);
    chkPrefix.set_caption(tx::prefixCap);
    chkTafsil.set_bounds({ 500, 104, 120, 21 });
    chkActive.set_bounds({ 400, 104, 90, 21 });
    chkPrefix.set_bounds({ 240, 104, 150, 21 });
    GroupBox1.set_caption(tx::tgBox1);
    GroupBox2.set_caption(tx::tgBox2);
    btnTgAll.set_caption(tx::all);
    btnTgNone.set_caption(tx::none);
    btnTg2All.set_caption(tx::all);
    btnTg2None.set_caption(tx::none);
    DBGrid1.set_bounds({ 360, 136, 260, 330 });
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqTafsil);
    DBGrid1.add_column("Have", tx::rizCol, 60);
    DBGrid1.add_column("T#", tx::codeCol, 60);
    DBGrid1.add_column("TName", tx::titleCol, 120);
    editor_commands::set_captions({ { &btnSelect, tx::selectF8 },
                                    { &btnNew, tx::newF2 },
                                    { &btnSave, tx::save },
                                    { &btnDelete, tx::del },
                                    { &btnExit, tx::exitLong } });
    btnExit.set_cancel(true);
    btnSelectTafsils.set_caption(tx::selectT1);
    btnSaveTafsilGroups.set_caption(tx::bulkT1);
    btnSelectRizTafsils.set_caption(tx::selectT2);
    btnSaveRizTafsilGroups.set_caption(tx::bulkT2);
    // The two pairs of bulk buttons get the same bounds, since apply_layout shows one pair and
    // hides the other.
    btnSelectTafsils.set_bounds({ 190, 476, 160, 30 });
    btnSaveTafsilGroups.set_bounds({ 10, 476, 170, 30 });
    btnSelectRizTafsils.set_bounds({ 190, 476, 160, 30 });
    btnSaveRizTafsilGroups.set_bounds({ 10, 476, 170, 30 });
    // Until a main-window command chooses one, both group boxes show side by side.
    GroupBox1.set_bounds({ 180, 136, 170, 330 });
    clbTg.set_bounds({ 3, 20, 165, 270 });
    GroupBox2.set_bounds({ 10, 136, 170, 330 });
    clbTg2.set_bounds({ 3, 20, 165, 270 });
    editor_commands::set_shortcuts(*this, commands());
    mnuSelect.set_shortcut("F8");
    mnuDrop.set_shortcut("F3");
    cmbTno.set_popup_menu(&PopupMenu2);
    cmbTname.set_popup_menu(&PopupMenu2);
    lay_out();
    wire_events();
}

// Groups the standard buttons and menu items so that the shortcuts, the click handlers and the
// bottom row of the layout all work from the same set.
editor_commands::Commands TfrmTafsil::commands()
{
    return { btnNew, btnSave, btnDelete, btnExit, PopupMenu1, mnuNew, mnuSave, mnuDelete };
}

void TfrmTafsil::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    editor_commands::wire(commands(), [this] { btnNewClick(); }, [this] { btnSaveClick(); }, [this] { btnDeleteClick(); },
                          [this] { close(); });
    btnSelect.on_click = [this] { btnSelectClick(); };
    mnuSelect.on_click = [this] { btnSelectClick(); };
    // F3 opens the list of the title box if that has the focus, and the list of the code box in
    // any other case.
    mnuDrop.on_click = [this] {
        if (active_control() == &cmbTname) cmbTname.drop_down();
        else cmbTno.drop_down();
    };
    btnTgAll.on_click = [this] { m_groups.tick_all(true); };
    btnTgNone.on_click = [this] { m_groups.tick_all(false); };
    btnTg2All.on_click = [this] { m_relations.tick_all(true); };
    btnTg2None.on_click = [this] { m_relations.tick_all(false); };
    btnSelectTafsils.on_click = [this] { btnSelectTafsilsClick(); };
    btnSelectRizTafsils.on_click = [this] { btnSelectTafsilsClick(); };
    btnSaveTafsilGroups.on_click = [this] { btnSaveGroupsClick(); };
    btnSaveRizTafsilGroups.on_click = [this] { btnSaveGroupsClick(); };
    // The relation list can be used only while the account is marked as taking a next level;
    // clear_form disables it again.
    chkTafsil.on_click = [this] { clbTg2.set_enabled(chkTafsil.checked()); };
    // Enter looks the code up. A known code fills the editor and leaves the focus here; an unknown
    // one moves to the title, ready for a new account to be named. An empty box is left alone.
    cmbTno.on_key_press = [this](forms::KeyPressEvent& e) {
        if (ce::refuse_non_digit(e) || e.ch != "\r") return;
        e.clear();
        if (ce::trim(cmbTno.text()).empty()) return;
        if (!load_account(cmbTno.text())) cmbTname.set_focus();
    };
    cmbTno.on_select = [this] {
        load_account(cmbTno.text());
        cmbTname.set_focus();
    };
    // Titles may repeat within a level, so the match with the lowest code is the one shown.
    cmbTname.on_select = [this] {
        const auto found = ce::rows(prog.dmHoruf.ADOConnection,
                                    std::string(kSelectTafsil) + " where \"tl\" = :l and \"TName\" = :n order by \"T#\"",
                                    { { "l", std::int64_t { level() } }, { "n", cmbTname.text() } });
        if (!found.empty()) show_row(found[0]);
    };
    cmbTname.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        if (!ce::trim(cmbTname.text()).empty() && clbTg.can_focus()) clbTg.set_focus();
    };
    // Left and Right move between the two group lists. The can_focus tests matter because the
    // level-2 layout hides the second list and an unticked chkTafsil disables it.
    clbTg.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Left && clbTg2.can_focus()) {
            e.clear();
            clbTg2.set_focus();
        }
    };
    clbTg2.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Right && clbTg.can_focus()) {
            e.clear();
            clbTg.set_focus();
        }
    };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    // A click on a column title sorts by that column. The field name is quoted because names such
    // as T# are not plain SQL identifiers: a click on the code column passes "T#" with its quotes
    // to load_grid.
    DBGrid1.on_title_click = [this](forms::GridColumn* c) {
        if (c) load_grid("\"" + c->field_name() + "\"");
    };
    pick_lists::wire_grid_keys(DBGrid1, adoqTafsil, [this] { DBGrid1CellClick(); });
}

// The caption of lblLevel wins if it is a number of one or two digits; otherwise intTLevel counts.
// A caption of "2" gives 2, while "12" is read as 12 and then throws, as does any result outside 1
// to 8. Callers can therefore use the result without a range check.
int TfrmTafsil::level() const
{
    const std::string t = ce::trim(lblLevel.caption());
    const int l = ce::all_digits(t) && t.size() < 3 ? std::stoi(t) : intTLevel;
    if (l < 1 || l > kLevels) throw std::out_of_range("a detail level runs from 1 to 8");
    return l;
}

// Level 1 shows both group boxes and the first pair of bulk buttons. Level 2 hides the relation
// box, widens the other from 170 to 325 and swaps the button pairs. Other levels change nothing,
// so they keep the layout that was last applied. btnSaveClick and btnSaveGroupsClick read the
// visibility set here, which makes it part of the saving rules and not just appearance.
void TfrmTafsil::apply_layout(int l)
{
    if (l == 1) {
        GroupBox2.set_visible(true);
        GroupBox1.set_bounds({ 180, 136, 170, 330 });
        clbTg.set_width(165);
        GroupBox2.set_bounds({ 10, 136, 170, 330 });
        clbTg2.set_width(165);
        btnSelectTafsils.set_visible(true);
        btnSaveTafsilGroups.set_visible(true);
        btnSelectRizTafsils.set_visible(false);
        btnSaveRizTafsilGroups.set_visible(false);
    } else if (l == 2) {
        GroupBox2.set_visible(false);
        GroupBox1.set_bounds({ 10, 136, 325, 330 });
        clbTg.set_width(315);
        clbTg.set_enabled(true);
        btnSelectTafsils.set_visible(false);
        btnSaveTafsilGroups.set_visible(false);
        btnSelectRizTafsils.set_visible(true);
        btnSaveRizTafsilGroups.set_visible(true);
    }
}

// The order text goes straight into the SQL, so it must be a quoted column name and never user
// input; the level is bound as a parameter. Row 0, the placeholder, is left out of the grid and of
// both combo boxes.
void TfrmTafsil::load_grid(const std::string& order)
{
    adoqTafsil.close();
    adoqTafsil.sql().clear();
    adoqTafsil.sql().add(std::string(kSelectTafsil) + " where \"tl\" = :l and \"T#\" <> 0");
    adoqTafsil.sql().add("order by " + order);
    adoqTafsil.param("l") = std::int64_t { level() };
    adoqTafsil.open();
    std::vector<std::string> codes, names;
    // The same result set fills the combo boxes, so codes and titles follow the order of the grid.
    // The walk ends past the last row, hence the second first() to put the grid back at the top.
    for (adoqTafsil.first(); !adoqTafsil.eof(); adoqTafsil.next()) {
        codes.push_back(adoqTafsil.field("T#").as_string());
        names.push_back(adoqTafsil.field("TName").as_string());
    }
    adoqTafsil.first();
    cmbTno.items().assign(std::move(codes));
    cmbTname.items().assign(std::move(names));
}

// Runs at each opening. level() comes first, so an invalid level throws before anything on the
// form has changed.
void TfrmTafsil::FormShow()
{
    const int l = level();
    set_caption(std::string(tx::tafsilHeading) + " " + tx::guil1 + std::to_string(l) + tx::guil2);
    lblHeading.set_caption(tx::tafsilHeading);
    // Voucher entry keeps the layout of the previous opening.
    if (!intFromSanad) apply_layout(l);
    load_grid("\"TName\"");
    clear_form();
    // The deepest level in use has no next level to ask for: with intLevels at 2 the box is
    // enabled at level 1 and disabled at level 2.
    chkTafsil.set_enabled(l < prog.frmMain.intLevels);
    m_groups.fill(prog.dmHoruf.ADOConnection);
    m_relations.fill(prog.dmHoruf.ADOConnection);
    cmbTno.set_focus();
    // Passing false keeps the prefix question from popping up as the form opens; only btnNewClick
    // asks it.
    propose_code(false);
    chkPrefix.set_checked(prog.frmMain.myIniFile.read_bool("setting", "prefix", false), forms::AllowCallback::No);
}

// Empties both lists, which FormShow fills again from the database, and stores the prefix choice
// for the next opening. intFromSanad has to be reset here, or a later opening from elsewhere would
// skip apply_layout and a new account would still be sent to the voucher.
void TfrmTafsil::FormClose(forms::CloseAction&)
{
    m_groups.clear();
    m_relations.clear();
    intFromSanad = false;
    prog.frmMain.myIniFile.write_bool("setting", "prefix", chkPrefix.checked());
}

// Sets the defaults of a new account: active, no next level, nothing ticked. The code box is left
// empty, so a caller that wants a proposal calls propose_code afterwards.
void TfrmTafsil::clear_form()
{
    cmbTno.set_text({});
    cmbTname.set_text({});
    chkTafsil.set_checked(false);
    chkActive.set_checked(true, forms::AllowCallback::No);
    m_groups.tick_all(false);
    m_relations.tick_all(false);
    clbTg2.set_enabled(false);
}

// Puts the next free code of the level into the code box, selected so that typing replaces it. An
// unset prefix means none was asked for; a cancelled or non-numeric answer becomes a set but empty
// one. That difference matters below, where *prefix is read when no code came back:
// next_tafsil_code must return a code whenever the prefix is unset. With prefix "12" and no code
// starting with it, the box gets "121".
void TfrmTafsil::propose_code(bool ask_prefix)
{
    std::optional<std::string> prefix;
    if (ask_prefix && chkPrefix.checked()) {
        prefix = services().input_box(caption(), tx::prefixPrompt, "").value_or(std::string());
        if (!ce::all_digits(*prefix)) prefix = std::string();
    }
    const auto next = chart::next_tafsil_code(prog.dmHoruf.ADOConnection, level(), prefix);
    // No code begins with the prefix yet: its first code is the prefix followed by 1.
    cmbTno.set_text(next ? std::to_string(*next) : *prefix + "1");
    cmbTno.select_all();
}

// clear_form has to run before propose_code, because it would wipe the proposed code.
void TfrmTafsil::btnNewClick()
{
    cmbTno.set_focus();
    clear_form();
    propose_code(true);
}

// Fills the editor from a row in the column order of kSelectTafsil. The old ticks are removed
// before the links are read, so none of the previous account's groups stay ticked.
void TfrmTafsil::show_row(const std::vector<std::string>& row)
{
    cmbTno.set_text(row[0]);
    cmbTname.set_text(row[1]);
    chkTafsil.set_checked(ce::trim(row[2]) == chart::has_yes);
    chkActive.set_checked(row[3] == "1", forms::AllowCallback::No);
    m_groups.tick_all(false);
    m_relations.tick_all(false);
    auto& c = prog.dmHoruf.ADOConnection;
    // Links are found by code and level together, since the same code can exist at several levels.
    const ce::Params key { { "t", ce::lookup_code(row[0]) }, { "l", std::int64_t { level() } } };
    std::vector<std::int64_t> ids;
    for (const auto& r : ce::rows(c, "select \"id\" from \"tgr\" where \"T#\" = :t and \"tl\" = :l", key)) ids.push_back(std::stoll(r[0]));
    m_groups.tick(ids);
    ids.clear();
    for (const auto& r : ce::rows(c, "select \"id\" from \"tgr2\" where \"T#\" = :t and \"tl\" = :l", key)) ids.push_back(std::stoll(r[0]));
    m_relations.tick(ids);
}

// Shows the account with this code at the current level and tells whether there was one. On a miss
// the title and the next-level flag are cleared, but the typed code, the active flag and the group
// ticks stay as they were.
bool TfrmTafsil::load_account(const std::string& code)
{
    // The placeholder row (code 0) is no account of its own.
    const auto found = ce::rows(prog.dmHoruf.ADOConnection,
                                std::string(kSelectTafsil) + " where \"T#\" = :t and \"tl\" = :l and \"T#\" <> 0",
                                { { "t", ce::lookup_code(code) }, { "l", std::int64_t { level() } } });
    if (found.empty()) {
        cmbTname.set_text({});
        chkTafsil.set_checked(false);
        return false;
    }
    show_row(found[0]);
    return true;
}

// Takes the values from the open query, so the title and flags are those of the last load_grid;
// show_row reads the group links afresh.
void TfrmTafsil::DBGrid1CellClick()
{
    if (!adoqTafsil.active() || adoqTafsil.is_empty()) return;
    show_row({ adoqTafsil.field("T#").as_string(), adoqTafsil.field("TName").as_string(),
               adoqTafsil.field("Have").as_string(), adoqTafsil.field("active").as_string() });
}

// Only levels 1 and 2 have log texts; deeper levels return without writing an entry. The event
// must be "insert", "update" or "delete", as the texts are chosen by comparing it.
void TfrmTafsil::log(const std::string& event, const std::string& code, const std::string& name)
{
    const int l = level();
    if (l > 2) return;
    std::string text;
    if (l == 1 && event == "update") text = std::string(tx::t1UpdA) + code + tx::t1UpdB + name + tx::t1UpdC;
    if (l == 1 && event == "insert") text = std::string(tx::t1InsA) + code + tx::t1InsB + name + tx::t1InsC;
    if (l == 1 && event == "delete") text = std::string(tx::t1DelA) + code + tx::t1DelB + name + tx::deleted2;
    if (l == 2 && event == "update") text = std::string(tx::t2A) + code + tx::t2UpdB + name + tx::t2UpdC;
    if (l == 2 && event == "insert") text = std::string(tx::t2InsA) + code + tx::t2InsB + name + tx::t2InsC;
    if (l == 2 && event == "delete") text = std::string(tx::t2DelA) + code + tx::t2DelB + name + tx::t2DelC;
    prog.frmPass.save_log_file(text, 0);
}

// Inserts or updates the account in the boxes, depending on whether its code exists at this level.
// The checks run before anything is written. At least one group is always required, and at least
// one relation if the next level is asked for and its list is visible.
void TfrmTafsil::btnSaveClick()
{
    const auto groups = m_groups.ticked();
    const auto relations = m_relations.ticked();
    const bool has = chkTafsil.checked();
    // Relations are asked for only where their list is shown: the level-2 layout hides it,
    // and an account there takes its next level without them.
    const bool relates = has && GroupBox2.visible();
    if (relates && relations.empty()) {
        ce::warn(*this, tx::needRiz);
        return;
    }
    if (groups.empty()) {
        ce::warn(*this, tx::needGroup);
        return;
    }
    const std::string code = ce::trim(cmbTno.text());
    const std::string name = ce::trim(cmbTname.text());
    if (!group_editors::code_and_title_given(*this, code, name, cmbTno, cmbTname,
                                             { tx::tNeedBoth, tx::tNeedCode, tx::tNeedName }))
        return;
    // Code 0 is the placeholder every row without a detail account points at.
    const std::int64_t t = ce::checked_code(code, ce::int_code_max, false);
    ce::check_title(name, ce::title_length);
    const std::int64_t l = level();
    auto& c = prog.dmHoruf.ADOConnection;
    const bool existing = chart::find_tafsil(c, code, static_cast<int>(l)).has_value();
    // Both statements below use all five parameters, so one set serves the insert and the update.
    const ce::Params p { { "t", t },
                         { "n", name },
                         { "h", std::string(has ? chart::has_yes : chart::has_no) },
                         { "l", l },
                         { "a", std::int64_t { chkActive.checked() ? 1 : 0 } } };
    {
        // The account and its group links change together or not at all.
        db::Transaction tr(c);
        if (existing)
            ce::exec(c, "update \"Tafsil\" set \"TName\" = :n, \"Have\" = :h, \"active\" = :a where \"T#\" = :t and \"tl\" = :l", p);
        else
            ce::exec(c, "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (:t, :n, :h, :l, :a)", p);
        // The stored links are removed and the ticked ones written again. That way an unticked
        // group loses its link, and a group that stays ticked is not inserted a second time.
        chart::remove_tafsil_links(c, t, static_cast<int>(l));
        for (auto id : groups)
            ce::exec(c, "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (:g, :t, :l)", { { "g", id }, { "t", t }, { "l", l } });
        if (relates)
            for (auto id : relations)
                ce::exec(c, "insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (:g, :t, :l)", { { "g", id }, { "t", t }, { "l", l } });
        tr.commit();
    }
    ce::inform(*this, tx::dataSaved);
    // Logged after the commit, so a save that was rolled back leaves no entry.
    log(existing ? "update" : "insert", code, name);
    // Only a newly created account goes back to the voucher; updating an existing one carries on
    // with the normal reload. Level 1 writes to "t#1" and selects grid column 3, level 2 writes to
    // "t#2" and selects column 4. At other levels the form stays open with the saved values in it.
    if (!existing && intFromSanad) {
        if (l == 1 || l == 2) {
            prog.frmSanad.write_row_code(l == 1 ? "t#1" : "t#2", code);
            close();
            prog.frmSanad.DBGrid1.set_selected_index(l == 1 ? 3 : 4);
            prog.frmSanad.set_active_control(&prog.frmSanad.DBGrid1);
        }
        return;
    }
    load_grid("\"TName\"");
    btnNewClick();
}

// Deletes the account whose code is in the box, whether or not it was loaded first. Use elsewhere
// is checked before the user is asked, so the question appears only for an account that may go.
void TfrmTafsil::btnDeleteClick()
{
    const std::string code = ce::trim(cmbTno.text());
    if (code.empty()) {
        ce::warn(*this, tx::tNeedDel);
        return;
    }
    const std::int64_t t = ce::checked_code(code, ce::int_code_max, true);
    const int l = level();
    auto& c = prog.dmHoruf.ADOConnection;
    if (auto refusal = chart::tafsil_use_refusal(c, t, l)) {
        ce::error(*this, *refusal);
        return;
    }
    if (!ce::ask(*this, tx::tAsk)) return;
    // Read before clear_form empties the box, because the log entry needs the title.
    const std::string name = ce::trim(cmbTname.text());
    {
        db::Transaction tr(c);
        // The links go before the account row, in one transaction, so no link is left pointing to
        // a deleted account.
        chart::remove_tafsil_links(c, t, l);
        ce::exec(c, "delete from \"Tafsil\" where \"T#\" = :t and \"tl\" = :l", { { "t", t }, { "l", std::int64_t { l } } });
        tr.commit();
    }
    log("delete", code, name);
    clear_form();
    load_grid("\"TName\"");
    btnNewClick();
}

// Clears the editor, then runs a list dialog that is built for this call only and destroyed once
// its modal loop ends.
void TfrmTafsil::btnSelectClick()
{
    clear_form();
    auto dialog = std::make_unique<TfrmSubtafsil>(prog);
    dialog->create();
    dialog->show_modal();
    dialog->destroy();
}

// First half of the bulk change: lists the accounts of this level for ticking. frmTafsilGroup
// belongs to the program and outlives the dialog run, which lets btnSaveGroupsClick read the ticks
// later.
void TfrmTafsil::btnSelectTafsilsClick()
{
    prog.frmTafsilGroup.fill(level());
    prog.frmTafsilGroup.show_modal();
}

// Second half of the bulk change: gives every account ticked in frmTafsilGroup the groups ticked
// here, replacing those it had. Only links are written; the title and flags of the accounts stay
// as they are.
void TfrmTafsil::btnSaveGroupsClick()
{
    const auto accounts = prog.frmTafsilGroup.ticked_codes();
    // Judged by which button pair the layout shows, not by level(). Without the level-1 layout the
    // relations are neither required nor written.
    const bool level1 = btnSaveTafsilGroups.visible() && !btnSaveRizTafsilGroups.visible();
    const bool has = level1 && chkTafsil.checked();
    const auto groups = m_groups.ticked();
    const auto relations = m_relations.ticked();
    if (accounts.empty()) {
        ce::warn(*this, tx::noneTicked);
        return;
    }
    if (has && relations.empty()) {
        ce::warn(*this, tx::needRiz);
        return;
    }
    if (groups.empty()) {
        ce::warn(*this, tx::needGroup);
        return;
    }
    auto& c = prog.dmHoruf.ADOConnection;
    const std::int64_t l = level();
    bool done = false;
    try {
        // One transaction covers all accounts, so a failure on the last one also undoes the
        // earlier ones. Three accounts with two groups make three deletes and six inserts in
        // "tgr".
        db::Transaction tr(c);
        for (auto t : accounts) {
            ce::exec(c, "delete from \"tgr\" where \"T#\" = :t and \"tl\" = :l", { { "t", t }, { "l", l } });
            for (auto id : groups)
                ce::exec(c, "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (:g, :t, :l)", { { "g", id }, { "t", t }, { "l", l } });
            // Without the next-level flag the existing "tgr2" links of the account are left
            // untouched.
            if (!has) continue;
            ce::exec(c, "delete from \"tgr2\" where \"T#\" = :t and \"tl\" = :l", { { "t", t }, { "l", l } });
            for (auto id : relations)
                ce::exec(c, "insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (:g, :t, :l)", { { "g", id }, { "t", t }, { "l", l } });
        }
        tr.commit();
        done = true;
    } catch (const std::exception&) {
        // Rolled back with the guard; the user gets the system's failure message.
    }
    // Reached after success and failure alike, and the ticks are cleared in both cases, so a retry
    // means ticking the groups again.
    ce::inform(*this, done ? tx::dataSaved : tx::bulkT1Failed);
    m_groups.tick_all(false);
    if (level1) m_relations.tick_all(false);
}

// The heading, code and name beside their captions and the flags from the top; then the
// accounts of the level beside the two group boxes, the bulk buttons under the boxes and
// the commands along the bottom. A hidden box or pair of buttons takes no room.
void TfrmTafsil::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for its three columns.
    DBGrid1.set_width(300);
    // The tick list takes the height that the row with its two buttons leaves free.
    GroupBox1.set_arrangement(A::column({ A::fill(clbTg), A::row({ btnTgAll, btnTgNone }) }));
    GroupBox2.set_arrangement(A::column({ A::fill(clbTg2), A::row({ btnTg2All, btnTg2None }) }));
    set_arrangement(A::column({
        A::row({ A::stretch(), lblHeading, lblLevel, A::stretch() }),
        A::fields({ { Label1, cmbTno }, { Label2, cmbTname } }),
        A::row({ chkTafsil, chkActive, chkPrefix, A::stretch() }),
        A::row({ A::fill(DBGrid1), A::column({ A::row({ GroupBox1, GroupBox2 }),
                                                A::row({ A::stretch(), btnSelectTafsils, btnSaveTafsilGroups,
                                                         btnSelectRizTafsils, btnSaveRizTafsilGroups }) }) }),
        editor_commands::row(commands(), { btnSelect }),
    }));
}

/*
 * Edits the groups in the "tg" table, each a numeric code with a title, and opens the lists of
 * what is related to a group. The two text boxes are the working state: a grid click or Enter on a
 * known code fills them, and save, delete and the list buttons act on what they hold. Saving and
 * deleting reload the grid and clear the boxes. The list forms live in the program object, so
 * their group must be set before they load.
 */
#include "accounts/Tg_Unit.h"

#include "accounts/Chart.h"
#include "accounts/ChartEditors.h"
#include "accounts/TitledRows.h"
#include "accounts/ChartTexts.h"
#include "accounts/GroupEditors.h"
#include "accounts/PickLists.h"
#include "program/Program.h"
#include "accounts/TgRelatedMoeins_Unit.h"
#include "accounts/TgrelatedTafsils_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

namespace {
// Limits the typing in the title box and is checked again on save, so the two cannot drift apart.
constexpr int kTgNameLength = 20;
}

TfrmTg::TfrmTg(Program& prog)
    : forms::Form(prog.services, "frmTg")
    , adoqTg(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::tgCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    set_bounds({ 0, 0, 480, 460 });
    Label1.set_caption(tx::tgCodeLabel);
    Label2.set_caption(tx::tgNameLabel);
    Label1.set_bounds({ 380, 16, 80, 21 });
    txtId.set_bounds({ 270, 16, 100, 24 });
    txtId.set_max_length(ce::int_code_digits);
    Label2.set_bounds({ 380, 48, 80, 21 });
    txtTgname.set_bounds({ 170, 48, 200, 24 });
    txtTgname.set_max_length(kTgNameLength);
    btnMoein.set_caption(tx::btnMoeinCap);
    btnTafsil.set_caption(tx::btnTafsilCap);
    btnRiztafsil.set_caption(tx::btnRizCap);
    btnMoein.set_bounds({ 310, 84, 150, 30 });
    btnTafsil.set_bounds({ 160, 84, 150, 30 });
    btnRiztafsil.set_bounds({ 10, 84, 150, 30 });
    DBGrid1.set_bounds({ 10, 124, 460, 230 });
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqTg);
    DBGrid1.add_column("id", tx::tgCodeCol, 90);
    DBGrid1.add_column("tgname", tx::tgNameCol, 300);
    group_editors::set_up(*this, commands(), { tx::tgNew, tx::tgSave, tx::tgDel, tx::tgExitC });
    // Never shown; the box only carries the level from the list buttons to the member list.
    Edit1.set_visible(false);
    lay_out();
    wire_events();
}

void TfrmTg::open_for_one_use(Program& prog) { group_editors::open_for_one_use<TfrmTg>(prog); }

group_editors::Commands TfrmTg::commands()
{
    return { { btnNew, btnSave, btnDelet, btnExit, PopupMenu1, mnuNew, mnuSave, mnuDelete }, btnCancel };
}

void TfrmTg::wire_events()
{
    on_show = [this] { FormShow(); };
    group_editors::wire(*this, commands(), [this] { btnNewClick(); }, [this] { btnSaveClick(); },
                        [this] { btnDeletClick(); });
    btnMoein.on_click = [this] { btnMoeinClick(); };
    btnTafsil.on_click = [this] { btnTafsilClick("1"); };
    btnRiztafsil.on_click = [this] { btnTafsilClick("2"); };
    // Enter looks the code up. A known code brings its title and leaves the focus where it is; an
    // unknown one empties the title and moves there, ready for a new group. An empty code does
    // nothing.
    txtId.on_key_press = [this](forms::KeyPressEvent& e) {
        if (ce::refuse_non_digit(e) || e.ch != "\r") return;
        e.clear();
        if (ce::trim(txtId.text()).empty()) return;
        const auto found = ce::rows(prog.dmHoruf.ADOConnection, "select \"tgname\" from \"tg\" where \"id\" = :id",
                                    { { "id", ce::lookup_code(txtId.text()) } });
        if (!found.empty()) {
            txtTgname.set_text(found[0][0]);
            return;
        }
        txtTgname.clear();
        txtTgname.set_focus();
    };
    txtId.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Down) {
            e.clear();
            txtTgname.set_focus();
        } else if (e.key == forms::Key::Left) {
            e.clear();
            btnMoein.set_focus();
        }
    };
    txtTgname.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        // Enter saves only when the title is more than blanks, so it raises no warning on an empty
        // box.
        if (!ce::trim(txtTgname.text()).empty()) btnSaveClick();
    };
    txtTgname.on_key_down = [this](forms::KeyEvent& e) {
        if (e.key == forms::Key::Up) {
            e.clear();
            txtId.set_focus();
        } else if (e.key == forms::Key::Down) {
            e.clear();
            DBGrid1.set_focus();
        }
    };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    pick_lists::wire_grid_keys(DBGrid1, adoqTg, [this] { DBGrid1CellClick(); }, &txtTgname);
}

void TfrmTg::FormShow()
{
    // The boxes are cleared before the groups load, so each opening starts as a new entry.
    btnNewClick();
    load_grid();
}

void TfrmTg::load_grid()
{
    adoqTg.close();
    adoqTg.sql().clear();
    adoqTg.sql().add("select \"id\", \"tgname\" from \"tg\" order by \"id\"");
    adoqTg.open();
}

void TfrmTg::btnNewClick()
{
    txtId.clear();
    txtTgname.clear();
    // When the box cannot take the focus at this moment, it is made the form's active control
    // instead.
    if (txtId.can_focus()) txtId.set_focus();
    else set_active_control(&txtId);
}

void TfrmTg::DBGrid1CellClick()
{
    // An empty or closed list leaves the boxes as they are.
    if (!adoqTg.active() || adoqTg.is_empty()) return;
    txtId.set_text(adoqTg.field("id").as_string());
    txtTgname.set_text(adoqTg.field("tgname").as_string());
}

// The code decides between changing and adding: if group 12 exists, saving 12 with a new title
// renames it, otherwise a new row is inserted. Both boxes are checked before anything is written.
void TfrmTg::btnSaveClick()
{
    const std::string code = ce::trim(txtId.text());
    const std::string title = ce::trim(txtTgname.text());
    if (!group_editors::code_and_title_given(*this, code, title, txtId, txtTgname,
                                             { tx::tgNeedBoth, tx::tgNeedCode, tx::tgNeedName }))
        return;
    const std::int64_t id = ce::checked_code(code, ce::int_code_max, true);
    ce::check_title(title, kTgNameLength);
    auto& c = prog.dmHoruf.ADOConnection;
    // The search covers every group, the one being edited included, so saving a group under its
    // present title also stops here, with the boxes cleared.
    if (ce::exists_titled(c, "select \"tgname\" from \"tg\"", {}, 0, title)) {
        ce::warn(*this, tx::tgSameTitle);
        btnNewClick();
        return;
    }
    const ce::Params p { { "id", id }, { "n", title } };
    if (ce::exists(c, "select 1 from \"tg\" where \"id\" = :id", { { "id", id } })) {
        ce::exec(c, "update \"tg\" set \"tgname\" = :n where \"id\" = :id", p);
        // Logged after the statement has run, with separate wording for a change and for an
        // insert.
        prog.frmPass.save_log_file(std::string(tx::tgLog) + code + tx::tgUpdB + title + tx::tgUpdC, 0);
    } else {
        ce::exec(c, "insert into \"tg\" (\"id\", \"tgname\") values (:id, :n)", p);
        prog.frmPass.save_log_file(std::string(tx::tgLog) + code + tx::tgInsB + title + tx::tgInsC, 0);
    }
    load_grid();
    btnNewClick();
}

// Deleting goes by the code box alone. A refusal because the group is in use leaves the boxes
// filled; after the question they are cleared and the grid reloaded, whichever way the user
// answered.
void TfrmTg::btnDeletClick()
{
    const std::string code = ce::trim(txtId.text());
    if (code.empty()) {
        ce::warn(*this, tx::tgNeedDel);
        txtId.set_focus();
        return;
    }
    const std::int64_t id = ce::checked_code(code, ce::int_code_max, true);
    auto& c = prog.dmHoruf.ADOConnection;
    // Asked before the confirmation, so the user is not made to confirm a deletion that is then
    // refused. An empty result means that nothing stands in the way.
    if (auto refusal = chart::tg_use_refusal(c, id)) {
        ce::warn(*this, *refusal);
        return;
    }
    // Taken from the box, not from the table, and used only for the log line.
    const std::string title = ce::trim(txtTgname.text());
    if (ce::ask(*this, tx::tgAsk)) {
        {
            // Its relations to level-1 accounts go with it: a later group of the same
            // code must not find them.
            db::Transaction tr(c);
            ce::exec(c, "delete from \"tgr2\" where \"id\" = :id", { { "id", id } });
            ce::exec(c, "delete from \"tg\" where \"id\" = :id", { { "id", id } });
            tr.commit();
        }
        // Stands outside the inner block, so the transaction is committed and its object gone
        // before the log is written.
        prog.frmPass.save_log_file(std::string(tx::tgLog) + code + tx::tgDelB + title + tx::tgDelC, 0);
    }
    btnNewClick();
    load_grid();
}

bool TfrmTg::group_chosen(const char* empty_warning)
{
    if (ce::trim(txtId.text()).empty() || ce::trim(txtTgname.text()).empty()) {
        ce::warn(*this, empty_warning);
        return false;
    }
    // Filled boxes are not enough, as the user may have typed a code that was never saved. Only
    // the code is looked up; the title is not compared with the stored one.
    if (!ce::exists(prog.dmHoruf.ADOConnection, "select 1 from \"tg\" where \"id\" = :id",
                    { { "id", ce::lookup_code(txtId.text()) } })) {
        ce::warn(*this, tx::tgUnknown);
        txtId.set_focus();
        return false;
    }
    return true;
}

void TfrmTg::btnMoeinClick()
{
    if (!group_chosen(tx::tgNeedMoein)) return;
    auto& list = prog.frmTgRelatedMoeins;
    list.tgid = ce::trim(txtId.text());
    list.tgname = ce::trim(txtTgname.text());
    // Loading first lets an empty result end in a warning instead of an empty window. The group
    // must be set before this call, because load() reads it.
    if (!list.load()) {
        ce::warn(*this, tx::tgNoMoein);
        txtId.set_focus();
        return;
    }
    list.show_modal();
}

void TfrmTg::btnTafsilClick(const std::string& level)
{
    // The level is "1" or "2", as given by the two buttons, and reaches the list form through this
    // box after the group has been checked.
    Edit1.set_text(level);
    if (!group_chosen(tx::tgNeedTafsil)) return;
    auto& list = prog.frmTgrelatedTafsils;
    list.tgid = ce::trim(txtId.text());
    list.tgname = ce::trim(txtTgname.text());
    list.level = Edit1.text();
    if (!list.load()) {
        ce::warn(*this, tx::tgNoMembers);
        txtId.set_focus();
        return;
    }
    list.show_modal();
}

// Code and title beside their captions, the three list buttons in a row under them, the
// groups taking the room left and the commands along the bottom; the level box stays hidden.
void TfrmTg::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({
        A::fields({ { Label1, txtId }, { Label2, txtTgname } }),
        A::row({ btnMoein, btnTafsil, btnRiztafsil, Edit1, A::stretch() }),
        A::fill(DBGrid1),
        group_editors::row(commands()),
    }));
}

/*
 * Edits subsidiary accounts, each identified by its general account's code together with its own.
 * Work goes in two stages: choose_kol finds the general account, enables the lower boxes and loads
 * its subsidiaries into the grid and lists, and choose_moein or a grid click then shows one of
 * them. An account flagged for detail accounts also has its accepted groups in the mgr table,
 * which m_groups shows as ticks. Saving and deleting change the account and those links in one
 * transaction. When voucher entry opened the window, a successful save returns the code there and
 * closes it.
 */
#include "accounts/moein_Unit.h"

#include "accounts/Chart.h"
#include "accounts/ChartTexts.h"
#include "accounts/EditorCommands.h"
#include "accounts/PickLists.h"
#include "accounts/TitledRows.h"
#include "program/Program.h"
#include "accounts/MoeinGrid2_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"

namespace ce = chart_editors;
namespace tx = chart_texts;

namespace {
// show_moein reads these six columns by position, so their order is part of its contract. The text
// ends in a condition, so callers may append a further "and" or an "order by", and each must bind
// :k.
const char* const kSelectMoein
    = "select \"M#\", \"MName\", \"Have\", \"scope\", \"active\", \"expire\" from \"Moein\" where \"K#\" = :k";
}

TfrmMoein::TfrmMoein(Program& prog)
    : forms::Form(prog.services, "frmMoein")
    , adoqMoein(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::moeinCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    Label1.set_caption(tx::kNoLabel);
    Label2.set_caption(tx::kNameLabel);
    Label3.set_caption(tx::mNoLabel);
    Label4.set_caption(tx::mNameLabel);
    cmbKNo.set_max_length(ce::int_code_digits);
    cmbMNo.set_max_length(ce::int_code_digits);
    cmbKName.set_max_length(ce::title_length);
    cmbMName.set_max_length(ce::title_length);
    chkTafsil.set_caption(tx::chkTafsilCap);
    chkActive.set_caption(tx::activeCap);
    chkExpire.set_caption(tx::expireCap);
    GroupBox1.set_caption(tx::scopeBox);
    rbTeydoreh.set_caption(tx::teydoreh);
    rbPayandoreh.set_caption(tx::payandoreh);
    GroupBox2.set_caption(tx::tgBox);
    btnTgAll.set_caption(tx::all);
    btnTgNone.set_caption(tx::none);
    DBGrid1.set_read_only(true);
    DBGrid1.set_data_source(&adoqMoein);
    // The three widths make 60 + 70 + 240 = 370, which has to fit within the grid width set in
    // lay_out.
    DBGrid1.add_column("Have", tx::haveCol, 60);
    DBGrid1.add_column("M#", tx::codeColK, 70);
    DBGrid1.add_column("MName", tx::titleColK, 240);
    RadioButton1.set_caption(tx::firstMoein);
    RadioButton2.set_caption(tx::lastMoein);
    editor_commands::set_captions({ { &btnNew, tx::newF2 },
                                    { &btnSave, tx::save },
                                    { &btnDelete, tx::del },
                                    { &btnSelect, tx::selectF8 },
                                    { &btnExit, tx::exitLong } });
    btnExit.set_cancel(true);
    BitBtn1.set_caption(tx::bulkMoein);
    editor_commands::set_shortcuts(*this, commands());
    mnuSelect.set_shortcut("F8");
    lay_out();
    wire_events();
}

// The shared buttons and menu items, in the order the Commands type expects. Shortcuts, handlers
// and the button row are all set up from this one list, so they stay in step.
editor_commands::Commands TfrmMoein::commands()
{
    return { btnNew, btnSave, btnDelete, btnExit, PopupMenu1, mnuNew, mnuSave, mnuDelete };
}

void TfrmMoein::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
    editor_commands::wire(commands(), [this] { btnNewClick(); }, [this] { btnSaveClick(); }, [this] { btnDeleteClick(); },
                          [this] { close(); });
    btnSelect.on_click = [this] { btnSelectClick(); };
    mnuSelect.on_click = [this] { btnSelectClick(); };
    BitBtn1.on_click = [this] { BitBtn1Click(); };
    btnTgAll.on_click = [this] { m_groups.tick_all(true); };
    btnTgNone.on_click = [this] { m_groups.tick_all(false); };
    // The group list can be used only while the detail flag is ticked. Code that sets this box
    // leaves out the AllowCallback::No given to the scope buttons and the other flags, since this
    // handler is what sets the list's state.
    chkTafsil.on_click = [this] { clbTg.set_enabled(chkTafsil.checked()); };
    // Builds a handler that acts on Enter alone. The action is captured by value because the
    // handler outlives this call.
    auto on_enter_key = [](std::function<void()> action) {
        return [action](forms::KeyPressEvent& e) {
            if (e.ch != "\r") return;
            e.clear();
            action();
        };
    };
    // The code boxes have handlers of their own because each key must pass the digit check before
    // Enter is considered.
    cmbKNo.on_key_press = [this](forms::KeyPressEvent& e) {
        if (ce::refuse_non_digit(e) || e.ch != "\r") return;
        e.clear();
        if (!ce::trim(cmbKNo.text()).empty()) choose_kol(false, true);
    };
    // Choosing from a list loads the account but leaves the focus alone; pressing Enter also moves
    // it on to the next box.
    cmbKNo.on_select = [this] { choose_kol(false, false); };
    cmbKName.on_select = [this] { choose_kol(true, false); };
    cmbKName.on_key_press = on_enter_key([this] {
        if (!ce::trim(cmbKName.text()).empty()) choose_kol(true, true);
    });
    cmbMNo.on_key_press = [this](forms::KeyPressEvent& e) {
        if (ce::refuse_non_digit(e) || e.ch != "\r") return;
        e.clear();
        if (!ce::trim(cmbMNo.text()).empty()) choose_moein(false, true);
    };
    cmbMNo.on_select = [this] { choose_moein(false, false); };
    cmbMName.on_select = [this] { choose_moein(true, false); };
    cmbMName.on_key_press = on_enter_key([this] {
        if (!ce::trim(cmbMName.text()).empty()) choose_moein(true, true);
    });
    // Any character on a scope button saves.
    for (forms::RadioButton* rb : { &rbTeydoreh, &rbPayandoreh })
        rb->on_key_press = [this, rb](forms::KeyPressEvent& e) {
            e.clear();
            // Checked before saving, because btnSaveClick reads the scope from the buttons and
            // refuses when neither is set.
            rb->set_checked(true, forms::AllowCallback::No);
            btnSaveClick();
        };
    RadioButton1.on_click = [this] {
        if (adoqMoein.active()) adoqMoein.first();
    };
    RadioButton2.on_click = [this] {
        if (adoqMoein.active()) adoqMoein.last();
    };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    DBGrid1.on_title_click = [this](forms::GridColumn* c) {
        if (!c || !adoqMoein.active()) return;
        adoqMoein.sort_by({ { c->field_name(), m_sort_ascending } });
        m_sort_ascending = !m_sort_ascending;
    };
    pick_lists::wire_grid_keys(DBGrid1, adoqMoein, [this] { DBGrid1CellClick(); });
}

// The enabled state of the subsidiary code box doubles as the flag: FormShow and btnNewClick
// disable it, and choose_kol enables it on a match. Disabling that box for another reason would
// make the form act as if no general account were chosen.
bool TfrmMoein::kol_chosen() const
{
    return cmbMNo.enabled();
}

void TfrmMoein::FormShow()
{
    // Voucher entry names the general account before the show; it stays chosen.
    const std::string preset = intFromSanad ? ce::trim(cmbKNo.text()) : std::string();
    std::vector<std::string> codes, names;
    for (const auto& r : ce::rows(prog.dmHoruf.ADOConnection, "select \"K#\", \"KName\" from \"Kol\" order by \"KName\"")) {
        codes.push_back(r[0]);
        names.push_back(r[1]);
    }
    cmbKNo.items().assign(std::move(codes));
    cmbKName.items().assign(std::move(names));
    // The groups are loaded before a preset account is chosen, so that there are entries to tick
    // when an account is shown.
    m_groups.fill(prog.dmHoruf.ADOConnection);
    DBGrid1.set_enabled(false);
    cmbMNo.set_enabled(false);
    cmbMName.set_enabled(false);
    btnNewClick();
    // btnNewClick has just emptied the box, so the saved code is put back and looked up as if it
    // had been typed and confirmed with Enter.
    if (!preset.empty()) {
        cmbKNo.set_text(preset);
        choose_kol(false, true);
    }
}

// Groups and rows are dropped here and read again by the next show. The voucher flag is cleared
// too, so it counts for one opening.
void TfrmMoein::FormClose(forms::CloseAction&)
{
    m_groups.clear();
    adoqMoein.close();
    intFromSanad = false;
}

// Sets the starting state of a new subsidiary account: active, not expired, no detail groups and
// no scope, so the user has to choose a scope before saving. The general account stays, which lets
// several accounts be entered under it in turn.
void TfrmMoein::reset_moein()
{
    cmbMNo.set_text({});
    cmbMName.set_text({});
    m_groups.tick_all(false);
    chkTafsil.set_checked(false);
    rbTeydoreh.set_checked(false, forms::AllowCallback::No);
    rbPayandoreh.set_checked(false, forms::AllowCallback::No);
    chkActive.set_checked(true, forms::AllowCallback::No);
    chkExpire.set_checked(false, forms::AllowCallback::No);
}

// Goes back to the first stage, with no general account chosen: the lower boxes and the grid are
// disabled, which also makes kol_chosen false.
void TfrmMoein::btnNewClick()
{
    cmbKNo.set_text({});
    cmbKName.set_text({});
    reset_moein();
    adoqMoein.close();
    DBGrid1.set_enabled(false);
    cmbMNo.set_enabled(false);
    cmbMName.set_enabled(false);
    if (cmbKNo.can_focus()) cmbKNo.set_focus();
    else set_active_control(&cmbKNo);
}

// Reads the subsidiaries of the general account whose code is in cmbKNo, so that box must be
// filled first. The same pass over the query supplies the grid and both lists.
void TfrmMoein::load_grid()
{
    adoqMoein.close();
    adoqMoein.sql().clear();
    adoqMoein.sql().add(kSelectMoein);
    adoqMoein.sql().add("order by \"MName\"");
    adoqMoein.param("k") = ce::lookup_code(cmbKNo.text());
    adoqMoein.open();
    std::vector<std::string> codes, names;
    for (adoqMoein.first(); !adoqMoein.eof(); adoqMoein.next()) {
        codes.push_back(adoqMoein.field("M#").as_string());
        names.push_back(adoqMoein.field("MName").as_string());
    }
    // The loop has left the query past its last row, and the grid shares that position, so it is
    // moved back to the top.
    adoqMoein.first();
    cmbMNo.items().assign(std::move(codes));
    cmbMName.items().assign(std::move(names));
}

// Proposes a code for a new account under the chosen general account. It is selected so that
// typing replaces it; if the general code does not convert to a number, the box is left as it is.
void TfrmMoein::ret_Max_kolno()
{
    const db::Value kol = ce::lookup_code(cmbKNo.text());
    if (db::is_null(kol)) return;
    cmbMNo.set_text(std::to_string(chart::ret_Max_kolno(prog.dmHoruf.ADOConnection, db::to_int64(kol))));
    cmbMNo.select_all();
}

// Finds the general account by title or by code and opens the second stage for it. A title goes
// through rows_titled, which puts an exact match first and otherwise keeps the code order, so the
// lowest code wins among equal titles. When nothing is found, both boxes are emptied and the rest
// is not loaded.
void TfrmMoein::choose_kol(bool by_name, bool focus_moein)
{
    m_groups.tick_all(false);
    const auto found = by_name
        ? ce::rows_titled(prog.dmHoruf.ADOConnection, "select \"K#\", \"KName\" from \"Kol\" order by \"K#\"", {}, 1,
                          ce::trim(cmbKName.text()))
        : ce::rows(prog.dmHoruf.ADOConnection, "select \"K#\", \"KName\" from \"Kol\" where \"K#\" = :k",
                   { { "k", ce::lookup_code(cmbKNo.text()) } });
    if (found.empty()) {
        cmbKNo.set_text({});
        cmbKName.set_text({});
        return;
    }
    // Both boxes take the stored values, and this must come before load_grid, which reads the code
    // from the box.
    cmbKNo.set_text(found[0][0]);
    cmbKName.set_text(found[0][1]);
    DBGrid1.set_enabled(true);
    cmbMNo.set_enabled(true);
    cmbMName.set_enabled(true);
    load_grid();
    // Emptied after the lists are filled, so that the box ends up holding the proposed code and no
    // title.
    cmbMNo.set_text({});
    cmbMName.set_text({});
    ret_Max_kolno();
    if (focus_moein && cmbMNo.can_focus()) {
        cmbMNo.set_focus();
        cmbMNo.select_all();
    } else if (focus_moein) {
        set_active_control(&cmbMNo);
    }
}

// Shows a row laid out as in kSelectMoein. The row carries no general account, so cmbKNo must
// already hold the one it belongs to; the accepted groups are looked up with both codes.
void TfrmMoein::show_moein(const std::vector<std::string>& row)
{
    cmbMNo.set_text(row[0]);
    cmbMName.set_text(row[1]);
    chkTafsil.set_checked(row[2] == chart::has_yes);
    // Only "1" selects rbPayandoreh; any other value, "0" or empty included, selects rbTeydoreh.
    // Saving writes 1 and 0 to match.
    rbTeydoreh.set_checked(row[3] != "1", forms::AllowCallback::No);
    rbPayandoreh.set_checked(row[3] == "1", forms::AllowCallback::No);
    chkActive.set_checked(row[4] == "1", forms::AllowCallback::No);
    chkExpire.set_checked(row[5] == "1", forms::AllowCallback::No);
    // The ticks of the account shown before are removed first, so they cannot be saved with this
    // one.
    m_groups.tick_all(false);
    std::vector<std::int64_t> accepted;
    for (const auto& r : ce::rows(prog.dmHoruf.ADOConnection, "select \"id\" from \"mgr\" where \"K#\" = :k and \"M#\" = :m",
                                  { { "k", ce::lookup_code(cmbKNo.text()) }, { "m", ce::lookup_code(row[0]) } }))
        accepted.push_back(std::stoll(r[0]));
    m_groups.tick(accepted);
}

// Looks for the account among those of the chosen general account, so the same code or title under
// another one is not found. A match replaces everything shown; what happens without a match
// depends on how the search was made.
void TfrmMoein::choose_moein(bool by_name, bool focus_name)
{
    if (!kol_chosen()) {
        ce::error(*this, tx::chooseKolFirst);
        return;
    }
    const db::Value kol = ce::lookup_code(cmbKNo.text());
    const auto found = by_name
        ? ce::rows_titled(prog.dmHoruf.ADOConnection, std::string(kSelectMoein) + " order by \"M#\"", { { "k", kol } }, 1,
                          ce::trim(cmbMName.text()))
        : ce::rows(prog.dmHoruf.ADOConnection, std::string(kSelectMoein) + " and \"M#\" = :m",
                   { { "k", kol }, { "m", ce::lookup_code(cmbMNo.text()) } });
    if (!found.empty()) {
        show_moein(found[0]);
        return;
    }
    // An unknown title is taken as the name of a new account: the code and title stay, and the
    // next thing to enter is the scope.
    if (by_name) {
        if (focus_name) rbTeydoreh.set_focus();
        return;
    }
    // An unknown code also starts a new account, but the title on screen may belong to the
    // previous one, so it is emptied along with the detail flag.
    cmbMName.set_text({});
    chkTafsil.set_checked(false);
    if (focus_name) cmbMName.set_focus();
}

void TfrmMoein::DBGrid1CellClick()
{
    if (!kol_chosen()) {
        ce::error(*this, tx::chooseKolFirst);
        return;
    }
    if (!adoqMoein.active() || adoqMoein.is_empty()) return;
    std::vector<std::string> row;
    // The fields are collected in kSelectMoein's order, because show_moein tells them apart by
    // position.
    for (const char* f : { "M#", "MName", "Have", "scope", "active", "expire" }) row.push_back(adoqMoein.field(f).as_string());
    show_moein(row);
}

// The order matters: choose_kol enables the lower boxes, without which choose_moein would refuse,
// and it overwrites the subsidiary code with a proposed one, so the wanted code has to be set
// after it.
void TfrmMoein::load_from_list(const std::string& kol, const std::string& moein)
{
    cmbKNo.set_text(kol);
    choose_kol(false, false);
    cmbMNo.set_text(moein);
    choose_moein(false, false);
}

void TfrmMoein::btnSelectClick()
{
    prog.frmMoeinGrid2.show_modal();
}

// Checks the form, then inserts or updates by whether the pair of codes is stored. The detail flag
// needs at least one ticked group, and a scope must be chosen.
void TfrmMoein::btnSaveClick()
{
    const std::vector<std::int64_t> groups = m_groups.ticked();
    if (chkTafsil.checked() && groups.empty()) {
        ce::warn(*this, tx::needGroup);
        return;
    }
    const std::string kol_text = ce::trim(cmbKNo.text());
    const std::string code = ce::trim(cmbMNo.text());
    const std::string title = ce::trim(cmbMName.text());
    if (kol_text.empty() || code.empty() || title.empty()) {
        ce::warn(*this, tx::moeinNeed);
        cmbKNo.set_focus();
        return;
    }
    if (!rbTeydoreh.checked() && !rbPayandoreh.checked()) {
        ce::warn(*this, tx::moeinNeedScope);
        return;
    }
    const std::int64_t kol = ce::checked_code(kol_text, ce::int_code_max, false);
    const std::int64_t moein = ce::checked_code(code, ce::int_code_max, false);
    ce::check_title(title, ce::title_length);
    auto& c = prog.dmHoruf.ADOConnection;
    // A subsidiary account belongs to an existing general account or to none at all.
    if (!chart::find_kol(c, kol_text)) {
        ce::warn(*this, tx::moeinNeed);
        cmbKNo.set_focus();
        return;
    }
    const ce::Params key { { "k", kol }, { "m", moein } };
    // The result serves twice: its flag is compared with the new one below, and its being empty
    // later means that the account is new.
    const auto stored = ce::rows(c, "select \"Have\" from \"Moein\" where \"K#\" = :k and \"M#\" = :m", key);
    const std::string have = chkTafsil.checked() ? chart::has_yes : chart::has_no;
    if (!stored.empty()) {
        const std::string old_have = ce::trim(stored[0][0]);
        // The detail flag may not contradict rows already in bs. A row for this account with t#1 =
        // 12 stops the flag from being turned off, and one with t#1 = 0 stops it from being turned
        // on. On refusal the box goes back to the stored state and nothing is written.
        if (old_have == chart::has_yes && have == chart::has_no
            && ce::exists(c, "select 1 from \"bs\" where \"k#\" = :k and \"m#\" = :m and \"t#1\" > 0 limit 1", key)) {
            ce::warn(*this, tx::moeinKeepHave);
            chkTafsil.set_checked(true);
            load_grid();
            return;
        }
        if (old_have == chart::has_no && have == chart::has_yes
            && ce::exists(c, "select 1 from \"bs\" where \"k#\" = :k and \"m#\" = :m and \"t#1\" = 0 limit 1", key)) {
            ce::warn(*this, tx::moeinKeepNoHave);
            chkTafsil.set_checked(false);
            load_grid();
            return;
        }
    }
    const ce::Params p { { "k", kol },
                         { "m", moein },
                         { "n", title },
                         { "h", have },
                         { "s", std::int64_t { rbPayandoreh.checked() ? 1 : 0 } },
                         { "a", std::int64_t { chkActive.checked() ? 1 : 0 } },
                         { "e", std::int64_t { chkExpire.checked() ? 1 : 0 } } };
    {
        // The account and its accepted groups change together or not at all.
        db::Transaction t(c);
        if (!stored.empty())
            ce::exec(c, "update \"Moein\" set \"MName\" = :n, \"Have\" = :h, \"scope\" = :s, \"active\" = :a, "
                        "\"expire\" = :e where \"K#\" = :k and \"M#\" = :m", p);
        else
            ce::exec(c, "insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") "
                        "values (:m, :n, :k, :h, :s, :a, :e)", p);
        // The links are replaced as a whole: going from groups 2 and 5 to 5 and 9 removes both old
        // links and inserts two. Ticks can remain while the detail flag is off, so the flag is
        // tested again before inserting.
        chart::remove_moein_links(c, kol, moein);
        if (chkTafsil.checked())
            for (auto id : groups)
                ce::exec(c, "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (:k, :m, :g)",
                         { { "k", kol }, { "m", moein }, { "g", id } });
        // Leaving the block without this call, through an exception for instance, undoes the
        // changes.
        t.commit();
    }
    ce::inform(*this, tx::moeinSaved);
    // Read before the write, stored still tells a new account from a changed one; new accounts are
    // logged here.
    if (stored.empty())
        prog.frmPass.save_log_file(std::string(tx::moeinLog1) + kol_text + tx::moeinLog2 + code + tx::moeinLog3, 0);
    load_grid();
    // For voucher entry the code is written into the row, and entry then resumes in the voucher
    // grid at column index 2.
    if (intFromSanad) {
        prog.frmSanad.write_row_code("m#", code);
        close();
        prog.frmSanad.DBGrid1.set_selected_index(2);
        prog.frmSanad.set_active_control(&prog.frmSanad.DBGrid1);
        return;
    }
    // Gets ready for the next account under the same general account. The reset empties the code
    // box, so the new code must be proposed after it.
    reset_moein();
    ret_Max_kolno();
    cmbMNo.set_focus();
    cmbMNo.select_all();
}

// Asks first, then stops if moein_use_refusal returns a text. The account and its links go in one
// transaction, so neither is left without the other.
void TfrmMoein::btnDeleteClick()
{
    const std::string kol_text = ce::trim(cmbKNo.text());
    const std::string code = ce::trim(cmbMNo.text());
    if (kol_text.empty() || code.empty()) {
        ce::warn(*this, tx::moeinNeedDel);
        return;
    }
    if (!ce::ask(*this, tx::moeinAsk)) return;
    auto& c = prog.dmHoruf.ADOConnection;
    const std::int64_t kol = ce::checked_code(kol_text, ce::int_code_max, true);
    const std::int64_t moein = ce::checked_code(code, ce::int_code_max, true);
    if (auto refusal = chart::moein_use_refusal(c, kol, moein)) {
        ce::error(*this, *refusal);
        return;
    }
    {
        db::Transaction t(c);
        ce::exec(c, "delete from \"Moein\" where \"K#\" = :k and \"M#\" = :m", { { "k", kol }, { "m", moein } });
        chart::remove_moein_links(c, kol, moein);
        t.commit();
    }
    // Can follow the delete directly, because the general account's code is still in its box;
    // reset_moein leaves it there too.
    load_grid();
    reset_moein();
    cmbMNo.set_focus();
}

// Gives all subsidiaries of the general account the groups now ticked, replacing the links they
// had. With 4 accounts and 3 ticked groups, the old links go and 4 x 3 = 12 are inserted. The
// detail flag on the form has to be ticked, but the account on screen is not itself saved.
void TfrmMoein::BitBtn1Click()
{
    if (!chkTafsil.checked()) {
        ce::warn(*this, tx::bulkNeedHave);
        return;
    }
    const std::vector<std::int64_t> groups = m_groups.ticked();
    if (groups.empty()) {
        ce::warn(*this, tx::needGroup);
        return;
    }
    auto& c = prog.dmHoruf.ADOConnection;
    bool done = false;
    try {
        // Converted inside the try, so an exception over the code also ends in the failure
        // message.
        const std::int64_t kol = ce::checked_code(cmbKNo.text(), ce::int_code_max, false);
        db::Transaction t(c);
        ce::exec(c, "delete from \"mgr\" where \"K#\" = :k", { { "k", kol } });
        for (const auto& m : ce::rows(c, "select \"M#\" from \"Moein\" where \"K#\" = :k", { { "k", kol } }))
            for (auto id : groups)
                ce::exec(c, "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (:k, :m, :g)",
                         { { "k", kol }, { "m", std::stoll(m[0]) }, { "g", id } });
        t.commit();
        // Set after the commit, so success is reported only for changes that are really stored.
        done = true;
    } catch (const std::exception&) {
        // The transaction has rolled back; the user is told in the system's words.
    }
    ce::inform(*this, done ? tx::dataSaved : tx::bulkFailed);
    // The form is cleared after a failure too, so the general account has to be chosen again
    // before another attempt.
    btnNewClick();
}

// The general and the subsidiary account, code and title in a row each, their flags and
// scope under them; then the accounts of the general account beside the groups it accepts,
// and the commands along the bottom.
void TfrmMoein::lay_out()
{
    using A = forms::Arrangement;
    // Wide enough for its three columns.
    DBGrid1.set_width(410);
    // The scope buttons, the group list with its all and none buttons, and the first and last
    // buttons sit in containers, each arranged here before the form places the containers.
    GroupBox1.set_arrangement(A::row({ rbTeydoreh, rbPayandoreh, A::stretch() }));
    GroupBox2.set_arrangement(A::column({ A::fill(clbTg), A::row({ btnTgAll, btnTgNone }) }));
    Panel1.set_arrangement(A::row({ RadioButton1, RadioButton2, A::stretch() }));
    set_arrangement(A::column({
        A::fields({ { Label1, cmbKNo }, { Label2, cmbKName }, { Label3, cmbMNo }, { Label4, cmbMName } }, 2),
        A::row({ chkTafsil, chkActive, chkExpire, GroupBox1, A::stretch() }),
        A::row({ A::column({ GroupBox2, BitBtn1 }), A::column({ A::fill(DBGrid1), Panel1 }) }),
        editor_commands::row(commands(), { btnSelect }),
    }));
}

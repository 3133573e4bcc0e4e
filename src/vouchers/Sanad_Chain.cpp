/*
 * Keeps the account chain of a voucher line in step between the grid's code cells and the name
 * boxes: k#, then m#, then up to eight detail levels. A code typed in the grid goes through
 * enter_check, a title chosen in a box through the matching Select method; both test it against
 * the chart, and the account's have flag decides whether the next level opens. The cells of the
 * current row hold the chain, and show_row_titles rebuilds the boxes from them. F3Pick and
 * F12Define open the pickers and the account editors for the column in use.
 */
#include "vouchers/Sanad_Unit.h"

#include "accounts/Chart.h"
#include "accounts/Des_Unit.h"
#include "program/Program.h"
#include "accounts/KolGrid_Unit.h"
#include "accounts/MoeinGrid_Unit.h"
#include "accounts/Riztafsil_Unit.h"
#include "accounts/TafsilGrid_Unit.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "accounts/tafsil_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/SanadTexts.h"

#include <algorithm>

namespace {

std::vector<std::string> names_of(const std::vector<chart::Account>& accounts)
{
    std::vector<std::string> out;
    for (const auto& a : accounts) out.push_back(a.name);
    return out;
}

// The first column of every row, as the name lists take it.
std::vector<std::string> first_column_of(db::Query& q)
{
    // The query is opened here, so its text and parameters must be complete before the call.
    q.open();
    std::vector<std::string> out;
    for (; !q.eof(); q.next()) out.push_back(q.field(0).as_string());
    return out;
}

}  // namespace

// ---- level columns and name boxes -----------------------------------------------------

void TfrmSanad::level_layout(int n)
{
    // No levels means no usable grid, so the window gives up. m_closing is set before close(), so
    // whatever the closing runs already finds it set.
    if (n == 0) {
        services().message_box(sanad_tx::kNoLevels, caption(), ui::MessageKind::Error, ui::Buttons::Ok);
        m_closing = true;
        close();
        return;
    }
    // A count outside 1 to 8 changes nothing: the columns stay as they were.
    if (n < 1 || n > 8) return;
    for (int level = 1; level <= 8; ++level) {
        const bool shown = level <= n;
        // The detail columns stand side by side from colT1, so level 3 is colT1 + 2. F3Pick and
        // enter_check count on the same order.
        DBGrid1.column(colT1 + level - 1).set_visible(shown);
        detail_box(level).set_visible(shown);
        detail_label(level).set_visible(shown);
    }
    // The description takes 60 for each hidden level: 210 with eight levels, 390 with five, 510
    // with three. Below three the width is left alone.
    if (n >= 3) DBGrid1.column(colDes).set_width(210 + 60 * (8 - n));
}

void TfrmSanad::show_all_tafsils()
{
    // Brings back level 2, whose column is colT1 + 1; level 1 is already shown by any layout from
    // 1 to 8.
    DBGrid1.column(colT1 + 1).set_visible(true);
    cmbT2.set_visible(true);
    lblT2.set_visible(true);
}

void TfrmSanad::init_Kcombos()
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"KName\" from \"Kol\" order by \"KName\"");
    std::vector<std::string> names = first_column_of(q);
    // The names under cmbMoein belong to one general account, so they go when that choice is
    // emptied.
    cmbKol.set_text({});
    cmbMoein.set_text({});
    cmbMoein.items().clear();
    cmbKol.items().assign(std::move(names));
}

void TfrmSanad::init_Mcombos()
{
    cmbMoein.items().clear();
    // The box's text decides whether there is a list, but the row's k# decides which one, so both
    // must be in place before the call.
    if (cmbKol.text().empty()) return;
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"MName\" from \"Moein\" where \"K#\" = :k order by \"MName\"");
    q.param("k") = chart::code_value(cell("k#"));
    cmbMoein.items().assign(first_column_of(q));
}

void TfrmSanad::init_Tafsil_Combo(const std::string& code, const std::string& level)
{
    // Anything but "2" counts as level 1. A code the chart does not know empties the box.
    const int l = level == "2" ? 2 : 1;
    auto account = chart::find_tafsil(prog.dmHoruf.ADOConnection, code, l);
    detail_box(l).set_text(account ? account->name : std::string());
}

std::vector<std::string> TfrmSanad::level_titles(int level, bool by_title)
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"TName\" from \"Tafsil\" where \"tl\" = :l");
    // Without by_title the query states no order, so callers must not count on one.
    if (by_title) q.sql().add("order by \"TName\"");
    q.param("l") = std::int64_t { level };
    return first_column_of(q);
}

std::vector<std::string> TfrmSanad::related_titles(const std::string& tafsil)
{
    return names_of(chart::riz_tafsils_of_tafsil(prog.dmHoruf.ADOConnection, tafsil));
}

std::vector<std::string> TfrmSanad::allowed_titles()
{
    return names_of(chart::tafsils_of_moein(prog.dmHoruf.ADOConnection, cell("k#"), cell("m#")));
}

// The boxes are emptied first, so no title of the former row survives where this row has no code.
// Without a k# just the description is shown.
void TfrmSanad::show_row_titles()
{
    auto& c = prog.dmHoruf.ADOConnection;
    clear_names();
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    if (k.empty()) {
        txtDes.set_text(cell("des"));
        return;
    }
    if (auto kol = chart::find_kol(c, k)) cmbKol.set_text(kol->name);
    if (auto moein = m.empty() ? std::optional<chart::Account> {} : chart::find_moein(c, k, m)) {
        cmbMoein.set_text(moein->name);
        init_Mcombos();
    }
    for (int level = 1; level <= 8; ++level) {
        const std::string t = cell(detail_field(level));
        // A stored "0" means no account at this level, the same as an empty cell.
        if (t.empty() || t == "0") continue;
        // Levels 1 and 2 draw their lists from the groups under k# and m#, so they are skipped
        // without an m#; levels 3 to 8 depend on their level number alone.
        if (level <= 2 && (k.empty() || m.empty())) continue;
        auto account = chart::find_tafsil(c, t, level);
        detail_box(level).set_text(account ? account->name : std::string());
        detail_box(level).items().assign(level == 1   ? allowed_titles()
                                         : level == 2 ? related_titles(cell("t#1"))
                                                      : level_titles(level));
    }
    txtDes.set_text(cell("des"));
}

// Choosing by title runs the checks that typing the code runs: what hung below the former
// account no longer holds, and levels 1 and 2 take only what the groups allow.
void TfrmSanad::cmbKolSelect()
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"K#\" from \"Kol\" where \"KName\" = :n");
    q.param("n") = cmbKol.text();
    q.open();
    // A title that is not in the chart leaves the row as it was.
    if (q.is_empty()) return;
    // The new k# must be in the row before init_Mcombos, which reads it from the cell to find the
    // names.
    set_cell("k#", q.field(0).as_integer());
    clear_below_kol();
    init_Mcombos();
    const std::string k = cell("k#");
    // The two account codes kept in frmMain are the ones that need cheque data; any other account
    // hides the panel and drops the due date.
    if (k == prog.frmMain.strDaryaftaniCode || k == prog.frmMain.strPardakhtaniCode) {
        pnlEDate.set_visible(true);
        txtEDate.clear();
        if (txtEDate.can_focus()) txtEDate.set_focus();
    } else {
        pnlEDate.set_visible(false);
        txtEDate.clear();
    }
}

void TfrmSanad::cmbMoeinSelect()
{
    db::Query q(prog.dmHoruf.ADOConnection);
    q.sql().add("select \"M#\", \"Have\" from \"Moein\" where \"K#\" = :k and \"MName\" = :n");
    q.param("k") = chart::code_value(cell("k#"));
    q.param("n") = cmbMoein.text();
    q.open();
    if (q.is_empty()) return;
    set_cell("m#", q.field(0).as_integer());
    open_all_details();
    empty_details_from(1);
    // Locking comes last, so an account without the has flag leaves the details closed, and one
    // with it opens level 1 alone.
    lock_all_details();
    if (q.field(1).as_string() != chart::has_yes) return;
    cmbT1.items().assign(allowed_titles());
    set_detail_open(1, true);
}

// A detail account chosen by its title: its code goes into the row and the chain below it
// opens as far as the account calls for. Of accounts sharing a title the lowest code wins.
void TfrmSanad::cmbTSelect(int level)
{
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string title = detail_box(level).text();
    std::optional<std::int64_t> code;
    // Levels 1 and 2 are searched only among the accounts the groups allow, so a title that exists
    // elsewhere in the chart is still refused. Deeper levels have no groups and are found by level
    // and title.
    if (level <= 2) {
        const auto allowed = level == 1 ? chart::tafsils_of_moein(c, cell("k#"), cell("m#"))
                                        : chart::riz_tafsils_of_tafsil(c, cell("t#1"));
        // The list's order is not relied on: with one title on codes 40, 12 and 30, code becomes
        // 40, then 12, and stays 12.
        for (const auto& account : allowed)
            if (account.name == title && (!code || account.code < *code)) code = account.code;
    } else {
        db::Query q(c);
        q.sql().add("select \"T#\" from \"Tafsil\" where \"tl\" = :l and \"TName\" = :n order by \"T#\"");
        q.param("l") = std::int64_t { level };
        q.param("n") = title;
        q.open();
        if (!q.is_empty()) code = q.field(0).as_integer();
    }
    if (!code) {
        // Not an account this row may take: refused as a typed code is.
        detail_box(level).set_text({});
        clear_cell(detail_field(level));
        return;
    }
    set_cell(detail_field(level), *code);
    if (level == 8) {
        go_column(colDes);
        return;
    }
    // Read again by code, because the have flag is needed to decide whether the chain goes on.
    const auto account = chart::find_tafsil(c, std::to_string(*code), level);
    // Choosing at level 7 leaves the last box's title as it is.
    for (int l = level + 1; l <= (level == 7 ? 7 : 8); ++l) detail_box(l).set_text({});
    // The two upper boxes keep the focus; deeper ones hand it on to the grid.
    const bool moves_on = level >= 3;
    if (account && account->have == chart::has_yes) {
        detail_box(level + 1).items().assign(level == 1 ? related_titles(cell("t#1")) : level_titles(level + 1));
        set_detail_open(level + 1, true);
        if (moves_on) go_detail_or_des(level + 1);
    } else {
        // The chain ends here, so the levels further down are closed too and not just the next
        // one.
        for (int l = level + 1; l <= 8; ++l) set_detail_open(l, false);
        if (moves_on) go_column(colDes);
    }
}

// Empties what hung below the general account and leaves k# itself alone. The details are opened,
// emptied and then locked, so the caller finds them closed.
void TfrmSanad::clear_below_kol()
{
    open_all_details();
    if (!cell("m#").empty()) clear_cell("m#");
    empty_details_from(1);
    lock_all_details();
    cmbMoein.set_text({});
}

// Enter in a code column: the code is tested against the chart, its title shown, and the
// walk goes as deep as the has flags call for.
void TfrmSanad::enter_check(int col)
{
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    if (col == colKol) {
        // A line gets its number when a general account is first entered in it, before the code is
        // even tested.
        if (cell("rno").empty()) set_next_rno();
        if (auto kol = chart::find_kol(c, k)) {
            cmbKol.set_text(kol->name);
            cmbMoein.items().clear();
            init_Mcombos();
            go_column(colMoein);
        } else {
            clear_cell("k#");
            go_column(colKol);
        }
        // Read again, since an unknown code has just been cleared: a refused code thus cannot open
        // the cheque panel.
        const std::string now = cell("k#");
        if (!now.empty() && (now == prog.frmMain.strDaryaftaniCode || now == prog.frmMain.strPardakhtaniCode)) {
            pnlEDate.set_visible(true);
            txtCHNo.clear();
            txtEDate.clear();
            // Overrides the move to colMoein above: for a cheque account its number comes first.
            if (txtCHNo.can_focus()) txtCHNo.set_focus();
        } else {
            pnlEDate.set_visible(false);
            txtCHNo.clear();
            txtEDate.clear();
        }
        // Runs on every Enter in this column, even when the code is unchanged or refused, so m#
        // and the details have to be entered again afterwards.
        clear_below_kol();
        return;
    }
    if (col == colMoein) {
        cmbMoein.set_text({});
        auto moein = chart::find_moein(c, k, m);
        // A refused code is cleared and the cursor stays in the column, so the walk cannot go on
        // past a gap.
        if (!moein) {
            clear_cell("m#");
            go_column(colMoein);
            return;
        }
        cmbMoein.set_text(moein->name);
        init_Mcombos();
        if (moein->have == chart::has_yes) {
            set_detail_open(1, true);
            cmbT1.set_text({});
            cmbT1.items().assign(allowed_titles());
            go_detail_or_des(1);
        } else {
            lock_all_details();
            go_column(colDes);
        }
        return;
    }
    // Turns the column back into a level: colT1 + 4 is level 5. Columns outside the eight details
    // are left without a check.
    const int level = col - colT1 + 1;
    if (level < 1 || level > 8) return;
    const std::string code = cell(detail_field(level));
    if (level < 8) {
        // A new code makes everything below it void: for level 3, levels 4 to 8 are opened and
        // emptied, and the has flag then decides which of them stay open.
        for (int l = level + 1; l <= 8; ++l) set_detail_open(l, true);
        empty_details_from(level + 1);
    }
    auto account = chart::find_tafsil(c, code, level);
    // For level 1 a "0" is refused even if the chart holds such an account.
    if (!account || (level == 1 && code == "0")) {
        clear_cell(detail_field(level));
        go_column(col);
        return;
    }
    detail_box(level).set_text(account->name);
    if (level == 8) {
        go_column(colDes);
        return;
    }
    if (account->have != chart::has_yes) {
        for (int l = level + 1; l <= 8; ++l) set_detail_open(l, false);
        go_column(colDes);
    } else {
        detail_box(level + 1).items().assign(level == 1 ? related_titles(code) : level_titles(level + 1));
        set_detail_open(level + 1, true);
        go_detail_or_des(level + 1);
    }
    // The code exists in the chart, but it must also belong to the row's group. Passing it as the
    // last argument narrows the group to that code, so an empty result means it is not allowed,
    // and both code and title are taken back.
    if (level == 1) {
        if (chart::tafsils_of_moein(c, k, m, code).empty()) {
            cmbT1.set_text({});
            clear_cell("t#1");
            // With no related accounts there is nothing to choose at level 2, so the cursor goes
            // to the description whatever the has flag said.
            go_column(colT1);
        } else if (chart::riz_tafsils_of_tafsil(c, code).empty()) {
            go_column(colDes);
        } else {
            cmbT2.items().assign(related_titles(code));
        }
    } else if (level == 2) {
        // The same membership test one level down, against the account in t#1.
        if (chart::riz_tafsils_of_tafsil(c, cell("t#1"), code).empty()) {
            cmbT2.set_text({});
            clear_cell("t#2");
            go_column(col);
        }
    }
}

// ---- pickers and editors ----------------------------------------------------------------

void TfrmSanad::F3Pick()
{
    // Drops the line number F12Define may have kept, as a picker is not a definition.
    m_define_rno.reset();
    auto warn = [&](const char* text, int focus) {
        services().message_box(text, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
        go_column(focus);
    };
    // With the focus in a name box F3 unfolds its list; the pickers below serve the grid columns.
    if (active_control() == &cmbKol) { cmbKol.drop_down(); return; }
    if (active_control() == &cmbMoein) { cmbMoein.drop_down(); return; }
    const std::string k = cell("k#");
    const std::string m = cell("m#");
    const std::string t1 = cell("t#1");
    auto& c = prog.dmHoruf.ADOConnection;
    switch (column()) {
    case colKol:
        prog.frmKolGrid.intFormKind = 0;
        prog.frmKolGrid.show_modal();
        break;
    case colMoein:
        if (k.empty()) return warn(sanad_tx::kPickKol, colKol);
        prog.frmMoeinGrid.intFormKind = 0;
        prog.frmMoeinGrid.show_modal();
        break;
    case colT1:
        // The tests run from the most missing to the least: with k# filled and m# empty the first
        // fails, the second warns and moves to colMoein.
        if (k.empty() && m.empty()) return warn(sanad_tx::kPickKolMoein, colKol);
        if (m.empty()) return warn(sanad_tx::kPickMoein, colMoein);
        if (!chart::tafsils_of_moein(c, k, m).empty()) {
            prog.frmTafsilGrid.intFormKind = 0;
            // The form serves more than one level, so the level has to be set before it is shown.
            prog.frmTafsilGrid.intTLevel = 1;
            prog.frmTafsilGrid.show_modal();
        } else {
            warn(sanad_tx::kNoTafsil, colDes);
        }
        break;
    case colT1 + 1:
        if (k.empty() && m.empty() && t1.empty()) return warn(sanad_tx::kPickKolMoeinTafsil, colKol);
        if (m.empty() && t1.empty()) return warn(sanad_tx::kPickMoeinTafsil, colMoein);
        if (t1.empty()) return warn(sanad_tx::kPickTafsil, colT1);
        if (!chart::riz_tafsils_of_tafsil(c, t1).empty()) {
            prog.frmRiztafsil.intFormKind = 0;
            prog.frmRiztafsil.show_modal();
        } else {
            warn(sanad_tx::kNoRizTafsil, colDes);
        }
        break;
    default:
        // Levels 3 to 8 have no picker window: their box is refilled with the titles of that
        // level, 3 for colT1 + 2 up to 8 for colT1 + 7, and unfolded.
        if (column() >= colT1 + 2 && column() <= colT1 + 7) {
            const int level = column() - colT1 + 1;
            detail_box(level).items().assign(level_titles(level));
            if (detail_box(level).can_focus()) detail_box(level).set_focus();
            detail_box(level).drop_down();
        }
        break;
    }
}

void TfrmSanad::F12Define()
{
    // The focus in a name box outranks the grid's column, since the grid may still stand
    // elsewhere.
    int col = column();
    if (active_control() == &cmbKol) col = colKol;
    else if (active_control() == &cmbMoein) col = colMoein;
    // A description kept for the account is not written back into the line.
    if (col == colDes) {
        m_define_rno.reset();
        TfrmDes& des = prog.frmDes;
        des.show();
        des.txtKNo.set_text(cell("k#"));
        des.init_boxes_from_kno_or_kname(false);
        des.txtMNo.set_text(cell("m#"));
        // Written after init_boxes_from_kno_or_kname, so the titles seen in the voucher are the
        // ones that stay.
        des.cmbKName.set_text(cmbKol.text());
        des.cmbMName.set_text(cmbMoein.text());
        des.memDes.set_focus();
        return;
    }
    // Remembers which line asked for the definition by its number; F3Pick and the description
    // branch above reset it.
    m_define_rno = cell("rno");
    switch (col) {
    case colKol:
        // Set before show_modal, which returns only once the window is closed.
        prog.frmKol.intFromSanad = true;
        prog.frmKol.show_modal();
        break;
    case colMoein:
        prog.frmMoein.intFromSanad = true;
        prog.frmMoein.cmbKNo.set_text(cell("k#"));
        prog.frmMoein.cmbKName.set_text(cmbKol.text());
        prog.frmMoein.cmbMNo.set_enabled(true);
        prog.frmMoein.cmbMName.set_enabled(true);
        // An empty k# is passed as "0", so the conversion is never given an empty string.
        prog.frmMoein.cmbMNo.set_text(
            std::to_string(chart::ret_Max_kolno(prog.dmHoruf.ADOConnection, db::to_int64(cell("k#").empty() ? "0" : cell("k#")))));
        prog.frmMoein.show();
        break;
    case colT1:
    case colT1 + 1:
        // One window defines both levels, so the number and its caption must be set together.
        // Deeper columns fall to the default and open nothing.
        prog.frmTafsil.intTLevel = col == colT1 ? 1 : 2;
        prog.frmTafsil.lblLevel.set_caption(col == colT1 ? "1" : "2");
        prog.frmTafsil.intFromSanad = true;
        prog.frmTafsil.show_modal();
        break;
    default: break;
    }
}

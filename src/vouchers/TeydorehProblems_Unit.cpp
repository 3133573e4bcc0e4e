/*
 * Finds the current year's balances that run against the nature of their general account, lets the
 * user choose a new account for each, and posts one voucher that moves them. FormShow fills
 * StringGrid1 from against_nature; a key press opens the picker for the current column, and its
 * choice is read from this window's strKol, strMoein and similar fields. StringGrid2 runs
 * parallel, row for row, and keeps names for the hints. btnTadilClick checks the codes, date and
 * description before post writes lines and header in one transaction.
 */
#include "vouchers/TeydorehProblems_Unit.h"

#include "accounts/Chart.h"
#include "platform/forms/display_format.h"
#include "program/Program.h"
#include "accounts/KolGrid_Unit.h"
#include "accounts/MoeinGrid_Unit.h"
#include "accounts/Riztafsil_Unit.h"
#include "accounts/TafsilGrid_Unit.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "session/ShamsiDate.h"
#include "vouchers/VoucherNumbers.h"
#include "vouchers/YearEnd.h"
#include "vouchers/YearEndForms.h"
#include "vouchers/YearEndTexts.h"

namespace tx = yearend_texts;

namespace {

// The numeric order matters. Old codes are columns 0 to 3 and new codes 4 to 7, so adding cNewKol
// to an old column gives its new counterpart, as cMoein 1 + 4 = cNewMoein 5. same_as_old,
// clear_new and post count on this, and the titles, widths and report aliases are listed in the
// same order.
enum Col { cKol, cMoein, cTafsil, cRiz, cNewKol, cNewMoein, cNewTafsil, cNewRiz, cMande, cSide };
constexpr int kCols = 10;

}  // namespace

TfrmTeydorehProblems::TfrmTeydorehProblems(Program& prog)
    : forms::Form(prog.services, "frmTeydorehProblems")
    , ADOQuery1(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::adj_title);
    const char* titles[] = { tx::col_kol, tx::col_moein, tx::col_tafsil, tx::col_riz, tx::col_new_kol,
                             tx::col_new_moein, tx::col_new_tafsil, tx::col_new_riz, tx::col_balance, tx::col_side };
    const int widths[] = { 80, 80, 80, 80, 80, 100, 100, 105, 115, 64 };
    for (auto* grid : { &StringGrid1, &StringGrid2 }) {
        grid->set_col_count(kCols);
        grid->set_fixed_rows(1);
        grid->set_row_count(2);
        for (int col = 0; col < kCols; ++col) {
            grid->set_cell(col, 0, titles[col]);
            grid->set_col_width(col, widths[col]);
        }
    }
    StringGrid2.set_visible(false);
    GroupBox1.set_caption(tx::adj_group);
    lblDes.set_caption("شرح سند");
    lblDate.set_caption("تاریخ سند");
    mskDate.set_edit_mask("!99/99/00;1;_");
    btnTadil.set_caption(tx::adj_post);
    btnPrint.set_caption(tx::print);
    btnExit.set_caption(tx::exit);
    btnExit.set_cancel(true);
    wire_events();
    lay_out();
}

void TfrmTeydorehProblems::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::column({
        A::fields({ { lblDate, mskDate }, { lblDes, txtDes } }),
        A::buttons({ btnTadil }),
    }));
    set_arrangement(A::column({ A::fill(StringGrid1), GroupBox1, A::buttons({ btnPrint, btnExit }) }));
}

void TfrmTeydorehProblems::wire_events()
{
    on_show = [this] { FormShow(); };
    StringGrid1.on_key_press = [this](forms::KeyPressEvent& e) { StringGrid1KeyPress(e); };
    // The cell under the mouse is the current one once the click lands.
    StringGrid1.on_click = [this] { StringGrid1MouseDown(); };
    mskDate.on_key_press = [this](forms::KeyPressEvent& e) { mskDateKeyPress(e); };
    txtDes.on_key_press = [this](forms::KeyPressEvent& e) { txtDesKeyPress(e); };
    btnTadil.on_click = [this] { btnTadilClick(); };
    btnPrint.on_click = [this] { btnPrintClick(); };
    btnExit.on_click = [this] { close(); };
}

// ---- the list ---------------------------------------------------------------------------

std::int64_t TfrmTeydorehProblems::Ret_Gardesh_Hesab(const std::string& kol, const std::string& moein,
                                                     const std::string& riz, const std::string& tafsil)
{
    // Saved vouchers only: lines still being typed are no balance yet.
    adoqTemp.close();
    adoqTemp.sql().clear();
    // A sum over no rows is null, and coalesce turns it into 0, so an account without lines has a
    // zero balance. Debit minus credit makes a debit balance positive: 300 debit and 500 credit
    // give -200.
    adoqTemp.sql().add("select coalesce(sum(b.\"bed\"), 0) - coalesce(sum(b.\"bes\"), 0)");
    adoqTemp.sql().add("from \"bs\" b join \"hs\" h on h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\"");
    adoqTemp.sql().add("where b.\"syear\" = :y and b.\"k#\" = :k and b.\"m#\" = :m and b.\"t#1\" = :t1 and b.\"t#2\" = :t2");
    adoqTemp.param("y") = prog.frmMain.strCurrentYear;
    adoqTemp.param("k") = chart::code_value(kol);
    adoqTemp.param("m") = chart::code_value(moein);
    adoqTemp.param("t1") = chart::code_value(tafsil);
    adoqTemp.param("t2") = chart::code_value(riz);
    adoqTemp.open();
    const std::int64_t balance = adoqTemp.field(0).as_integer();
    adoqTemp.close();
    return balance;
}

// Works in two passes: the first query collects each account once, then every candidate is checked
// for its nature and its balance. An account whose balance is zero, or lies on the side its nature
// expects, is dropped. The amount returned is positive, and side tells which way it runs.
std::vector<TfrmTeydorehProblems::AgainstNature> TfrmTeydorehProblems::against_nature(bool during_period_only)
{
    // The accounts of the year's vouchers that are complete, year and number matched.
    ADOQuery1.close();
    ADOQuery1.sql().clear();
    ADOQuery1.sql().add("select b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\"");
    ADOQuery1.sql().add("from \"bs\" b join \"hs\" h on h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\"");
    ADOQuery1.sql().add("  join \"Moein\" m on m.\"K#\" = b.\"k#\" and m.\"M#\" = b.\"m#\" join \"Kol\" k on k.\"K#\" = b.\"k#\"");
    // A null flag would make the comparison unknown and drop the voucher's lines, so it is
    // replaced by text first.
    ADOQuery1.sql().add("where b.\"syear\" = :y and coalesce(h.\"ufix\", '') <> :yes");
    // The full list takes accounts whose mah is not 0; the during-period list leaves this
    // condition out and asks Both_Bed_Bes_Teydoreh about each account below.
    if (!during_period_only) ADOQuery1.sql().add("  and k.\"mah\" <> 0");
    ADOQuery1.sql().add("group by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\" order by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\"");
    ADOQuery1.param("y") = prog.frmMain.strCurrentYear;
    ADOQuery1.param("yes") = std::string(tx::yes_flag);
    ADOQuery1.open();
    std::vector<AgainstNature> candidates;
    for (ADOQuery1.first(); !ADOQuery1.eof(); ADOQuery1.next())
        candidates.push_back({ ADOQuery1.field(0).as_string(), ADOQuery1.field(1).as_string(),
                               ADOQuery1.field(2).as_string(), ADOQuery1.field(3).as_string() });
    ADOQuery1.close();
    std::vector<AgainstNature> out;
    for (auto& c : candidates) {
        if (during_period_only && !prog.frmSanad.Both_Bed_Bes_Teydoreh(c.kol, c.moein)) continue;
        const std::string mah = prog.frmSanad.check_Kol_Mah(c.kol);
        // Ret_Gardesh_Hesab takes riz before tafsil, the reverse of their order in AgainstNature.
        // All four are strings, so a swap would still compile.
        const std::int64_t balance = Ret_Gardesh_Hesab(c.kol, c.moein, c.riz, c.tafsil);
        // Code 1 marks an account expected to carry a debit balance, 2 a credit one. With mah 1
        // and a balance of -200 the entry becomes 200 on the credit side; with mah 2 and a balance
        // of 200 it becomes 200 on the debit side.
        if (mah == "1" && balance < 0) {
            c.amount = -balance;
            c.side = tx::credit;
        } else if (mah == "2" && balance > 0) {
            c.amount = balance;
            c.side = tx::debit;
        } else {
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::string TfrmTeydorehProblems::Hundreds_Comma(const std::string& digits)
{
    // std::stoll throws on empty text, so an empty string goes back unchanged. Other text must
    // begin with a number that fits 64 bits.
    if (digits.empty()) return digits;
    return forms::group_digits(std::stoll(digits));
}

void TfrmTeydorehProblems::init_Tafsil(const std::string& code, int level)
{
    const auto account = chart::find_tafsil(prog.dmHoruf.ADOConnection, code, level);
    Tr = account ? account->name : std::string();
}

void TfrmTeydorehProblems::FormShow()
{
    const auto list = against_nature(false);
    for (auto* grid : { &StringGrid1, &StringGrid2 }) {
        grid->set_row_count(static_cast<int>(list.size()) + 1);
        grid->clear_rows();
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const auto& a = list[i];
        StringGrid1.set_cell(cKol, row, a.kol);
        StringGrid1.set_cell(cMoein, row, a.moein);
        StringGrid1.set_cell(cTafsil, row, a.tafsil);
        StringGrid1.set_cell(cRiz, row, a.riz);
        // The amount is stored as plain digits because post reads it back with std::stoll, which
        // stops at a comma: 1,234 would come back as 1.
        StringGrid1.set_cell(cMande, row, std::to_string(a.amount));
        StringGrid1.set_cell(cSide, row, a.side);
    }
    txtDes.clear();
    // btnTadilClick disables the button after posting, so it has to be enabled again here. The
    // group as a whole is disabled when there is nothing to move.
    btnTadil.set_enabled(true);
    GroupBox1.set_enabled(!list.empty());
    if (!list.empty()) {
        StringGrid1.select_cell(cNewKol, 1);
        set_active_control(&StringGrid1);
    }
}

void TfrmTeydorehProblems::StringGrid1MouseDown()
{
    auto& sz = prog.frmSoodZiyan;
    const int row = StringGrid1.row();
    const int col = StringGrid1.col();
    const std::string code = StringGrid1.cell(col, row);
    switch (col) {
    case cKol: sz.init_Kol(code); StringGrid1.set_hint(sz.strKol); break;
    case cMoein: sz.init_Moein(StringGrid1.cell(cKol, row), code); StringGrid1.set_hint(sz.strMoein); break;
    case cTafsil: sz.init_Tafsil(code, 1); StringGrid1.set_hint(sz.strTafsil); break;
    case cRiz: sz.init_Tafsil(code, 2); StringGrid1.set_hint(sz.strTafsil); break;
    case cNewKol:
    case cNewMoein: StringGrid1.set_hint(StringGrid2.cell(col, row)); break;
    case cNewTafsil:
    case cNewRiz:
        // choose_moein and choose_riz can fill in these codes without storing a name, so the name
        // is looked up from the code at each click and then kept in StringGrid2.
        init_Tafsil(code, col == cNewTafsil ? 1 : 2);
        StringGrid2.set_cell(col, row, Tr);
        StringGrid1.set_hint(Tr);
        break;
    default: StringGrid1.set_hint(""); break;
    }
}

// ---- choosing the new codes ---------------------------------------------------------------

void TfrmTeydorehProblems::StringGrid1KeyPress(forms::KeyPressEvent& e)
{
    // The grid takes no typed text: a key in a new-code column opens that column's picker.
    const std::string ch = e.ch;
    // The character is copied before the event is cleared, because Escape must still be told apart
    // from the keys that open a picker.
    e.clear();
    if (ch == "\x1b") return;
    const int row = StringGrid1.row();
    switch (StringGrid1.col()) {
    case cNewKol: choose_kol(row); break;
    case cNewMoein: choose_moein(row); break;
    case cNewTafsil: choose_tafsil(row); break;
    case cNewRiz: choose_riz(row); break;
    default: break;
    }
}

void TfrmTeydorehProblems::warn(const std::string& text)
{
    services().message_box(text, caption(), ui::MessageKind::Warning, ui::Buttons::Ok);
}

bool TfrmTeydorehProblems::lacks_before(int row, int col, const std::vector<const char*>& warnings)
{
    for (int before = cNewKol; before < col; ++before) {
        if (!StringGrid1.cell(before, row).empty()) continue;
        // The warnings run parallel to the columns from cNewKol on, so a caller must pass one text
        // for each column before col: one for cNewMoein, two for cNewTafsil, three for cNewRiz.
        warn(warnings[static_cast<std::size_t>(before - cNewKol)]);
        StringGrid1.select_cell(before, row);
        return true;
    }
    return false;
}

void TfrmTeydorehProblems::choose_kol(int row)
{
    auto& picker = prog.frmKolGrid;
    picker.intFormKind = 2;
    picker.show_modal();
    // A true boll after the dialog means no choice was taken. The new code is then emptied, and
    // btnTadilClick will not post while a new-code cell is empty.
    if (picker.boll) {
        StringGrid1.set_cell(cNewKol, row, "");
        return;
    }
    StringGrid1.set_cell(cNewKol, row, strKol);
    StringGrid2.set_cell(cNewKol, row, strKolName);
    StringGrid1.select_cell(cNewMoein, row);
}

void TfrmTeydorehProblems::choose_moein(int row)
{
    if (lacks_before(row, cNewMoein, { tx::moein_needs_kol })) return;
    strKol = StringGrid1.cell(cNewKol, row);
    auto& picker = prog.frmMoeinGrid;
    picker.init_cmbMname(strKol);
    // The picker has been loaded for the chosen general account; a resultm of 0 means there is
    // nothing to choose, so the dialog is not opened and the user goes back to the general code.
    if (picker.resultm == 0) {
        warn(tx::kol_has_no_moein);
        StringGrid1.select_cell(cNewKol, row);
        return;
    }
    picker.intFormKind = 2;
    picker.show_modal();
    if (picker.boll) {
        StringGrid1.set_cell(cNewMoein, row, "");
        return;
    }
    StringGrid1.set_cell(cNewMoein, row, strMoein);
    StringGrid2.set_cell(cNewMoein, row, strMoeinName);
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string old_tafsil = StringGrid1.cell(cTafsil, row);
    // With no detail accounts under the new subsidiary account, both detail codes become 0 and the
    // row is complete. If there are some, an old code of 17 is carried over when it is among them;
    // when it is not, or is 0, the user goes on to choose one.
    if (!chart::tafsils_of_moein(c, strKol, strMoein).empty()) {
        // The old detail account goes along when the new subsidiary account accepts it.
        if (old_tafsil == "0" || chart::tafsils_of_moein(c, strKol, strMoein, old_tafsil).empty()) {
            StringGrid1.select_cell(cNewTafsil, row);
            return;
        }
        StringGrid1.set_cell(cNewTafsil, row, old_tafsil);
        const bool has_riz = !chart::riz_tafsils_of_tafsil(c, old_tafsil).empty();
        StringGrid1.set_cell(cNewRiz, row, has_riz ? StringGrid1.cell(cRiz, row) : "0");
    } else {
        StringGrid1.set_cell(cNewTafsil, row, "0");
        StringGrid1.set_cell(cNewRiz, row, "0");
    }
    // Reached only when all four new codes are filled in, so the row can be compared with its old
    // codes.
    if (!same_as_old(row)) move_on(row);
}

void TfrmTeydorehProblems::choose_tafsil(int row)
{
    if (lacks_before(row, cNewTafsil, { tx::tafsil_needs_kol, tx::tafsil_needs_moein })) return;
    strKol = StringGrid1.cell(cNewKol, row);
    strMoein = StringGrid1.cell(cNewMoein, row);
    auto& picker = prog.frmTafsilGrid;
    picker.intFormKind = 2;
    picker.show_modal();
    if (picker.boll) {
        StringGrid1.set_cell(cNewTafsil, row, "");
        return;
    }
    StringGrid1.set_cell(cNewTafsil, row, strTafsil);
    StringGrid2.set_cell(cNewTafsil, row, strTafsilName);
    StringGrid1.select_cell(cNewRiz, row);
}

void TfrmTeydorehProblems::choose_riz(int row)
{
    if (lacks_before(row, cNewRiz, { tx::riz_needs_kol, tx::riz_needs_moein, tx::riz_needs_tafsil })) return;
    strTafsil = StringGrid1.cell(cNewTafsil, row);
    auto& picker = prog.frmRiztafsil;
    picker.init_adoqRiztafsil(strTafsil);
    if (picker.resultr == 0) {
        warn(tx::tafsil_has_no_riz);
        StringGrid1.set_cell(cNewRiz, row, "0");
        return;
    }
    picker.intFormKind = 2;
    picker.show_modal();
    if (picker.boll) {
        StringGrid1.set_cell(cNewRiz, row, "");
        return;
    }
    StringGrid1.set_cell(cNewRiz, row, strRizTafsil);
    StringGrid2.set_cell(cNewRiz, row, strRizTafsilName);
    if (!same_as_old(row)) move_on(row);
}

void TfrmTeydorehProblems::clear_new(int row)
{
    for (int col = cNewKol; col <= cNewRiz; ++col) {
        StringGrid1.set_cell(col, row, "");
        StringGrid2.set_cell(col, row, "");
    }
}

bool TfrmTeydorehProblems::same_as_old(int row)
{
    // One difference is enough: 11, 2, 17, 0 against 11, 2, 18, 0 passes, and only four equal
    // codes clear the row. The cells are compared as text.
    for (int col = cKol; col <= cRiz; ++col)
        if (StringGrid1.cell(col, row) != StringGrid1.cell(col + cNewKol, row)) return false;
    warn(tx::same_as_old);
    clear_new(row);
    StringGrid1.select_cell(cNewKol, row);
    return true;
}

void TfrmTeydorehProblems::move_on(int row)
{
    if (row + 1 < StringGrid1.row_count()) StringGrid1.select_cell(cNewKol, row + 1);
    else if (mskDate.can_focus()) mskDate.set_focus();
}

// ---- posting and printing ------------------------------------------------------------------

void TfrmTeydorehProblems::mskDateKeyPress(forms::KeyPressEvent& e)
{
    posting_date_key(*this, mskDate, txtDes, e);
}

void TfrmTeydorehProblems::txtDesKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtDes.text().empty()) return;
    e.clear();
    btnTadil.click();
}

void TfrmTeydorehProblems::btnTadilClick()
{
    const int last = StringGrid1.row_count() - 1;
    // Each new code must be filled in, since post converts it with std::stoll, which throws on
    // empty text. The first gap, row by row, is named and selected, and ends the attempt.
    for (int row = 1; row <= last; ++row)
        for (int col = cNewKol; col <= cNewRiz; ++col) {
            if (!StringGrid1.cell(col, row).empty()) continue;
            services().message_box(std::string(tx::row_word) + " \" " + std::to_string(row) + " \" " + tx::and_column
                                       + "\" '" + StringGrid1.cell(col, 0) + "' \"" + tx::is_empty,
                                   caption(), ui::MessageKind::Information, ui::Buttons::Ok);
            StringGrid1.select_cell(col, row);
            if (StringGrid1.can_focus()) StringGrid1.set_focus();
            return;
        }
    if (mskDate.is_blank() || txtDes.text().empty()) {
        services().message_box(mskDate.is_blank() ? tx::date_required : tx::des_required, caption(),
                               ui::MessageKind::Information, ui::Buttons::Ok);
        return;
    }
    // choose_riz leaves a row unchecked when it fills in 0 itself, and a code can be changed after
    // its row was checked, so all rows are compared again before the question.
    for (int row = 1; row <= last; ++row)
        if (same_as_old(row)) return;
    if (services().message_box(tx::adj_question, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNoCancel)
        != ui::ModalResult::Yes)
        return;
    post();
    services().message_box(tx::adj_done, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    // The grid still holds the balances just moved, so another click would post them a second
    // time. The button stays disabled until FormShow runs again.
    btnTadil.set_enabled(false);
    btnExit.set_focus();
}

void TfrmTeydorehProblems::post()
{
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string year = prog.frmMain.strCurrentYear;
    // The number is drawn with the voucher written under it; a failure leaves no half voucher.
    db::Transaction t(c);
    const std::int64_t sno = vouchers::next_saved_number(c, year);
    vouchers::move_key_off(c, year, sno);
    strMaxSanad = std::to_string(sno);
    std::int64_t rno = 0;
    for (int row = 1; row < StringGrid1.row_count(); ++row) {
        auto account = [&](int first) {
            return yearend::Line { std::stoll(StringGrid1.cell(first, row)), std::stoll(StringGrid1.cell(first + 1, row)),
                                   std::stoll(StringGrid1.cell(first + 2, row)), std::stoll(StringGrid1.cell(first + 3, row)) };
        };
        const std::int64_t amount = std::stoll(StringGrid1.cell(cMande, row));
        // A credit balance on a debit account is debited away and credited to the new one.
        const bool credit = StringGrid1.cell(cSide, row) == tx::credit;
        yearend::Line debited = credit ? account(cKol) : account(cNewKol);
        yearend::Line credited = credit ? account(cNewKol) : account(cKol);
        debited.bed = amount;
        credited.bes = amount;
        yearend::insert_line(c, year, sno, ++rno, debited, txtDes.text(), mskDate.text());
        yearend::insert_line(c, year, sno, ++rno, credited, txtDes.text(), mskDate.text());
    }
    yearend::insert_header(c, { sno, mskDate.text(), 6, "", txtDes.text(), year, "", tx::yes_flag, "",
                                vouchers::next_atf_number(c, year) });
    t.commit();
}

void TfrmTeydorehProblems::btnPrintClick()
{
    // The grid as it stands, new codes included, as the rows of the report.
    static const char* aliases[] = { "k", "m", "t1", "t2", "nk", "nm", "nt1", "nt2", "mande", "side" };
    db::Query& q = prog.frmReport.adoqTemp;
    q.close();
    q.sql().clear();
    const int rows = StringGrid1.row_count() - 1;
    // The VALUES list is given no column names, so the query relies on the names column1 to
    // column10 and renames them to the aliases.
    std::string select = "select ";
    for (int col = 0; col < kCols; ++col)
        select += std::string(col ? ", " : "") + "v.\"column" + std::to_string(col + 1) + "\" as \"" + aliases[col] + "\"";
    std::string values;
    for (int row = 1; row <= rows; ++row) {
        values += row > 1 ? ", (" : "(";
        // Cell contents go in as parameters, not as SQL text. The cell in row 2, column 3 is c2_3,
        // and the same names are rebuilt below when the values are bound.
        for (int col = 0; col < kCols; ++col)
            values += std::string(col ? ", " : "") + "cast(:c" + std::to_string(row) + "_" + std::to_string(col) + " as varchar(150))";
        values += ")";
    }
    // An empty list still prints its title row: one blank row, filtered away.
    const bool none = values.empty();
    // The blank row needs ten values, one for each of the kCols columns, or the select would name
    // columns that do not exist.
    if (none) values = "('', '', '', '', '', '', '', '', '', '')";
    q.sql().add(select + " from (values " + values + ") v" + (none ? " where 1 = 0" : ""));
    for (int row = 1; row <= rows; ++row)
        for (int col = 0; col < kCols; ++col)
            q.param("c" + std::to_string(row) + "_" + std::to_string(col)) = StringGrid1.cell(col, row);
    q.open();
    prog.frmReport.run_report({ "teydoreh",
                                { { "title", tx::adj_title },
                                  { "repDate", MiladyToShamsi(date_value(services().now())) } },
                                false, true, nullptr, {} });
}

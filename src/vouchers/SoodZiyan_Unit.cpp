/*
 * Lists the current year's non-zero account balances in a grid and posts one voucher that moves
 * them all to a single closing account. FormShow fills the grid and resets the entry boxes, the
 * account pickers supply the four closing codes, and btnTadilClick checks, confirms and calls
 * post. The grid is the working data as well as the display: post reads codes and amounts back
 * from its cells and does not query the balances again. The column order in Col therefore ties
 * together the titles, the filling, the hints and the posting.
 */
#include "vouchers/SoodZiyan_Unit.h"

#include "accounts/Chart.h"
#include "program/Program.h"
#include "accounts/KolGrid_Unit.h"
#include "accounts/MoeinGrid_Unit.h"
#include "accounts/Riztafsil_Unit.h"
#include "accounts/TafsilGrid_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/VoucherNumbers.h"
#include "vouchers/YearEnd.h"
#include "vouchers/YearEndForms.h"
#include "vouchers/YearEndTexts.h"

namespace tx = yearend_texts;

namespace {

// Grid columns from left to right. cKol to cRiz must stay consecutive and in the order of the
// query's first four fields, because FormShow copies field col - cKol into column col.
enum Col { cRow, cKol, cMoein, cTafsil, cRiz, cBed, cBes };

}  // namespace

TfrmSoodZiyan::TfrmSoodZiyan(Program& prog)
    : forms::Form(prog.services, "frmSoodZiyan")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::pl_title);
    StringGrid1.set_col_count(7);
    StringGrid1.set_fixed_rows(1);
    StringGrid1.set_row_count(2);
    // These follow the order of Col; a column added there needs a title here and a higher column
    // count.
    const char* titles[] = { tx::col_row, tx::col_kol, tx::col_moein, tx::col_tafsil, tx::col_riz, tx::debit, tx::credit };
    for (int col = 0; col < 7; ++col) {
        StringGrid1.set_cell(col, 0, titles[col]);
        StringGrid1.set_col_width(col, col == 0 ? 40 : 100);
    }
    GroupBox1.set_caption(tx::pl_group);
    lblDes.set_caption("شرح سند");
    lblDate.set_caption("تاریخ سند");
    mskDate.set_edit_mask("!99/99/00;1;_");
    btnTadil.set_caption(tx::pl_post);
    btnExit.set_caption(tx::exit);
    btnExit.set_cancel(true);
    wire_events();
    lay_out();
}

// The closing account's codes from the general account on the right down to the sub-detail.
void TfrmSoodZiyan::lay_out()
{
    using A = forms::Arrangement;
    lblKol.set_caption(tx::closing_codes);
    GroupBox1.set_arrangement(A::column({
        A::fields({ { lblDate, mskDate }, { lblDes, txtDes },
                    { lblKol, A::row({ txtKol, txtMoein, txtTafsil, txtRizTafsil }) } }),
        A::buttons({ btnTadil }),
    }));
    set_arrangement(A::column({ A::fill(StringGrid1), GroupBox1, A::buttons({ btnExit }) }));
}

void TfrmSoodZiyan::wire_events()
{
    on_show = [this] { FormShow(); };
    btnTadil.on_click = [this] { btnTadilClick(); };
    btnExit.on_click = [this] { close(); };
    mskDate.on_key_press = [this](forms::KeyPressEvent& e) { mskDateKeyPress(e); };
    txtDes.on_key_press = [this](forms::KeyPressEvent& e) { txtDesKeyPress(e); };
    txtKol.on_key_press = [this](forms::KeyPressEvent& e) { txtKolKeyPress(e); };
    txtMoein.on_key_press = [this](forms::KeyPressEvent& e) { txtMoeinKeyPress(e); };
    txtTafsil.on_key_press = [this](forms::KeyPressEvent& e) { txtTafsilKeyPress(e); };
    txtRizTafsil.on_key_press = [this](forms::KeyPressEvent& e) { txtRizTafsilKeyPress(e); };
    // Levels run from 1 for the general account to 4 for the sub-detail. The level is captured by
    // value, so each handler keeps its own number after the loop ends.
    for (int level = 1; level <= 4; ++level) {
        code_box(level).on_key_down = [this, level](forms::KeyEvent& e) { code_box_key_down(level, e); };
        // The box's hint names the account chosen for it.
        code_box(level).on_mouse_down = [this, level](forms::MouseEvent&) {
            const std::string* names[] = { &strKolName, &strMoeinName, &strTafsilName, &strRizTafsilName };
            code_box(level).set_hint(*names[level - 1]);
        };
    }
    // The cell under the mouse is the current one once the click lands.
    StringGrid1.on_click = [this] { StringGrid1MouseDown(); };
}

// Maps level 1 to 4 to its code box. There is no range check, so callers must stay within those
// levels.
forms::Edit& TfrmSoodZiyan::code_box(int level)
{
    forms::Edit* boxes[] = { &txtKol, &txtMoein, &txtTafsil, &txtRizTafsil };
    return *boxes[level - 1];
}

// An unknown code leaves the name empty, so the hint of a cell goes blank and does not keep the
// previous account's name.
void TfrmSoodZiyan::init_Kol(const std::string& kol)
{
    const auto account = chart::find_kol(prog.dmHoruf.ADOConnection, kol);
    strKol = account ? account->name : std::string();
}

// A Moein code is looked up within its general account, so both codes are needed.
void TfrmSoodZiyan::init_Moein(const std::string& kol, const std::string& moein)
{
    const auto account = chart::find_moein(prog.dmHoruf.ADOConnection, kol, moein);
    strMoein = account ? account->name : std::string();
}

// Levels 1 and 2 share this lookup and the same strTafsil field, so the name must be used before
// the next call replaces it.
void TfrmSoodZiyan::init_Tafsil(const std::string& code, int level)
{
    const auto account = chart::find_tafsil(prog.dmHoruf.ADOConnection, code, level);
    strTafsil = account ? account->name : std::string();
}

// Rebuilds the list at each show and starts the entry boxes empty, so nothing carries over from an
// earlier opening.
void TfrmSoodZiyan::FormShow()
{
    // Saved vouchers only: a voucher still being typed is no balance yet.
    adoqTemp.close();
    adoqTemp.sql().clear();
    // The fifth field is debits minus credits for one full combination of four codes, so one
    // general account can fill several rows.
    adoqTemp.sql().add("select b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\", sum(b.\"bed\") - sum(b.\"bes\")");
    // The join on number and year drops lines that have no header, which is how unsaved vouchers
    // stay out of the sums.
    adoqTemp.sql().add("from \"bs\" b join \"hs\" h on h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\"");
    adoqTemp.sql().add("  join \"Kol\" k on k.\"K#\" = b.\"k#\" join \"groups\" g on g.\"g#\" = k.\"g#\"");
    adoqTemp.sql().add("where b.\"syear\" = :y and g.\"gtype\" = 1");
    // Balanced accounts are left out, so each listed row has an amount to move and the balance
    // below is never zero.
    adoqTemp.sql().add("group by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\" having sum(b.\"bed\") <> sum(b.\"bes\")");
    adoqTemp.sql().add("order by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\"");
    adoqTemp.param("y") = prog.frmMain.strCurrentYear;
    adoqTemp.open();
    const int count = adoqTemp.record_count();
    // One row more than the balances, for the titles in row 0.
    StringGrid1.set_row_count(count + 1);
    StringGrid1.clear_rows();
    int row = 0;
    for (adoqTemp.first(); !adoqTemp.eof(); adoqTemp.next()) {
        ++row;
        const std::int64_t balance = adoqTemp.field(4).as_integer();
        StringGrid1.set_cell(cRow, row, std::to_string(row));
        for (int col = cKol; col <= cRiz; ++col) StringGrid1.set_cell(col, row, adoqTemp.field(col - cKol).as_string());
        // Exactly one of the two amount cells is "0", and post relies on that to tell the side.
        // Debits of 500 and credits of 200 give 300 and "0"; debits of 100 and credits of 250 give
        // "0" and 150.
        StringGrid1.set_cell(cBed, row, balance > 0 ? std::to_string(balance) : "0");
        StringGrid1.set_cell(cBes, row, balance > 0 ? "0" : std::to_string(-balance));
    }
    adoqTemp.close();
    for (forms::Edit* box : { static_cast<forms::Edit*>(&txtDes), static_cast<forms::Edit*>(&mskDate), &txtKol, &txtMoein, &txtTafsil, &txtRizTafsil })
        box->clear();
    // A finished posting disables this button, so it has to be enabled again for the next opening.
    btnTadil.set_enabled(true);
    // With no balances the whole entry group is disabled, the posting button included.
    GroupBox1.set_enabled(count > 0);
    if (count > 0) set_active_control(&mskDate);
}

void TfrmSoodZiyan::mskDateKeyPress(forms::KeyPressEvent& e)
{
    posting_date_key(*this, mskDate, txtDes, e);
}

void TfrmSoodZiyan::txtDesKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtDes.text().empty()) return;
    e.clear();
    txtKol.set_focus();
}

void TfrmSoodZiyan::txtKolKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtKol.text().empty()) return;
    e.clear();
    txtMoein.set_focus();
}

// Besides moving on, Enter asks the detail picker about this pair of codes. When its resultt is 0,
// both detail codes are set to "0", which checks_pass accepts as filled in, and the focus jumps
// past them to the posting button.
void TfrmSoodZiyan::txtMoeinKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtMoein.text().empty()) return;
    e.clear();
    txtTafsil.set_focus();
    prog.frmTafsilGrid.init_adoqtafsilgrid(txtKol.text(), txtMoein.text());
    if (prog.frmTafsilGrid.resultt == 0) {
        txtTafsil.set_text("0");
        txtRizTafsil.set_text("0");
        btnTadil.set_focus();
    }
}

void TfrmSoodZiyan::txtTafsilKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtTafsil.text().empty()) return;
    e.clear();
    txtRizTafsil.set_focus();
}

// The last box of the Enter chain presses the posting button, so the keyboard goes through the
// same checks and question as the mouse.
void TfrmSoodZiyan::txtRizTafsilKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || txtRizTafsil.text().empty()) return;
    e.clear();
    btnTadil.click();
}

// Apart from the keys let through below, a key press in a code box opens the picker of that level,
// provided the boxes before it are filled.
void TfrmSoodZiyan::code_box_key_down(int level, forms::KeyEvent& e)
{
    // Moving between the boxes and leaving the window stay the keyboard's own.
    switch (e.key) {
    case forms::Key::Enter:
    case forms::Key::Tab:
    case forms::Key::Escape:
    case forms::Key::Shift:
    case forms::Key::Control:
    case forms::Key::Alt: return;
    default: break;
    }
    // The codes come from the pickers only: the key itself types nothing.
    e.clear();
    const char* missing[] = { tx::kol_needed, tx::moein_needed, tx::tafsil_needed };
    // The first empty box before this one wins. At level 3 with the first box filled and the
    // second empty, the user gets the Moein message, lands in the second box, and the third is
    // cleared.
    for (int before = 1; before < level; ++before) {
        if (!code_box(before).text().empty()) continue;
        services().message_box(missing[before - 1], caption(), ui::MessageKind::Information, ui::Buttons::Ok);
        code_box(before).set_focus();
        code_box(level).clear();
        return;
    }
    AccountPicker* pickers[] = { &prog.frmKolGrid, &prog.frmMoeinGrid, &prog.frmTafsilGrid, &prog.frmRiztafsil };
    AccountPicker& picker = *pickers[level - 1];
    // Has to be set before the picker is shown, since show_modal does not return until the picker
    // is closed.
    picker.intFormKind = 3;
    picker.show_modal();
}

void TfrmSoodZiyan::StringGrid1MouseDown()
{
    const int col = StringGrid1.col();
    const int row = StringGrid1.row();
    const std::string code = StringGrid1.cell(col, row);
    switch (col) {
    case cKol: init_Kol(code); StringGrid1.set_hint(strKol); break;
    // The Moein lookup also needs the general account, taken from the same row.
    case cMoein: init_Moein(StringGrid1.cell(cKol, row), code); StringGrid1.set_hint(strMoein); break;
    case cTafsil: init_Tafsil(code, 1); StringGrid1.set_hint(strTafsil); break;
    case cRiz: init_Tafsil(code, 2); StringGrid1.set_hint(strTafsil); break;
    default: StringGrid1.set_hint(""); break;
    }
}

// Stops at the first missing entry in the order listed, so the user gets one message at a time and
// the focus goes to the box it is about.
bool TfrmSoodZiyan::checks_pass()
{
    const std::pair<forms::Edit*, const char*> required[] = {
        { &mskDate, tx::date_required }, { &txtDes, tx::des_required }, { &txtKol, tx::kol_required },
        { &txtMoein, tx::moein_required }, { &txtTafsil, tx::tafsil_required }, { &txtRizTafsil, tx::riz_required },
    };
    for (const auto& [box, text] : required) {
        // The date box is asked whether it is blank, as a masked box can hold mask characters
        // while nothing has been typed.
        const bool empty = box == &mskDate ? mskDate.is_blank() : box->text().empty();
        if (!empty) continue;
        services().message_box(text, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
        if (box->can_focus()) box->set_focus();
        return false;
    }
    return true;
}

// The button is disabled after a posting because the grid still shows the balances just moved, and
// a second click would post them again. If post throws, the done message and the disabling are
// both skipped.
void TfrmSoodZiyan::btnTadilClick()
{
    if (!checks_pass()) return;
    if (services().message_box(tx::pl_question, caption(), ui::MessageKind::Confirmation, ui::Buttons::YesNoCancel)
        != ui::ModalResult::Yes)
        return;
    post();
    services().message_box(tx::pl_done, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    btnTadil.set_enabled(false);
    btnExit.set_focus();
}

void TfrmSoodZiyan::post()
{
    auto& c = prog.dmHoruf.ADOConnection;
    const std::string year = prog.frmMain.strCurrentYear;
    // The closing codes are converted before the transaction starts, so text that is no number
    // throws before anything is written.
    const yearend::Line closing { std::stoll(txtKol.text()), std::stoll(txtMoein.text()), std::stoll(txtTafsil.text()),
                                  std::stoll(txtRizTafsil.text()) };
    // The number is drawn with the voucher written under it; a failure leaves no half voucher.
    db::Transaction t(c);
    const std::int64_t sno = vouchers::next_saved_number(c, year);
    // Clears the drawn number of lines already kept under it, so they cannot become part of this
    // voucher.
    vouchers::move_key_off(c, year, sno);
    std::int64_t rno = 0;
    // Writes two lines with the same amount, one debit and one credit, so the voucher balances
    // after each call. The accounts are copied first, which leaves the closing line without
    // amounts for the next pair.
    auto pair = [&](const yearend::Line& debited, const yearend::Line& credited, std::int64_t amount) {
        yearend::Line first = debited;
        first.bed = amount;
        yearend::Line second = credited;
        second.bes = amount;
        yearend::insert_line(c, year, sno, ++rno, first, txtDes.text(), mskDate.text());
        yearend::insert_line(c, year, sno, ++rno, second, txtDes.text(), mskDate.text());
    };
    // Credit balances first, then debit balances, each in the order listed.
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 1; row < StringGrid1.row_count(); ++row) {
            const yearend::Line listed { std::stoll(StringGrid1.cell(cKol, row)), std::stoll(StringGrid1.cell(cMoein, row)),
                                         std::stoll(StringGrid1.cell(cTafsil, row)), std::stoll(StringGrid1.cell(cRiz, row)) };
            // A row with credit 150 is debited 150 while the closing account is credited 150. In
            // the second pass a row with debit 300 is credited 300 against a closing debit of 300.
            // Either way the listed account ends at zero.
            if (pass == 0 && StringGrid1.cell(cBed, row) == "0") pair(listed, closing, std::stoll(StringGrid1.cell(cBes, row)));
            if (pass == 1 && StringGrid1.cell(cBes, row) == "0") pair(closing, listed, std::stoll(StringGrid1.cell(cBed, row)));
        }
    // The header goes in under the same number and year as the lines, and inside the same
    // transaction, so both are kept or neither is.
    yearend::insert_header(c, { sno, mskDate.text(), 5, "", txtDes.text(), year, "", tx::yes_flag, "",
                                vouchers::next_atf_number(c, year) });
    t.commit();
}

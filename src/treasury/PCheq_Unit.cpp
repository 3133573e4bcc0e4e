/*
 * Turns one blank cheque leaf into an issued one. The constructor sets captions and input limits,
 * then lays out the window and wires its events. Typing an amount rewrites the words in lblHoruf,
 * and that caption is later stored with the figures. Saving checks date, amount and payee in that
 * order before update_pcheq writes the row found by strCHID, so strCHID must be set before the
 * save.
 */
#include "treasury/PCheq_Unit.h"

#include "accounts/ChartEditors.h"
#include "session/AmountWords.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/AccountSelectors.h"
#include "treasury/ChequeLists.h"
#include "treasury/TreasuryTexts.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// One limit for payee, receiver and description: the boxes get it as their maximum length, and
// update_pcheq checks the texts against it again.
constexpr int text_length = 500;

}  // namespace

TfrmPCheq::TfrmPCheq(Program& prog)
    : forms::Form(prog.services, "frmPCheq")
    , prog(prog)
{
    set_caption(tx::pcheqCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    GroupBox1.set_caption(tx::pcheqGroup);
    lblEDate.set_caption(tx::colEDate);
    lblPrice.set_caption(tx::lblPrice);
    lblHorufCap.set_caption(tx::lblHorufCap);
    lblHoruf.set_caption(tx::rial);
    lblVajh.set_caption(tx::lblVajh);
    lblRec.set_caption(tx::lblRec);
    lblDes.set_caption(tx::lblDesDC);
    txtEDate.set_edit_mask("!99/99/00;1;_");
    txtPrice.set_max_length(forms::WholeNumber::BigInt);
    for (forms::Edit* box : { &txtVajh, &txtRec, &txtDes }) box->set_max_length(text_length);
    btnSave.set_caption(tx::saveHint);
    btnExit.set_caption(tx::exitHint);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmPCheq::wire_events()
{
    btnSave.on_click = [this] { btnSaveClick(); };
    btnExit.on_click = [this] { close(); };
    treasury::enter_moves_on(txtEDate);
    treasury::enter_moves_on(txtPrice, treasury::amount_key);
    // An emptied amount becomes a selected "0", so the next digit typed replaces it.
    // AllowCallback::No keeps that change from calling this handler again; the words are then made
    // from the "0".
    txtPrice.on_change = [this] {
        if (txtPrice.text().empty()) {
            txtPrice.set_text("0", forms::AllowCallback::No);
            txtPrice.select_all();
        }
        // Words only for what reads as a number; the save refuses the rest.
        const std::string digits = ce::trim(txtPrice.text());
        lblHoruf.set_caption(ce::all_digits(digits) ? Ragham_be_horuf(digits) : std::string());
    };
    for (forms::Edit* box : { &txtVajh, &txtRec, &txtDes }) treasury::enter_moves_on(*box, forms::arabic_letters);
}

// Needs an amount that cheque_amount accepts, because the result is dereferenced untested;
// btnSaveClick makes sure of that first. The words come from the lblHoruf caption, not from a new
// conversion.
void TfrmPCheq::update_pcheq()
{
    for (forms::Edit* box : { &txtVajh, &txtRec, &txtDes }) ce::check_title(box->text(), text_length);
    // Only a leaf still blank is issued: another workstation may have issued it meanwhile.
    treasury::change_cheque(prog.dmHoruf.adocTirbel,
                            "update \"pcheq\" set \"edate\" = :e, \"price\" = :p, \"horuf\" = :h, \"vajh\" = :v,"
                            " \"rec\" = :r, \"des\" = :d, \"status\" = 1 where \"chid\" = :c and \"status\" = 0",
                            { { "e", txtEDate.text() },
                              { "p", *treasury::cheque_amount(txtPrice.text()) },
                              { "h", lblHoruf.caption() },
                              { "v", txtVajh.text() },
                              { "r", txtRec.text() },
                              { "d", txtDes.text() },
                              { "c", ce::lookup_code(strCHID) } });
}

// The first check that fails warns, moves the focus to its box and leaves the window open.
// Receiver and description may stay empty. Once the checks pass, the window closes whether or not
// the save succeeded.
void TfrmPCheq::btnSaveClick()
{
    const std::string date = txtEDate.text();
    // Blanks at either end are refused rather than trimmed, because update_pcheq stores the box
    // text as it stands.
    if (ce::trim(date) != date || !treasury::cheque_date(date)) {
        ce::warn(*this, tx::badEDate);
        txtEDate.set_focus();
        txtEDate.select_all();
        return;
    }
    if (!treasury::cheque_amount(txtPrice.text())) {
        ce::warn(*this, tx::badPrice);
        txtPrice.set_focus();
        return;
    }
    if (ce::trim(txtVajh.text()).empty()) {
        ce::warn(*this, tx::badVajh);
        txtVajh.set_focus();
        return;
    }
    // The flag keeps the messages outside the try block, so an exception from a message box is not
    // taken for a failed save.
    bool saved = false;
    try {
        update_pcheq();
        saved = true;
    } catch (const std::exception&) {
        // Told in the window's words; the leaf is as it was.
    }
    if (saved) ce::inform(*this, tx::saved);
    else ce::error(*this, tx::saveFailed);
    close();
}

void TfrmPCheq::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::fields({ { lblEDate, txtEDate },
                                          { lblPrice, txtPrice },
                                          { lblHorufCap, A::fill(lblHoruf) },
                                          { lblVajh, A::fill(txtVajh) },
                                          { lblRec, A::fill(txtRec) },
                                          { lblDes, A::fill(txtDes) } }));
    set_arrangement(A::column({ A::row({ lblCHNo, lblBank, lblAcc }), GroupBox1, A::buttons({ btnSave, btnExit }) }));
}

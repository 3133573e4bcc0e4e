/*
 * Runs a dialog in which one cheque is typed and stored as one new row of the "cheq" table. The
 * constructor sets captions, masks and length limits, then arranges the controls and connects
 * their events. Showing the window refills the bank list and then empties the boxes, so it starts
 * on a blank cheque. Save checks the boxes one after another, rewrites the amount in words,
 * inserts the row and closes; the first failed check stops it with nothing written. New only
 * empties the boxes.
 */
#include "treasury/Cheq_Unit.h"

#include "accounts/ChartEditors.h"
#include "session/AmountWords.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "treasury/ChequeLists.h"
#include "treasury/TreasuryTexts.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// The widths of the cheque's columns; a longer text is refused before it is stored.
constexpr int chno_length = 15;
constexpr int bank_length = 30;
constexpr int dep_length = 50;
constexpr int acc_length = 30;
// One limit for two boxes, txtPayer and txtVajh, both when typing and before the insert.
constexpr int name_length = 150;
constexpr int des_length = 500;

}  // namespace

// In the initializer list prog means the parameter, not the member of the same name. That matters
// because adoqCheq is declared before the member, which is not bound yet when adoqCheq is built.
TfrmCheq::TfrmCheq(Program& prog)
    : forms::Form(prog.services, "frmCheq")
    , adoqCheq(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::cheqCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    lblFDate.set_caption(tx::lblFDate);
    lblCHNo.set_caption(tx::lblCHNo);
    lblEDate.set_caption(tx::lblEDateR);
    lblCPrice.set_caption(tx::lblCPrice);
    lblBank.set_caption(tx::lblBankR);
    lblDep.set_caption(tx::lblDepR);
    lblBCHNo.set_caption(tx::lblBCHNo);
    lblHoruf.set_caption(tx::lblHorufR);
    lblACCNo.set_caption(tx::lblACCNo);
    lblPayer.set_caption(tx::lblPayer);
    lblVajh.set_caption(tx::lblVajhR);
    lblDes.set_caption(tx::lblDesR);
    // The mask puts the slashes at positions 2 and 5, where cheque_date looks for them; a change
    // here needs the same change there.
    txtFDate.set_edit_mask("00/00/00;1;_");
    txtEDate.set_edit_mask("00/00/00;1;_");
    // These limits stop long typing at the box; insert_into_Cheq checks the same constants again
    // before the statement runs.
    txtCHNo.set_max_length(chno_length);
    txtBCHNo.set_max_length(chno_length);
    cmbBank.set_max_length(bank_length);
    txtDep.set_max_length(dep_length);
    txtACCNo.set_max_length(acc_length);
    txtCPrice.set_max_length(forms::WholeNumber::BigInt);
    txtPayer.set_max_length(name_length);
    txtVajh.set_max_length(name_length);
    txtDes.set_max_length(des_length);
    // The words are derived from txtCPrice by txtCPriceExit, so they are not typed by hand.
    txtHoruf.set_read_only(true);
    btnSave.set_caption(tx::btnSaveCap);
    btnSave.set_hint(tx::btnSaveCap);
    btnNew.set_caption(tx::btnNewCap);
    btnNew.set_hint(tx::btnNewCap);
    btnExit.set_caption(tx::btnExitCap);
    btnExit.set_hint(tx::btnExitCap);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmCheq::wire_events()
{
    on_show = [this] { FormShow(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnExit.on_click = [this] { close(); };
    txtCPrice.on_exit = [this] { txtCPriceExit(); };
    // txtCPrice is missing from this list because it needs a key filter as well. enter_moves_on
    // assigns the box's key handler, so a second call for one box would replace the first.
    for (forms::Edit* box : std::initializer_list<forms::Edit*> { &txtFDate, &txtCHNo, &txtEDate, &cmbBank, &txtDep, &txtBCHNo,
                                                                  &txtHoruf, &txtACCNo, &txtPayer, &txtVajh, &txtDes })
        treasury::enter_moves_on(*box);
    treasury::enter_moves_on(txtCPrice, treasury::amount_key);
}

// The order matters: filling the bank list keeps the text in its box, and btnNewClick then clears
// that text with the rest.
void TfrmCheq::FormShow()
{
    init_cmbBank();
    btnNewClick();
}

// Offers the fixed names together with the banks of cheques already stored, so a new name saved
// with one cheque is in the list the next time the window is shown. Null banks are left out
// because the names are handled as strings.
void TfrmCheq::init_cmbBank()
{
    treasury::fill_bank_names(cmbBank, { std::begin(tx::bankNames), std::end(tx::bankNames) }, prog.dmHoruf.adocTirbel,
                              "select distinct \"bank\" from \"cheq\" where \"bank\" is not null");
}

// Empties the twelve boxes with callbacks off, so that clearing is not handled as typing. Nothing
// is asked or saved first.
void TfrmCheq::btnNewClick()
{
    for (forms::Edit* box : std::initializer_list<forms::Edit*> { &txtFDate, &txtCHNo, &txtEDate, &txtCPrice, &cmbBank, &txtDep,
                                                                  &txtBCHNo, &txtHoruf, &txtACCNo, &txtPayer, &txtVajh, &txtDes })
        box->set_text({}, forms::AllowCallback::No);
    // Only this date gets a default, today in the Shamsi calendar; txtEDate stays empty and has to
    // be filled before Save accepts the cheque.
    txtFDate.set_text(prog.frmMain.MiladyToShamsi(date_value(services().now())), forms::AllowCallback::No);
    // Focus is set directly only when the box can take it; otherwise the box is made the form's
    // active control.
    if (txtCHNo.can_focus()) txtCHNo.set_focus();
    else set_active_control(&txtCHNo);
}

// Writes the amount in words with the currency suffix. An empty amount or one such as "1.5" leaves
// the earlier words standing; they cannot be stored with it, because btnSaveClick refuses that
// amount before calling this again.
void TfrmCheq::txtCPriceExit()
{
    const std::string amount = ce::trim(txtCPrice.text());
    if (amount.empty() || !ce::all_digits(amount)) return;
    txtHoruf.set_text(Ragham_be_horuf(amount) + tx::rialSuffix, forms::AllowCallback::No);
}

// Relies on the checks of btnSaveClick: the amount is dereferenced without a test, so calling this
// with an amount that cheque_amount refuses would be undefined behaviour. The two dates need no
// length check here, since cheque_date accepts exactly eight characters.
void TfrmCheq::insert_into_Cheq()
{
    for (auto [box, length] : { std::pair { &txtCHNo, chno_length }, std::pair { &txtBCHNo, chno_length },
                                std::pair<forms::Edit*, int> { &cmbBank, bank_length }, std::pair { &txtDep, dep_length },
                                std::pair { &txtACCNo, acc_length }, std::pair { &txtVajh, name_length },
                                std::pair { &txtPayer, name_length }, std::pair { &txtDes, des_length } })
        ce::check_title(box->text(), length);
    // The typed values are bound as parameters, so quotes in a name or description cannot alter
    // the statement. status, ifbargashti and bid are fixed at 0 for every cheque entered here.
    ce::exec(prog.dmHoruf.adocTirbel,
             "insert into \"cheq\" (\"ch#\", \"edate\", \"bch#\", \"bank\", \"dep\", \"cprice\", \"acc#\", \"vajh\", \"payer\","
             " \"fdate\", \"horuf\", \"des\", \"status\", \"ifbargashti\", \"bid\")"
             " values (:ch, :e, :bch, :bank, :dep, :p, :acc, :vajh, :payer, :f, :h, :des, 0, 0, 0)",
             { { "ch", txtCHNo.text() },
               { "e", txtEDate.text() },
               { "bch", txtBCHNo.text() },
               { "bank", cmbBank.text() },
               { "dep", txtDep.text() },
               { "p", *treasury::cheque_amount(txtCPrice.text()) },
               { "acc", txtACCNo.text() },
               { "vajh", txtVajh.text() },
               { "payer", txtPayer.text() },
               { "f", txtFDate.text() },
               { "h", txtHoruf.text() },
               { "des", txtDes.text() } });
}

// The checks run from the cheque number through due date, bank and amount to txtFDate, and the
// user sees one message at a time, with the focus put on the box it concerns.
void TfrmCheq::btnSaveClick()
{
    // Returns nothing, which lets each check below warn, move the focus and leave the method in
    // one return statement.
    auto refuse = [this](const char* text, forms::Control& box) {
        ce::warn(*this, text);
        box.set_focus();
    };
    if (ce::trim(txtCHNo.text()).empty()) return refuse(tx::needChNo, txtCHNo);
    if (!treasury::cheque_date(txtEDate.text())) return refuse(tx::needEDate, txtEDate);
    if (ce::trim(cmbBank.text()).empty()) return refuse(tx::needBankName, cmbBank);
    // A point typed stays in the box and is refused here: dropped, it would make 1.5 into 15.
    if (const std::string price = ce::trim(txtCPrice.text()); !treasury::cheque_amount(price))
        return refuse(price.empty() || ce::all_digits(price) ? tx::needCPrice : tx::badPrice, txtCPrice);
    if (!treasury::cheque_date(txtFDate.text())) return refuse(tx::badFDate, txtFDate);
    // The words always follow the amount saved, however the box was left.
    txtCPriceExit();
    // Closing comes last, so an exception from the length check or the insert skips it and the
    // typed values are still in the boxes.
    insert_into_Cheq();
    close();
}

// The pairs follow the order in which the controls are declared, so the order on screen agrees
// with the order Enter walks; move a box in both places.
void TfrmCheq::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::fields({ { lblFDate, txtFDate }, { lblCHNo, txtCHNo }, { lblEDate, txtEDate },
                                          { lblCPrice, txtCPrice }, { lblBank, cmbBank }, { lblDep, txtDep },
                                          { lblBCHNo, txtBCHNo }, { lblHoruf, A::fill(txtHoruf) },
                                          { lblACCNo, txtACCNo }, { lblPayer, txtPayer }, { lblVajh, txtVajh },
                                          { lblDes, A::fill(txtDes) } }, 2));
    set_arrangement(A::column({ GroupBox1, A::buttons({ btnSave, btnNew, btnExit }) }));
}

/*
 * Records one receipt or payment as two balancing rows, a debit for the receiver and a credit for
 * the payer, both under one new operation number. The user picks a kind for each side, and the
 * form shows the box or cheque picker that completes it. btnSaveClick turns each side into a Side
 * through receiver_side and payer_side, then writes the rows, the cheque states and the links in
 * one transaction. The cheque pickers are kept after they close, because saving still reads the
 * choice from them. After a successful save the used pickers are dropped and the form is cleared
 * for the next entry.
 */
#include "treasury/DP_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "treasury/ChequeLists.h"
#include "treasury/CustGrid_Unit.h"
#include "treasury/PCheqGrid_Unit.h"
#include "treasury/TreasuryStore.h"
#include "treasury/TreasuryTexts.h"
#include "treasury/frmCheqGrid_Unit.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// The values are positions in the combo boxes, so each enum has to keep the order of its list of
// captions, receiverKinds or payerKinds.
enum Receiver { RecCash, RecBank, RecCust, RecCost, RecNotes };
enum Payer { PayCash, PayBank, PayCust, PayNotesReceivable, PayNotesPayable };

// The picker's kinds: what a side of the operation asks it for.
constexpr int cheques_to_take_in = 2;
constexpr int cheques_to_pay_out = 1;
constexpr int customer_for_receiver = 16;
constexpr int customer_for_payer = 17;

// The date, its separator and the text share the settlement row's description.
constexpr int des_length = 500;
// The date takes 8 characters in the form 00/00/00, and the rest of the 12 is left for the
// separator: 500 - 12 gives a memo of 488.
constexpr int memo_length = des_length - 12;

// The focus moves first, so that the keys that follow go to the list just opened.
void drop_to(forms::ComboBox& box)
{
    box.set_focus();
    box.drop_down();
}

}  // namespace

// One side of the operation, ready to be stored: the code of its party, the text for its
// description, and what has to happen to cheques once its row is written.
struct TfrmDP::Side {
    enum class Cheques { None, TakenIn, PaidOut, Given };
    std::string party;
    std::string text;
    // Stays None for cash, bank, customer and cost, which move no cheques.
    Cheques cheques = Cheques::None;
};

TfrmDP::TfrmDP(Program& prog)
    : forms::Form(prog.services, "frmDP")
    , adoqTemp(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::dpCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    grpRec.set_caption(tx::grpRec);
    grpPay.set_caption(tx::grpPay);
    grpDetails.set_caption(tx::grpDetails);
    cmbTypeRec.items().assign({ std::begin(tx::receiverKinds), std::end(tx::receiverKinds) });
    cmbTypePay.items().assign({ std::begin(tx::payerKinds), std::end(tx::payerKinds) });
    // With a fixed list nothing can be typed in, so an item index of -1 is the one sign that no
    // choice was made.
    for (forms::ComboBox* box : { &cmbTypeRec, &cmbTypePay, &cmbBankRec, &cmbBankPay, &cmbCNameRec, &cmbCNamePay,
                                  &cmbCNoRec, &cmbCNoPay, &cmbCost })
        box->set_style(forms::ComboStyle::DropDownList);
    for (forms::ComboBox* box : { &cmbTypeRec, &cmbTypePay, &cmbBankRec, &cmbBankPay, &cmbCNameRec, &cmbCNamePay, &cmbCost })
        box->set_width(220);
    // These two stay hidden: they hold the customer codes in the same order as the names, and the
    // code at the chosen position is what gets stored.
    cmbCNoRec.set_visible(false);
    cmbCNoPay.set_visible(false);
    for (auto [button, caption, amount] : { std::tuple { &btnCheqRec, &lblCheqRecCap, &lblCheqPriceRec },
                                            std::tuple { &btnCheqPay, &lblCheqPayCap, &lblCheqPricePay },
                                            std::tuple { &btnPCheq, &lblPCheqCap, &lblPCheqPrice } }) {
        button->set_caption(tx::btnChooseCheqs);
        caption->set_caption(tx::lblCheqPrice);
        amount->set_caption("0");
        amount->set_font_color(forms::clRed);
    }
    for (forms::Panel* panel : { &pnlCheqRec, &pnlCheqPay, &pnlPCheq }) {
        panel->set_bevel_outer(forms::BevelKind::None);
        panel->set_visible(false);
    }
    // Nothing is chosen yet, so the boxes that complete a side wait for show_receiver_boxes and
    // show_payer_boxes.
    for (forms::Control* box : std::initializer_list<forms::Control*> { &cmbBankRec, &cmbCNameRec, &cmbCost, &cmbBankPay,
                                                                         &cmbCNamePay })
        box->set_visible(false);
    lblDate.set_caption(tx::lblDPDate);
    lblPrice.set_caption(tx::lblDPPrice);
    lblDes.set_caption(tx::lblDPDes);
    txtDate.set_edit_mask("00/00/00;1;_");
    txtPrice.set_max_length(forms::WholeNumber::BigInt);
    memDes.set_max_length(memo_length);
    memDes.set_width(320);
    memDes.set_height(60);
    btnSave.set_caption(tx::saveHint);
    btnSave.set_hint(tx::dpSaveHint);
    btnNew.set_caption(tx::newHint);
    btnExit.set_caption(tx::btnExitCap);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

// Defined here, where the picker classes are complete, as their deletion through an owning pointer
// requires.
TfrmDP::~TfrmDP() = default;

void TfrmDP::wire_events()
{
    on_show = [this] { FormShow(); };
    cmbTypeRec.on_change = [this] { cmbTypeRecChange(); };
    cmbTypePay.on_change = [this] { cmbTypePayChange(); };
    btnCheqRec.on_click = [this] { btnCheqRecClick(); };
    btnCheqPay.on_click = [this] { btnCheqPayClick(); };
    btnPCheq.on_click = [this] { btnPCheqClick(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
    // Keeps the hidden code box on the position of the name; otherwise the operation would be
    // stored for another customer.
    cmbCNameRec.on_change = [this] { cmbCNoRec.set_item_index(cmbCNameRec.item_index()); };
    cmbCNamePay.on_change = [this] { cmbCNoPay.set_item_index(cmbCNamePay.item_index()); };

    // Every Enter that moves on is swallowed, so that it reaches no button.
    auto on_enter = [](forms::ComboBox& box, std::function<void()> next) {
        // With nothing chosen yet, Enter is swallowed and the focus stays. The box is held by
        // reference, which is sound because it is a member of the form.
        box.on_key_press = [&box, next = std::move(next)](forms::KeyPressEvent& e) {
            if (e.ch != "\r") return;
            e.clear();
            if (box.item_index() >= 0) next();
        };
    };
    // Enter leads to the box that completes the chosen kind, or straight to the payer when cash
    // needs none. For costs and notes the focus stays where it is.
    on_enter(cmbTypeRec, [this] {
        switch (cmbTypeRec.item_index()) {
        case RecCash: drop_to(cmbTypePay); break;
        case RecBank: drop_to(cmbBankRec); break;
        case RecCust: cmbCNameRec.set_focus(); break;
        default: break;
        }
    });
    on_enter(cmbBankRec, [this] { drop_to(cmbTypePay); });
    on_enter(cmbTypePay, [this] {
        switch (cmbTypePay.item_index()) {
        case PayCash: txtDate.set_focus(); break;
        case PayBank: drop_to(cmbBankPay); break;
        case PayCust: cmbCNamePay.set_focus(); break;
        default: break;
        }
    });
    on_enter(cmbBankPay, [this] { txtDate.set_focus(); });
    cmbCNameRec.on_key_press = [this](forms::KeyPressEvent& e) {
        name_key(e, cmbCNameRec, customer_for_receiver, [this] { drop_to(cmbTypePay); });
    };
    cmbCNamePay.on_key_press = [this](forms::KeyPressEvent& e) {
        name_key(e, cmbCNamePay, customer_for_payer, [this] { txtDate.set_focus(); });
    };
    txtDate.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        // Enter on a blank date fills in the current day, so the usual case needs no typing.
        if (txtDate.is_blank()) txtDate.set_text(prog.frmMain.MiladyToShamsi(date_value(services().now())));
        // The amount is disabled while leaves of our own cheque book pay, and a disabled box can't
        // take the focus, so the memo comes next.
        if (txtPrice.enabled()) txtPrice.set_focus();
        else memDes.set_focus();
    };
    txtPrice.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch == "\r") {
            e.clear();
            if (!txtPrice.text().empty()) memDes.set_focus();
            return;
        }
        treasury::amount_key(e);
    };
    // Enter saves instead of starting a new line in the memo.
    memDes.on_key_press = [this](forms::KeyPressEvent& e) {
        if (e.ch != "\r") return;
        e.clear();
        btnSave.click();
    };
}

// The key is swallowed whatever it is, so typing never reaches the combo box. Enter moves on if a
// name is chosen; another key, or Enter without a name, opens the customer list.
void TfrmDP::name_key(forms::KeyPressEvent& e, forms::ComboBox& names, int side, const std::function<void()>& next)
{
    const bool enter = e.ch == "\r";
    e.clear();
    if (enter && names.item_index() >= 0) {
        next();
        return;
    }
    open_customer_picker(side);
}

void TfrmDP::open_customer_picker(int side)
{
    // The picker is one window shared by the whole program, and intFormKind tells it which side is
    // asking. It goes back to 0 afterwards, so that a later opening isn't taken for this request.
    TfrmCustGrid& picker = prog.frmCustGrid;
    picker.intFormKind = side;
    const bool chosen = picker.show_modal() == ui::ModalResult::Ok;
    picker.intFormKind = 0;
    if (chosen) (side == customer_for_receiver ? cmbCNameRec : cmbCNamePay).set_focus();
}

// The lists are read again at each showing, which brings in new customers, accounts and costs but
// also clears what was chosen in them.
void TfrmDP::FormShow()
{
    init_Cust_Combos();
    init_Bank_Combos();
    init_cmbCost();
    if (cmbTypeRec.can_focus()) cmbTypeRec.set_focus();
}

void TfrmDP::init_Cust_Combos()
{
    // Names and codes are filled from the same row in one pass, so position i means the same
    // customer in both, whatever order the database returns.
    std::vector<std::string> names;
    std::vector<std::string> codes;
    for (const auto& r : ce::rows(prog.dmHoruf.adocTirbel, "select \"c#\", \"cname\" from \"cust\"")) {
        codes.push_back(r[0]);
        names.push_back(r[1]);
    }
    cmbCNameRec.items().assign(names);
    cmbCNamePay.items().assign(std::move(names));
    cmbCNoRec.items().assign(codes);
    cmbCNoPay.items().assign(std::move(codes));
    for (forms::ComboBox* box : { &cmbCNameRec, &cmbCNamePay, &cmbCNoRec, &cmbCNoPay }) box->set_item_index(-1);
}

void TfrmDP::init_Bank_Combos()
{
    // Banks holds the account ids in the order of the combo items: the third item belongs to
    // Banks[2]. The two have to be refilled together.
    Banks.clear();
    std::vector<std::string> names;
    for (const auto& r : ce::rows(prog.dmHoruf.adocTirbel,
                                  "select \"id\", \"bname\", \"acc\" from \"bank\" where \"id\" > 0 order by \"id\"")) {
        Banks.push_back(std::stoll(r[0]));
        names.push_back(r[1] + "  " + r[2]);
    }
    cmbBankRec.items().assign(names);
    cmbBankPay.items().assign(std::move(names));
    cmbBankRec.set_item_index(-1);
    cmbBankPay.set_item_index(-1);
}

// A cost needs no code beside it, because its text is itself stored as the description.
void TfrmDP::init_cmbCost()
{
    std::vector<std::string> costs;
    for (const auto& r : ce::rows(prog.dmHoruf.adocTirbel, "select \"cost\" from \"cost\"")) costs.push_back(r[0]);
    cmbCost.items().assign(std::move(costs));
    cmbCost.set_item_index(-1);
}

// The forbidden pairs are tested here and in cmbTypePayChange, since either side may be chosen
// last. The side just changed is the one that is reset, and the other keeps its choice.
void TfrmDP::cmbTypeRecChange()
{
    const int pay = cmbTypePay.item_index();
    if (cmbTypeRec.item_index() == RecNotes && (pay == PayNotesReceivable || pay == PayNotesPayable)) {
        ce::warn(*this, tx::kindsNotAllowed);
        cmbTypeRec.set_item_index(-1);
        return;
    }
    show_receiver_boxes();
}

void TfrmDP::cmbTypePayChange()
{
    const int pay = cmbTypePay.item_index();
    if (cmbTypeRec.item_index() == RecNotes && (pay == PayNotesReceivable || pay == PayNotesPayable)) {
        ce::warn(*this, tx::kindsNotAllowed);
        cmbTypePay.set_item_index(-1);
        return;
    }
    show_payer_boxes();
}

// One place holds the box that completes the side; the others give way to it.
void TfrmDP::show_receiver_boxes()
{
    const int kind = cmbTypeRec.item_index();
    cmbBankRec.set_visible(kind == RecBank);
    cmbCNameRec.set_visible(kind == RecCust);
    cmbCost.set_visible(kind == RecCost);
    pnlCheqRec.set_visible(kind == RecNotes);
}

void TfrmDP::show_payer_boxes()
{
    const int kind = cmbTypePay.item_index();
    cmbBankPay.set_visible(kind == PayBank);
    cmbCNamePay.set_visible(kind == PayCust);
    pnlCheqPay.set_visible(kind == PayNotesReceivable);
    pnlPCheq.set_visible(kind == PayNotesPayable);
    // Leaves carry their own amounts: the operation's is their sum.
    txtPrice.set_enabled(kind != PayNotesPayable);
}

void TfrmDP::btnCheqRecClick()
{
    pick_cheques(cheques_to_take_in, lblCheqPriceRec);
}

void TfrmDP::btnCheqPayClick()
{
    pick_cheques(cheques_to_pay_out, lblCheqPricePay);
}

// Each click opens a fresh picker, and its choice replaces the earlier one however the window was
// closed. It takes the place of the old one only after closing, and is kept because the save reads
// the chosen cheques from it. There is one such picker for both sides, so its kind is checked
// again before use.
void TfrmDP::pick_cheques(int kind, forms::Label& label)
{
    auto picker = std::make_unique<TfrmCheqGrid>(prog);
    picker->create();
    picker->intTasviehKind = kind;
    picker->show_modal();
    if (m_cheq_grid) m_cheq_grid->destroy();
    m_cheq_grid = std::move(picker);
    show_sum(label, m_cheq_grid->chosen().sum());
}

// Works like pick_cheques, but the leaves have a picker of their own, so this choice and one of
// received cheques don't replace each other.
void TfrmDP::btnPCheqClick()
{
    auto picker = std::make_unique<TfrmPCheqGrid>(prog);
    picker->create();
    picker->show_modal();
    if (m_pcheq_grid) m_pcheq_grid->destroy();
    m_pcheq_grid = std::move(picker);
    show_sum(lblPCheqPrice, m_pcheq_grid->chosen().sum());
}

// The amount box gets plain digits because the save parses its text; only the label gets the form
// made by Hundreds.
void TfrmDP::show_sum(forms::Label& label, std::int64_t sum)
{
    const std::string digits = std::to_string(sum);
    txtPrice.set_text(digits);
    label.set_caption(Hundreds(digits));
}

// Call it inside the transaction that stores the operation, and don't keep the number: deleting an
// earlier operation in the list shifts it.
std::int64_t TfrmDP::ret_new_FNO()
{
    return treasury::next_operation_number(prog.dmHoruf.adocTirbel);
}

// A cheque moves only from the status the picker listed it in: one taken in or paid out
// elsewhere since then stops the whole operation.
void TfrmDP::insert_into_cheqtasvieh(std::int64_t operation, bool paid_out)
{
    auto& suite = prog.dmHoruf.adocTirbel;
    // The caller has already seen that the picker exists and holds a choice, through receiver_side
    // or payer_side.
    for (const std::int64_t chid : m_cheq_grid->chosen().chids()) {
        // Taking in moves a cheque from status 0 to 1, paying out from 1 to 2. Deleting the
        // operation relies on these same steps to go back.
        treasury::change_cheque(suite, "update \"cheq\" set \"status\" = :to where \"chid\" = :c and \"status\" = :from",
                                { { "to", std::int64_t { paid_out ? 2 : 1 } },
                                  { "c", chid },
                                  { "from", std::int64_t { paid_out ? 1 : 0 } } });
        // The pair of "fkind" and "f#" is how a later delete finds the cheques of this operation.
        ce::exec(suite,
                 "insert into \"cheqtasvieh\" (\"fkind\", \"f#\", \"chid\", \"a#\", \"syear\") values (:k, :f, :c, :a, :y)",
                 { { "k", std::int64_t { treasury::origin_receipt_payment } },
                   { "f", operation },
                   { "c", chid },
                   { "a", prog.frmMain.stranbarno },
                   { "y", prog.frmMain.strCurrentYear } });
    }
}

// A leaf is given once: still issued and in no other payment, or the operation stops.
void TfrmDP::insert_into_pcheqtasvieh(std::int64_t operation)
{
    auto& suite = prog.dmHoruf.adocTirbel;
    for (const std::int64_t chid : m_pcheq_grid->chosen().chids()) {
        // Setting 1 over 1 changes no value: the update serves as the test that the leaf is still
        // free, and it holds the row until the transaction ends. The link inserted next is what
        // makes the leaf count as given.
        treasury::change_cheque(suite,
                                "update \"pcheq\" set \"status\" = 1 where \"chid\" = :c and \"status\" = 1"
                                " and not exists (select 1 from \"pcheqtasvieh\" where \"pcheqtasvieh\".\"chid\" = :c)",
                                { { "c", chid } });
        ce::exec(suite,
                 "insert into \"pcheqtasvieh\" (\"fkind\", \"f#\", \"chid\", \"a#\", \"syear\") values (:k, :f, :c, :a, :y)",
                 { { "k", std::int64_t { treasury::origin_receipt_payment } },
                   { "f", operation },
                   { "c", chid },
                   { "a", prog.frmMain.stranbarno },
                   { "y", prog.frmMain.strCurrentYear } });
    }
}

// Gives nothing when the kind is missing or lacks what completes it, and the save then stops
// before it writes.
std::optional<TfrmDP::Side> TfrmDP::receiver_side()
{
    const std::string des = ce::trim(memDes.text());
    switch (cmbTypeRec.item_index()) {
    case RecCash: return Side { std::to_string(treasury::cash_box), des };
    case RecBank: {
        const int i = cmbBankRec.item_index();
        // The index is -1 when no account is chosen, which must not reach the vector.
        if (i < 0 || i >= static_cast<int>(Banks.size())) return std::nullopt;
        return Side { treasury::bank_party(Banks[static_cast<std::size_t>(i)]), des };
    }
    case RecCust:
        if (!ce::all_digits(cmbCNoRec.text())) return std::nullopt;
        return Side { cmbCNoRec.text(), des };
    // Here the description is the chosen cost, and the memo is not used.
    case RecCost: return Side { std::to_string(treasury::cost_heading), cmbCost.text() };
    case RecNotes:
        // Only a choice made for taking in: cheques listed to be paid out are received already.
        if (!m_cheq_grid || m_cheq_grid->intTasviehKind != cheques_to_take_in || m_cheq_grid->chosen().chids().empty())
            return std::nullopt;
        return Side { std::to_string(treasury::notes_receivable), des, Side::Cheques::TakenIn };
    default: return std::nullopt;
    }
}

// The counterpart of receiver_side. Received cheques and our own leaves are checked against
// different pickers, and the Cheques value tells the save which link table to fill.
std::optional<TfrmDP::Side> TfrmDP::payer_side()
{
    const std::string des = ce::trim(memDes.text());
    switch (cmbTypePay.item_index()) {
    case PayCash: return Side { std::to_string(treasury::cash_box), des };
    case PayBank: {
        const int i = cmbBankPay.item_index();
        if (i < 0 || i >= static_cast<int>(Banks.size())) return std::nullopt;
        return Side { treasury::bank_party(Banks[static_cast<std::size_t>(i)]), des };
    }
    case PayCust:
        if (!ce::all_digits(cmbCNoPay.text())) return std::nullopt;
        return Side { cmbCNoPay.text(), des };
    case PayNotesReceivable:
        // A choice left over from taking cheques in would pay out cheques never received.
        if (!m_cheq_grid || m_cheq_grid->intTasviehKind != cheques_to_pay_out || m_cheq_grid->chosen().chids().empty())
            return std::nullopt;
        return Side { std::to_string(treasury::notes_receivable), des, Side::Cheques::PaidOut };
    case PayNotesPayable:
        if (!m_pcheq_grid || m_pcheq_grid->chosen().chids().empty()) return std::nullopt;
        return Side { std::to_string(treasury::notes_payable), des, Side::Cheques::Given };
    default: return std::nullopt;
    }
}

void TfrmDP::btnSaveClick()
{
    auto refuse = [this](const char* text, forms::Control& box) {
        ce::warn(*this, text);
        if (box.can_focus()) box.set_focus();
    };
    // The checks run from the sides to the date and then the amount, so the user is told of the
    // first gap, and the box at fault gets the focus where there is one.
    if (cmbTypeRec.item_index() < 0 || cmbTypePay.item_index() < 0) return ce::warn(*this, tx::sidesNotChosen);
    if (txtDate.is_blank()) return refuse(tx::needOpDate, txtDate);
    if (!treasury::cheque_date(txtDate.text())) return refuse(tx::badOpDate, txtDate);
    const bool leaves = cmbTypePay.item_index() == PayNotesPayable;
    std::optional<std::int64_t> amount;
    if (leaves) {
        // For leaves the amount comes from the picker and not from the disabled box. A sum of 0
        // leaves it unset, which ends in the general refusal below.
        if (m_pcheq_grid && m_pcheq_grid->chosen().sum() > 0) amount = m_pcheq_grid->chosen().sum();
    } else {
        amount = treasury::cheque_amount(txtPrice.text());
        // Only text that can't be read as an amount is named here; an empty box falls through to
        // the general refusal.
        if (!amount && !ce::trim(txtPrice.text()).empty()) return refuse(tx::badOpPrice, txtPrice);
    }
    const auto receiver = receiver_side();
    const auto payer = payer_side();
    // A side without what completes it, or no amount: nothing is stored.
    if (!receiver || !payer || !amount) return ce::error(*this, tx::failed);

    const std::string date = txtDate.text();
    const auto outcome = treasury::change_in_transaction(prog.dmHoruf.adocTirbel, [&] {
        // Drawn inside the transaction that writes it: no other workstation takes it meanwhile.
        const std::int64_t operation = ret_new_FNO();
        // Both rows carry the same number and amount on opposite sides: for 1500 the receiver gets
        // debit 1500 and credit 0, the payer debit 0 and credit 1500, so the operation balances.
        for (const auto& [side, bed, bes] : { std::tuple { &*receiver, *amount, std::int64_t { 0 } },
                                              std::tuple { &*payer, std::int64_t { 0 }, *amount } }) {
            // The whole description is measured again, because the text of a cost doesn't come
            // from the memo and so isn't held to its length.
            ce::check_title(date + treasury::des_separator + side->text, des_length);
            treasury::Insert_into_Tasvieh(prog, treasury::kind_receipt_payment, side->party, operation, bed, bes, date,
                                          treasury::des_separator + side->text, treasury::origin_receipt_payment);
            // The cheques move in the same transaction as the rows, so a cheque that was used
            // elsewhere meanwhile also undoes the rows written before it.
            if (side->cheques == Side::Cheques::TakenIn) insert_into_cheqtasvieh(operation, false);
            if (side->cheques == Side::Cheques::PaidOut) insert_into_cheqtasvieh(operation, true);
            if (side->cheques == Side::Cheques::Given) insert_into_pcheqtasvieh(operation);
        }
    });
    if (outcome == treasury::ChangeOutcome::Done) {
        // The pickers whose cheques are linked now are done with.
        for (const Side* side : { &*receiver, &*payer }) {
            // Dropped only after success: when the save fails, the choice stays and the user can
            // try again without picking the cheques anew. Dropping it also keeps the same cheques
            // from being offered to the next operation.
            if ((side->cheques == Side::Cheques::TakenIn || side->cheques == Side::Cheques::PaidOut) && m_cheq_grid) {
                m_cheq_grid->destroy();
                m_cheq_grid.reset();
            }
            if (side->cheques == Side::Cheques::Given && m_pcheq_grid) {
                m_pcheq_grid->destroy();
                m_pcheq_grid.reset();
            }
        }
    }
    treasury::tell_outcome(*this, outcome, tx::dpSaved);
    // After a failure the entries stay on screen.
    if (outcome == treasury::ChangeOutcome::Done) btnNewClick();
}

void TfrmDP::btnNewClick()
{
    for (forms::ComboBox* box : { &cmbTypeRec, &cmbTypePay, &cmbBankRec, &cmbBankPay, &cmbCNameRec, &cmbCNamePay,
                                  &cmbCNoRec, &cmbCNoPay })
        box->set_item_index(-1);
    // The texts are cleared without their callbacks, so emptying the form isn't taken for input.
    txtDate.set_text({}, forms::AllowCallback::No);
    txtPrice.set_text({}, forms::AllowCallback::No);
    memDes.set_text({}, forms::AllowCallback::No);
    lblPCheqPrice.set_caption("0");
    // A box that can't take the focus yet can't be dropped down either, so it is only marked as
    // the active control.
    if (cmbTypeRec.can_focus()) drop_to(cmbTypeRec);
    else set_active_control(&cmbTypeRec);
}

void TfrmDP::btnExitClick()
{
    // Without its picker payer_side finds no leaves, so the next payment by leaves has to choose
    // them again.
    if (m_pcheq_grid) {
        m_pcheq_grid->destroy();
        m_pcheq_grid.reset();
    }
    close();
}

void TfrmDP::lay_out()
{
    using A = forms::Arrangement;
    for (auto [panel, button, caption, amount] :
         { std::tuple { &pnlCheqRec, &btnCheqRec, &lblCheqRecCap, &lblCheqPriceRec },
           std::tuple { &pnlCheqPay, &btnCheqPay, &lblCheqPayCap, &lblCheqPricePay },
           std::tuple { &pnlPCheq, &btnPCheq, &lblPCheqCap, &lblPCheqPrice } })
        panel->set_arrangement(A::row({ *button, *caption, *amount }));
    // At most one box under each kind is visible at a time, so the column shows the kind and what
    // completes it.
    grpRec.set_arrangement(A::column({ cmbTypeRec, cmbBankRec, cmbCNameRec, cmbCost, pnlCheqRec }));
    grpPay.set_arrangement(A::column({ cmbTypePay, cmbBankPay, cmbCNamePay, pnlCheqPay, pnlPCheq }));
    grpDetails.set_arrangement(A::fields({ { lblDate, txtDate }, { lblPrice, txtPrice }, { lblDes, A::fill(memDes) } }));
    set_arrangement(A::column({ A::row({ grpRec, grpPay }), grpDetails, A::buttons({ btnSave, btnNew, btnExit }) }));
}

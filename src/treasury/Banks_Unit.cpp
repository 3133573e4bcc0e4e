/*
 * Keeps the list of bank accounts and the boxes that edit one of them. A click on a row copies it
 * into the boxes; Save checks the boxes, then updates or inserts the account and its opening
 * balance in one transaction; Delete first makes sure the account is not in use. An account lies
 * in two tables: its own row in "bank", and its balance in "tasvieh", found by the opening-balance
 * kind and the account's party code. What Save writes to is decided by the bank name and account
 * number in the boxes, not by the row selected in the list. After a save or a delete the name list
 * and the grid are read again and the boxes emptied.
 */
#include "treasury/Banks_Unit.h"

#include "accounts/ChartEditors.h"
#include "accounts/TitledRows.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "session/ShamsiDate.h"
#include "treasury/ChequeLists.h"
#include "treasury/DC_Unit.h"
#include "treasury/TreasuryStore.h"
#include "treasury/TreasuryTexts.h"

#include <memory>

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// What each box may hold: its column's width.
constexpr int bname_length = 50;
constexpr int dep_length = 50;
constexpr int acc_length = 20;
constexpr int owner_length = 50;
constexpr int des_length = 300;
constexpr int title_length = 150;
// A balance of Rials as a 64-bit whole number.
constexpr std::size_t amount_digits = 18;

// A code box's text: empty, or the code an int column holds.
bool code_or_empty(const std::string& text)
{
    // The length is tested as well as the digits, so that code_or_null can convert the text
    // without overflow.
    const std::string t = ce::trim(text);
    return t.empty() || (ce::all_digits(t) && t.size() <= static_cast<std::size_t>(ce::int_code_digits));
}

// An empty box becomes a database null, not 0, so an account without a chart code stays apart from
// one with code 0. Call it only on text that code_or_empty has passed, because stoll throws on
// anything that does not start as a number.
db::Value code_or_null(const std::string& text)
{
    const std::string t = ce::trim(text);
    if (t.empty()) return {};
    return std::int64_t { std::stoll(t) };
}

// A text for its column; longer would be cut by one engine and refused by the other.
std::string fitted(const std::string& text, int length)
{
    // A text over the limit is refused by an exception. During a save that is thrown inside the
    // transaction, so nothing of the account is stored.
    ce::check_title(text, length);
    return text;
}

}  // namespace

// The selectors take the eight chart boxes, code and name for each of four levels, and a callback
// that moves on to the description. They borrow their lookup query from frmPass, so that window
// must exist before this one.
TfrmBanks::TfrmBanks(Program& prog)
    : forms::Form(prog.services, "frmBanks")
    , adoqTempTirbel(prog.dmHoruf.adocTirbel)
    , adoqBank(prog.dmHoruf.adocTirbel)
    , prog(prog)
    , m_selectors({ cmbKNo, cmbKName, cmbMNo, cmbMName, cmbTafsil, cmbTafsilName, cmbRizTafsil, cmbRizTafsilname },
                  prog.frmPass.adoqTemp, AccountSelectors::Variant::Bank, [this] { txtDes.set_focus(); })
{
    set_caption(tx::banksCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    GroupBox1.set_caption(tx::bankGroup);
    lblBank.set_caption(tx::lblBank);
    lblDep.set_caption(tx::lblDep);
    lblAcc.set_caption(tx::lblAcc);
    lblOwner.set_caption(tx::lblOwner);
    lblMojoodi.set_caption(tx::lblMojoodi);
    lblKol.set_caption(tx::lblKol);
    lblMoein.set_caption(tx::lblMoein);
    lblTafsil.set_caption(tx::lblTafsil);
    lblRizTafsil.set_caption(tx::lblRizTafsil);
    lblDes.set_caption(tx::lblDes);
    chkActive.set_caption(tx::chkActiveCap);
    // The active flag cannot be changed by the user here, but it is still saved: a new account
    // gets 1, and a clicked row brings its own flag into the hidden box, so saving it again keeps
    // its state.
    chkActive.set_visible(false);
    cmbBank.set_max_length(bname_length);
    txtDep.set_max_length(dep_length);
    txtAcc.set_max_length(acc_length);
    txtOwner.set_max_length(owner_length);
    txtDes.set_max_length(des_length);
    txtMojoodi.set_text("0");
    // The same digit limit that code_or_empty tests, so the boxes and the check must change
    // together.
    for (auto* code : { &cmbKNo, &cmbMNo, &cmbTafsil, &cmbRizTafsil }) code->set_max_length(ce::int_code_digits);
    for (auto* name : { &cmbKName, &cmbMName, &cmbTafsilName, &cmbRizTafsilname }) name->set_max_length(title_length);
    // The usual names are put in once, here; init_cmbBank hands the current items on as its
    // starting list, so they stay when stored names are added.
    std::vector<std::string> banks(std::begin(tx::bankNames), std::end(tx::bankNames));
    cmbBank.items().assign(std::move(banks));
    btnSave.set_caption(tx::btnSaveCap);
    btnNew.set_caption(tx::btnNewCap);
    btnDelete.set_caption(tx::btnDeleteCap);
    btnExit.set_caption(tx::btnExitCap);
    btnExit.set_cancel(true);
    btnNewDC.set_caption(tx::btnNewDCCap);
    treasury::list_grid(DBGrid1, adoqBank);
    DBGrid1.add_column("bname", tx::colBank, 110);
    DBGrid1.add_column("dep", tx::colDep, 110);
    DBGrid1.add_column("acc", tx::colAcc, 110);
    DBGrid1.add_column("owner", tx::colOwner, 120);
    DBGrid1.add_column("K#", tx::colKol, 60);
    DBGrid1.add_column("M#", tx::colMoein, 60);
    // Hidden together with chkActive; the query still supplies the text.
    DBGrid1.add_column("active_st", tx::colState, 60).set_visible(false);
    lay_out();
    wire_events();
}

void TfrmBanks::wire_events()
{
    on_show = [this] { FormShow(); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnDelete.on_click = [this] { btnDeleteClick(); };
    btnNewDC.on_click = [this] { btnNewDCClick(); };
    btnExit.on_click = [this] { close(); };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    // The chart boxes are left out because m_selectors looks after them and brings the focus to
    // txtDes itself.
    for (forms::Edit* box : std::initializer_list<forms::Edit*> { &cmbBank, &txtDep, &txtAcc, &txtOwner, &txtDes })
        treasury::enter_moves_on(*box, forms::arabic_letters);
    treasury::enter_moves_on(txtMojoodi, ce::refuse_non_digit);
    // The balance is never empty.
    txtMojoodi.on_change = [this] {
        if (!txtMojoodi.text().empty()) return;
        // Set without the callback, or this handler would be called again by its own change. The
        // zero is left selected so that the next digit replaces it: typing 5 gives 5, not 05.
        txtMojoodi.set_text("0", forms::AllowCallback::No);
        txtMojoodi.select_all();
    };
}

void TfrmBanks::FormShow()
{
    init_cmbBank();
    m_selectors.init_cmbKNo();
    init_adoqBank();
    // Comes last, so the window opens with empty boxes ready for a new account, whatever the
    // selectors and the list did before.
    btnNewClick();
}

void TfrmBanks::init_cmbBank()
{
    treasury::fill_bank_names(cmbBank, cmbBank.items().items(), prog.dmHoruf.adocTirbel,
                              "select distinct \"bname\" from \"bank\" where \"bname\" is not null");
}

void TfrmBanks::init_adoqBank()
{
    adoqBank.close();
    adoqBank.sql().clear();
    // The two state words are passed as parameters; the casts give them a type, since no column
    // beside them in the select list does. Neither word may be longer than 10 characters.
    adoqBank.sql().add("select \"bank\".*, case when \"active\" = 1 then cast(:a as varchar(10))");
    adoqBank.sql().add("else cast(:i as varchar(10)) end as \"active_st\" from \"bank\"");
    // Id 0 stands for no bank and is not an account, so it can be neither edited nor deleted from
    // the list.
    adoqBank.sql().add("where \"id\" > 0 order by \"id\"");
    adoqBank.param("a") = std::string(tx::active);
    adoqBank.param("i") = std::string(tx::inactive);
    adoqBank.open();
}

// Empties the boxes without firing their change handlers. The list's cursor stays where it is, so
// Delete still acts on the selected row although the boxes are empty.
void TfrmBanks::btnNewClick()
{
    for (forms::Edit* box : std::initializer_list<forms::Edit*> { &cmbBank, &txtDep, &txtAcc, &txtOwner, &txtDes })
        box->set_text({}, forms::AllowCallback::No);
    m_selectors.clear_binding();
    txtMojoodi.set_text("0", forms::AllowCallback::No);
    chkActive.set_checked(true, forms::AllowCallback::No);
    // While the window cannot take the focus, the box is made its active control instead, so that
    // typing starts there once it can.
    if (cmbBank.can_focus()) cmbBank.set_focus();
    else set_active_control(&cmbBank);
}

std::optional<std::int64_t> TfrmBanks::selected_id()
{
    // The open state is asked first, so an unopened list gives the same answer as an empty one.
    if (!adoqBank.active() || adoqBank.is_empty()) return std::nullopt;
    return adoqBank.field("id").as_integer();
}

void TfrmBanks::DBGrid1CellClick()
{
    const auto id = selected_id();
    if (!id) return;
    auto text = [this](const char* field) { return adoqBank.field(field).as_string(); };
    cmbBank.set_text(text("bname"));
    txtDep.set_text(text("dep"), forms::AllowCallback::No);
    txtAcc.set_text(text("acc"), forms::AllowCallback::No);
    txtOwner.set_text(text("owner"), forms::AllowCallback::No);
    m_selectors.show_binding(text("K#"), text("M#"), text("t#1"), text("tname"), text("t#2"), text("rname"));
    chkActive.set_checked(adoqBank.field("active").as_integer() == 1, forms::AllowCallback::No);
    txtDes.set_text(text("des"), forms::AllowCallback::No);
    // The balance is not in the "bank" row, so it is looked up by kind and party code. A missing
    // row or a null amount shows as 0, which keeps the box a number that Save can convert.
    const auto balance = ce::rows(prog.dmHoruf.adocTirbel,
                                  "select \"bed\", \"bes\" from \"tasvieh\" where \"pkind\" = :k and \"c#\" = :c",
                                  { { "k", std::int64_t { treasury::kind_opening_balance } },
                                    { "c", treasury::bank_party_code(*id) } });
    txtMojoodi.set_text(balance.empty() || balance[0][0].empty() ? "0" : balance[0][0], forms::AllowCallback::No);
}

// Stops at the first failure, warns, and puts the focus on the box to correct. The later steps
// rely on it: code_or_null and save_opening_balance convert the text without checking it again.
bool TfrmBanks::check_and_showwarning()
{
    auto refuse = [this](const char* text, forms::Control& box) {
        ce::warn(*this, text);
        box.set_focus();
        return false;
    };
    if (ce::trim(cmbBank.text()).empty()) return refuse(tx::needBank, cmbBank);
    if (ce::trim(txtAcc.text()).empty()) return refuse(tx::needAcc, txtAcc);
    const bool kol_code = !ce::trim(cmbKNo.text()).empty();
    const bool kol_name = !ce::trim(cmbKName.text()).empty();
    // The first chart level must have both code and name or neither. Both empty is allowed and
    // leaves the account unbound; a code without a name is a bad code, a name without a code a
    // missing one. Once the first level is filled, the second is required too.
    if (kol_code && kol_name) {
        const bool moein_code = !ce::trim(cmbMNo.text()).empty();
        // The focus goes to the code box in both cases; only the message differs. With code 12 and
        // no name it says the code is bad, with no code that one is needed.
        if (!moein_code || ce::trim(cmbMName.text()).empty())
            return refuse(moein_code ? tx::badMoein : tx::needMoein, cmbMNo);
    } else if (kol_code || kol_name) {
        return refuse(kol_code ? tx::badKol : tx::needKol, cmbKNo);
    }
    // A code that is not a number would reach the database as text.
    if (!code_or_empty(cmbKNo.text())) return refuse(tx::badKol, cmbKNo);
    if (!code_or_empty(cmbMNo.text())) return refuse(tx::badMoein, cmbMNo);
    if (!code_or_empty(cmbTafsil.text())) return refuse(tx::badTafsil, cmbTafsil);
    if (!code_or_empty(cmbRizTafsil.text())) return refuse(tx::badRizTafsil, cmbRizTafsil);
    // A typed code the lists did not offer is still in its box: the chart decides.
    if (forms::ComboBox* refused = m_selectors.refused_code()) {
        // The last message needs no test of its own: the fourth code box is the one left when the
        // other three are ruled out.
        const char* text = refused == &cmbKNo ? tx::badKol
            : refused == &cmbMNo              ? tx::badMoein
            : refused == &cmbTafsil           ? tx::badTafsil
                                              : tx::badRizTafsil;
        return refuse(text, *refused);
    }
    const std::string balance = ce::trim(txtMojoodi.text());
    // Eighteen digits reach at most 999,999,999,999,999,999, below the 64-bit limit of about 9.22
    // x 10^18, so stoll cannot overflow later. A minus sign is not a digit, so the balance cannot
    // be negative.
    if (!ce::all_digits(balance) || balance.size() > amount_digits) return refuse(tx::badMojoodi, txtMojoodi);
    return true;
}

// An account is known by its number and bank name together: the query finds the number, and
// rows_titled compares the name in column 1 with the box. If several match, the lowest id wins. A
// changed branch or holder therefore updates the account, while a changed number or bank name
// makes Save insert a new one, even after a click on an existing row.
std::optional<std::int64_t> TfrmBanks::check_if_bank_exists()
{
    const auto r = ce::rows_titled(prog.dmHoruf.adocTirbel,
                                   "select \"id\", \"bname\" from \"bank\" where \"acc\" = :a order by \"id\"",
                                   { { "a", txtAcc.text() } }, 1, cmbBank.text());
    if (r.empty()) return std::nullopt;
    return std::stoll(r[0][0]);
}

namespace {

// One set of values serves both the insert and the update, so a new column needs its entry here
// and its name in both statements. Empty codes go in as null, empty texts as empty text.
ce::Params bank_values(const TfrmBanks& f, std::int64_t id)
{
    return { { "id", id },
             { "bname", fitted(f.cmbBank.text(), bname_length) },
             { "dep", fitted(f.txtDep.text(), dep_length) },
             { "acc", fitted(f.txtAcc.text(), acc_length) },
             { "owner", fitted(f.txtOwner.text(), owner_length) },
             { "k", code_or_null(f.cmbKNo.text()) },
             { "kname", fitted(f.cmbKName.text(), title_length) },
             { "m", code_or_null(f.cmbMNo.text()) },
             { "mname", fitted(f.cmbMName.text(), title_length) },
             { "active", std::int64_t { f.chkActive.checked() ? 1 : 0 } },
             { "des", fitted(f.txtDes.text(), des_length) },
             { "t1", code_or_null(f.cmbTafsil.text()) },
             { "tname", fitted(f.cmbTafsilName.text(), title_length) },
             { "t2", code_or_null(f.cmbRizTafsil.text()) },
             { "rname", fitted(f.cmbRizTafsilname.text(), title_length) } };
}

}  // namespace

// Overwrites every column but the id with what the boxes hold, so a box left empty also empties
// its column.
void TfrmBanks::update_bank(std::int64_t id)
{
    ce::exec(prog.dmHoruf.adocTirbel,
             "update \"bank\" set \"bname\" = :bname, \"dep\" = :dep, \"acc\" = :acc, \"owner\" = :owner, \"K#\" = :k,"
             " \"KName\" = :kname, \"M#\" = :m, \"MName\" = :mname, \"active\" = :active, \"des\" = :des,"
             " \"t#1\" = :t1, \"tname\" = :tname, \"t#2\" = :t2, \"rname\" = :rname where \"id\" = :id",
             bank_values(*this, id));
}

void TfrmBanks::insert_into_bank(std::int64_t id)
{
    ce::exec(prog.dmHoruf.adocTirbel,
             "insert into \"bank\" (\"id\", \"bname\", \"dep\", \"acc\", \"owner\", \"K#\", \"KName\", \"M#\", \"MName\","
             " \"active\", \"des\", \"t#1\", \"tname\", \"t#2\", \"rname\")"
             " values (:id, :bname, :dep, :acc, :owner, :k, :kname, :m, :mname, :active, :des, :t1, :tname, :t2, :rname)",
             bank_values(*this, id));
}

// Keeps one opening row per account: if an account saved with 500 is saved again with 700, its row
// then holds 700 and no second row appears. Must run in the caller's transaction, after the id is
// settled. A balance of 0 is written as a row too.
void TfrmBanks::save_opening_balance(std::int64_t id)
{
    auto& suite = prog.dmHoruf.adocTirbel;
    const std::int64_t balance = std::stoll(ce::trim(txtMojoodi.text()));
    const ce::Params row { { "k", std::int64_t { treasury::kind_opening_balance } },
                           { "c", treasury::bank_party_code(id) } };
    if (ce::exists(suite, "select 1 from \"tasvieh\" where \"pkind\" = :k and \"c#\" = :c", row)) {
        // Only the amounts change; the row keeps the date and text it was first given.
        ce::exec(suite, "update \"tasvieh\" set \"bed\" = :bed, \"bes\" = 0 where \"pkind\" = :k and \"c#\" = :c",
                 { row[0], row[1], { "bed", balance } });
        return;
    }
    // The new row is dated with the current day, converted to the Shamsi calendar.
    treasury::Insert_into_Tasvieh(prog, treasury::kind_opening_balance, treasury::bank_party(id), treasury::no_operation,
                                  balance, 0, prog.frmMain.MiladyToShamsi(date_value(services().now())),
                                  std::string(treasury::des_separator) + tx::openingText,
                                  treasury::origin_opening_balance);
}

void TfrmBanks::btnSaveClick()
{
    if (!check_and_showwarning()) return;
    auto& suite = prog.dmHoruf.adocTirbel;
    bool saved = false;
    try {
        // The id is drawn and the account written with its balance in one transaction.
        db::Transaction t(suite);
        // Looked up inside the transaction, so that the choice between update and insert belongs
        // to the same unit of work as the write.
        const auto existing = check_if_bank_exists();
        const std::int64_t id = existing ? *existing : treasury::next_bank_id(suite);
        if (existing) update_bank(id);
        else insert_into_bank(id);
        save_opening_balance(id);
        t.commit();
        // Set only after the commit, so a failure in the commit itself is also reported.
        saved = true;
    } catch (const std::exception&) {
        // Rolled back; the user is told in the window's own words once the database is free.
    }
    if (!saved) ce::error(*this, tx::failed);
    init_cmbBank();
    init_adoqBank();
    btnNewClick();
}

void TfrmBanks::btnDeleteClick()
{
    const auto id = selected_id();
    if (!id) return;
    auto& suite = prog.dmHoruf.adocTirbel;
    // Asked before the question, so the user is not made to confirm a delete that would be refused
    // anyway.
    if (const auto refusal = treasury::bank_use_refusal(suite, *id)) {
        ce::error(*this, *refusal);
        return;
    }
    if (!ce::ask(*this, tx::askDeleteBank)) return;
    // Carries the second answer out of the block, so that the message appears after the
    // transaction has ended and does not hold it open while the user reads.
    std::optional<std::string> refusal;
    {
        // Checked again with the delete: another workstation may have used the account
        // since. Its opening balance goes with it, so that a later account inherits nothing.
        db::Transaction t(suite);
        refusal = treasury::bank_use_refusal(suite, *id);
        if (!refusal) {
            ce::exec(suite, "delete from \"tasvieh\" where \"pkind\" = :k and \"c#\" = :c",
                     { { "k", std::int64_t { treasury::kind_opening_balance } }, { "c", treasury::bank_party_code(*id) } });
            ce::exec(suite, "delete from \"bank\" where \"id\" = :id", { { "id", *id } });
        }
        // Reached after a refusal as well; nothing has been written then, and the commit just ends
        // the transaction.
        t.commit();
    }
    if (refusal) {
        ce::error(*this, *refusal);
        return;
    }
    init_cmbBank();
    init_adoqBank();
    btnNewClick();
}

// Opens the TfrmDC window for a stored account. The bank name and number in the boxes must match
// one, because the dialog is given its id.
void TfrmBanks::btnNewDCClick()
{
    if (ce::trim(cmbBank.text()).empty()) {
        ce::warn(*this, tx::chooseBankFirst);
        return;
    }
    // The account the boxes show, whichever row the list's cursor has moved to since.
    const auto id = check_if_bank_exists();
    // An account typed but not yet saved has no id, so it gets the same warning as an empty bank
    // box.
    if (!id) {
        ce::warn(*this, tx::chooseBankFirst);
        return;
    }
    auto dialog = std::make_unique<TfrmDC>(prog);
    dialog->create();
    // The id must be set before show_modal, which returns only when the dialog is closed.
    dialog->strBID = std::to_string(*id);
    dialog->show_modal();
    dialog->destroy();
}

// The account's boxes in the group: bank and branch, number and holder, balance, the four
// chart levels with code and name side by side, the description and the group's buttons;
// the list of accounts under it, and Delete and Exit along the bottom.
void TfrmBanks::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(560);
    GroupBox1.set_arrangement(A::column({
        A::fields({ { lblBank, cmbBank }, { lblDep, txtDep }, { lblAcc, txtAcc }, { lblOwner, txtOwner } }, 2),
        A::fields({ { lblMojoodi, txtMojoodi } }),
        A::fields({ { lblKol, A::row({ cmbKNo, A::fill(cmbKName) }) },
                    { lblMoein, A::row({ cmbMNo, A::fill(cmbMName) }) },
                    { lblTafsil, A::row({ cmbTafsil, A::fill(cmbTafsilName) }) },
                    { lblRizTafsil, A::row({ cmbRizTafsil, A::fill(cmbRizTafsilname) }) } }, 2),
        A::fields({ { lblDes, A::fill(txtDes) } }),
        A::buttons({ btnSave, btnNew, btnNewDC }),
    }));
    // The list takes the room that the group and the bottom buttons leave.
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1), A::buttons({ btnDelete, btnExit }) }));
}

/*
 * Edits the cheque books of the bank whose id is in strBID. The commands turn on strDCID: empty
 * means a new book is being typed, otherwise it is the book last clicked in the grid, and save
 * inserts or updates accordingly. A new book is written as one dc row followed by one pcheq row
 * per serial, in one transaction. Save and delete finish by emptying the form and reloading the
 * list, so a book has to be clicked again before the next command on it.
 */
#include "treasury/DC_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "treasury/AccountSelectors.h"
#include "treasury/ChequeLists.h"
#include "treasury/DCCheqsGrid_Unit.h"
#include "treasury/TreasuryTexts.h"

#include <memory>

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// These two limit what can be typed and are checked again just before a book is written.
constexpr int dcname_length = 50;
constexpr int des_length = 150;
// A book holds at least one leaf, and no more than a printer binds.
constexpr std::int64_t largest_book = 1000;
// Serials are bigints; the last leaf's serial must fit as well.
constexpr std::size_t serial_digits = 15;

}  // namespace

TfrmDC::TfrmDC(Program& prog)
    : forms::Form(prog.services, "frmDC")
    , adoqDC(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    set_caption(tx::dcCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    GroupBox1.set_caption(tx::dcGroup);
    lblDCName.set_caption(tx::lblDCName);
    lblFirstSerial.set_caption(tx::lblFirstSerial);
    lblPCount.set_caption(tx::lblPCount);
    lblDes.set_caption(tx::lblDesDC);
    chkActive.set_caption(tx::active);
    txtDCName.set_max_length(dcname_length);
    txtDes.set_max_length(des_length);
    txtFirstSerial.set_max_length(static_cast<int>(serial_digits));
    // Five digits can be typed, but check_and_showwarning accepts no more than 1000, so 99999 fits
    // the box and is refused on saving.
    txtPCount.set_max_length(5);
    for (auto [button, caption] : { std::pair { &btnNew, tx::newHint }, std::pair { &btnSave, tx::saveHint },
                                    std::pair { &btnDelete, tx::delHint }, std::pair { &btnExit, tx::exitHint } }) {
        button->set_caption(caption);
        button->set_hint(caption);
    }
    btnCheqs.set_caption(tx::btnManageCheqs);
    btnExit.set_cancel(true);
    treasury::list_grid(DBGrid1, adoqDC);
    DBGrid1.add_column("dcname", tx::colDCName, 160);
    DBGrid1.add_column("firstser", tx::colFirstSerial, 110);
    DBGrid1.add_column("pcount", tx::colPCount, 90);
    lay_out();
    wire_events();
}

void TfrmDC::wire_events()
{
    on_show = [this] { FormShow(); };
    DBGrid1.on_cell_click = [this](forms::GridColumn*) { DBGrid1CellClick(); };
    btnNew.on_click = [this] { btnNewClick(); };
    btnSave.on_click = [this] { btnSaveClick(); };
    btnDelete.on_click = [this] { btnDeleteClick(); };
    btnCheqs.on_click = [this] { btnCheqsClick(); };
    btnExit.on_click = [this] { close(); };
    for (forms::Edit* box : { &txtDCName, &txtDes }) treasury::enter_moves_on(*box, forms::arabic_letters);
    for (forms::Edit* box : { &txtFirstSerial, &txtPCount }) {
        treasury::enter_moves_on(*box, treasury::amount_key);
        // An emptied number box returns to 0, selected so that the next digit replaces it.
        // AllowCallback::No keeps set_text from calling this handler again.
        box->on_change = [box] {
            if (!box->text().empty()) return;
            box->set_text("0", forms::AllowCallback::No);
            box->select_all();
        };
    }
}

void TfrmDC::FormShow()
{
    strDCID.clear();
    btnNewClick();
    init_adoqDC();
}

void TfrmDC::init_adoqDC()
{
    adoqDC.close();
    adoqDC.sql().clear();
    adoqDC.sql().add("select * from \"dc\" where \"bid\" = :bid order by \"dcid\" desc");
    adoqDC.param("bid") = ce::lookup_code(strBID);
    adoqDC.open();
}

void TfrmDC::DBGrid1CellClick()
{
    if (!adoqDC.active() || adoqDC.is_empty()) return;
    // From here until the form is cleared, save updates this book, and delete and the leaves
    // window work on it.
    strDCID = adoqDC.field("dcid").as_string();
    txtDCName.set_text(adoqDC.field("dcname").as_string(), forms::AllowCallback::No);
    txtFirstSerial.set_text(adoqDC.field("firstser").as_string(), forms::AllowCallback::No);
    txtPCount.set_text(adoqDC.field("pcount").as_string(), forms::AllowCallback::No);
    txtDes.set_text(adoqDC.field("des").as_string(), forms::AllowCallback::No);
    chkActive.set_checked(adoqDC.field("active").as_integer() == 1, forms::AllowCallback::No);
    // The leaves were created from these two numbers when the book was inserted, so they are shown
    // but locked.
    txtFirstSerial.set_enabled(false);
    txtPCount.set_enabled(false);
}

void TfrmDC::btnNewClick()
{
    // Emptying the id is what turns the next save into an insert. The serial and count boxes are
    // opened again because a click on a book may have locked them.
    strDCID.clear();
    txtFirstSerial.set_enabled(true);
    txtPCount.set_enabled(true);
    txtDCName.set_text({}, forms::AllowCallback::No);
    txtDes.set_text({}, forms::AllowCallback::No);
    txtFirstSerial.set_text("0", forms::AllowCallback::No);
    txtPCount.set_text("0", forms::AllowCallback::No);
    chkActive.set_checked(true, forms::AllowCallback::No);
    if (txtDCName.can_focus()) txtDCName.set_focus();
    else set_active_control(&txtDCName);
}

// A new book's serials and count, refused here rather than left to the database: a book of
// no leaves, a decimal point or a serial past the column would otherwise be stored.
bool TfrmDC::check_and_showwarning()
{
    // For a stored book the serial and the count are locked and not written, so there is nothing
    // to check.
    if (!strDCID.empty()) return true;
    auto refuse = [this](const char* text, forms::Edit& box) {
        ce::warn(*this, text);
        box.set_focus();
        box.select_all();
        return false;
    };
    const std::string serial = ce::trim(txtFirstSerial.text());
    // Digits only and at most 15 of them, which insert_into_dc relies on when it calls std::stoll.
    // Even 999999999999999 plus the 999 further leaves of the largest book fits in 64 bits.
    if (!ce::all_digits(serial) || serial.empty() || serial.size() > serial_digits)
        return refuse(tx::badFirstSerial, txtFirstSerial);
    const std::string count = ce::trim(txtPCount.text());
    // The order matters: std::stoll throws on text without a number, so it runs only after the
    // text has proved to be one to five digits. 1 and 1000 pass; 0, 1001 and 12.5 are refused.
    if (!ce::all_digits(count) || count.empty() || count.size() > 5 || std::stoll(count) < 1
        || std::stoll(count) > largest_book)
        return refuse(tx::badPCount, txtPCount);
    return true;
}

// Leaves firstser and pcount out of the update: a change there would no longer agree with the
// leaves already in pcheq.
void TfrmDC::update_dc()
{
    ce::check_title(txtDCName.text(), dcname_length);
    ce::check_title(txtDes.text(), des_length);
    ce::exec(prog.dmHoruf.adocTirbel,
             "update \"dc\" set \"dcname\" = :n, \"des\" = :d, \"active\" = :a where \"dcid\" = :id",
             { { "n", txtDCName.text() },
               { "d", txtDes.text() },
               { "a", std::int64_t { chkActive.checked() ? 1 : 0 } },
               { "id", ce::lookup_code(strDCID) } });
}

// Needs check_and_showwarning to have passed, since std::stoll throws on text that is no number,
// and a transaction held by the caller, since two tables are written.
void TfrmDC::insert_into_dc()
{
    ce::check_title(txtDCName.text(), dcname_length);
    ce::check_title(txtDes.text(), des_length);
    const std::int64_t first = std::stoll(ce::trim(txtFirstSerial.text()));
    const std::int64_t count = std::stoll(ce::trim(txtPCount.text()));
    // The identity comes back from the insert itself, so no other workstation's book can
    // be read in its place.
    const auto r = ce::rows(prog.dmHoruf.adocTirbel,
                            "insert into \"dc\" (\"bid\", \"dcname\", \"firstser\", \"pcount\", \"des\", \"active\")"
                            " values (:bid, :n, :f, :c, :d, :a) returning \"dcid\"",
                            { { "bid", ce::lookup_code(strBID) },
                              { "n", txtDCName.text() },
                              { "f", first },
                              { "c", count },
                              { "d", txtDes.text() },
                              { "a", std::int64_t { chkActive.checked() ? 1 : 0 } } });
    // The insert returns one row with one column, the new dcid. If it came back empty, at would
    // throw and btnSaveClick would roll the book back.
    insert_into_pcheq(std::stoll(r.at(0).at(0)), first, count);
}

void TfrmDC::insert_into_pcheq(std::int64_t dcid, std::int64_t first, std::int64_t count)
{
    // One query object serves all the leaves: dcid is bound once and only the serial changes. Each
    // leaf starts blank, with status 0 and price 0.
    db::Query q(prog.dmHoruf.adocTirbel);
    q.sql().add("insert into \"pcheq\" (\"dcid\", \"ch#\", \"edate\", \"price\", \"horuf\", \"vajh\", \"rec\", \"des\","
                " \"status\", \"ifbargashti\") values (:dcid, :ch, '', 0, '', '', '', '', 0, 0)");
    q.param("dcid") = dcid;
    // The end is exclusive: a first serial of 100 with a count of 25 makes the leaves 100 to 124.
    for (std::int64_t s = first; s < first + count; ++s) {
        q.param("ch") = s;
        q.exec_sql();
    }
}

void TfrmDC::btnSaveClick()
{
    if (!check_and_showwarning()) return;
    bool saved = false;
    try {
        // A book and its leaves exist together or not at all.
        db::Transaction t(prog.dmHoruf.adocTirbel);
        if (strDCID.empty()) insert_into_dc();
        else update_dc();
        t.commit();
        // Set only after the commit has returned, so an error in the commit itself is also
        // reported as a failed save.
        saved = true;
    } catch (const std::exception&) {
        // Rolled back; told below once the database is free.
    }
    if (saved) ce::inform(*this, tx::saved);
    else ce::error(*this, tx::saveFailed);
    // These two run after a failure as well: the form goes back to a new book and the grid shows
    // what is really stored.
    btnNewClick();
    init_adoqDC();
}

void TfrmDC::btnDeleteClick()
{
    if (strDCID.empty()) {
        ce::warn(*this, tx::chooseDCFirst);
        return;
    }
    auto& suite = prog.dmHoruf.adocTirbel;
    const ce::Params book { { "id", ce::lookup_code(strDCID) } };
    // Any status other than 0 counts as used, so a book can be deleted only while all its leaves
    // are blank.
    const char* used = "select \"chid\" from \"pcheq\" where \"dcid\" = :id and \"status\" <> 0";
    if (ce::exists(suite, used, book)) {
        ce::error(*this, tx::dcHasCheqs);
        return;
    }
    if (!ce::ask(*this, tx::askDelete)) return;
    enum class Outcome { Deleted, Used, Failed } outcome = Outcome::Failed;
    try {
        // Asked again with the delete: another workstation may have issued a leaf since.
        db::Transaction t(suite);
        if (ce::exists(suite, used, book)) {
            // This path leaves the transaction without a commit; nothing has been written in it
            // yet.
            outcome = Outcome::Used;
        } else {
            ce::exec(suite, "delete from \"dc\" where \"dcid\" = :id", book);
            // The leaves go with their book. The commit follows both deletes, so an error in the
            // second one also brings the book back.
            ce::exec(suite, "delete from \"pcheq\" where \"dcid\" = :id", book);
            t.commit();
            outcome = Outcome::Deleted;
        }
    } catch (const std::exception&) {
        outcome = Outcome::Failed;
    }
    if (outcome == Outcome::Deleted) ce::inform(*this, tx::dcDeleted);
    else if (outcome == Outcome::Used) ce::error(*this, tx::dcHasCheqs);
    else ce::inform(*this, tx::deleteFailed);
    btnNewClick();
    init_adoqDC();
}

void TfrmDC::btnCheqsClick()
{
    if (strDCID.empty()) {
        ce::warn(*this, tx::chooseDC);
        return;
    }
    auto dialog = std::make_unique<TfrmDCCheqsGrid>(prog);
    dialog->create();
    // Must be set before show_modal, because the dialog loads its leaves by this id as soon as it
    // is shown.
    dialog->strDCID = strDCID;
    dialog->show_modal();
    // The book list is not reloaded here: the dialog works on leaves and changes none of the dc
    // columns that this grid shows.
    dialog->destroy();
}

void TfrmDC::lay_out()
{
    using A = forms::Arrangement;
    DBGrid1.set_width(420);
    GroupBox1.set_arrangement(A::column({
        A::fields({ { lblDCName, txtDCName }, { lblFirstSerial, txtFirstSerial }, { lblPCount, txtPCount },
                    { lblDes, A::fill(txtDes) } }),
        chkActive,
    }));
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1),
                                A::buttons({ btnNew, btnSave, btnDelete, btnCheqs, btnExit }) }));
}

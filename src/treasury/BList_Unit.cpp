/*
 * Shows and records the lines of one account in the blist table for the current year. Enter in the
 * general code box loads the subsidiary lists, and Enter in the subsidiary box opens the account's
 * lines and appends an empty one. Enter then walks the grid's cells until an amount completes the
 * line, and store_line writes it with its own statements, reopens the list and starts the next
 * line. adoqBList holds the lines being shown and typed, while adoqTemp serves the short lookups
 * in between. The two code boxes are read again at each statement, so they decide which account a
 * line goes to.
 */
#include "treasury/BList_Unit.h"

#include "accounts/ChartEditors.h"
#include "platform/db/connection.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "treasury/StatementAccounts.h"
#include "treasury/TreasuryTexts.h"

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// Positions in the grid, in the order the constructor adds the columns. DBGrid1KeyPress and
// begin_new_line rely on the two agreeing.
enum Column { colRno, colDate, colNumber, colDes, colBed, colBes };

// These lengths limit both the typing in the grid and the check in store_line; change them
// together with the columns of the table.
constexpr int date_length = 8;
constexpr int number_length = 20;
constexpr int des_length = 300;

// Tells whether an amount was typed: empty text, blanks and 000 give false, 50 gives true. It does
// not check that the text is a number; store_line does that through whole_amount.
bool non_zero(const std::string& text)
{
    const std::string t = text::trim(text);
    return !t.empty() && t.find_first_not_of('0') != std::string::npos;
}

}  // namespace

// Both queries use the connection on which store_line opens its transaction, so the number lookup
// on adoqTemp runs inside it.
TfrmBList::TfrmBList(Program& prog)
    : forms::Form(prog.services, "frmBList")
    , adoqBList(prog.dmHoruf.ADOConnection)
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::blistCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    lblKol.set_caption(tx::lblKolWide);
    lblMoein.set_caption(tx::lblMoein);
    for (auto* code : { &cmbKNo, &cmbMNo }) code->set_max_length(ce::int_code_digits);
    // Names can only be picked, not typed, so each name shown comes from a row that also has a
    // code.
    cmbKName.set_style(forms::ComboStyle::DropDownList);
    cmbMName.set_style(forms::ComboStyle::DropDownList);
    Ins1.set_caption(tx::insItem);
    Ins1.set_shortcut("Insert");
    DBGrid1.set_popup_menu(&PopupMenu1);
    DBGrid1.set_data_source(&adoqBList);
    // Read-only because the number is given by adoqBListNewRecord and ret_new_RNO, not by the
    // user.
    DBGrid1.add_column("r#", tx::colRow, 50).set_read_only(true);
    DBGrid1.add_column("mdate", tx::colDate, 80).set_max_length(date_length);
    DBGrid1.add_column("s#", tx::colDocNo, 110).set_max_length(number_length);
    DBGrid1.add_column("des", tx::colLineDes, 260).set_max_length(des_length);
    // A braced list is evaluated from left to right, so bed is added before bes, as Column
    // expects.
    for (forms::GridColumn* amount : { &DBGrid1.add_column("bed", tx::colBed, 110), &DBGrid1.add_column("bes", tx::colBes, 110) }) {
        amount->set_display_format("#,##0");
        amount->set_max_length(forms::WholeNumber::BigInt);
    }
    // Hidden, but still the button that Escape presses, so Escape closes the window.
    btnEscape.set_visible(false);
    btnEscape.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmBList::wire_events()
{
    on_show = [this] { FormShow(); };
    cmbKNo.on_key_press = [this](forms::KeyPressEvent& e) { cmbKNoKeyPress(e); };
    cmbMNo.on_key_press = [this](forms::KeyPressEvent& e) { cmbMNoKeyPress(e); };
    cmbKName.on_select = [this] { cmbKNameSelect(); };
    cmbMName.on_select = [this] { cmbMNameSelect(); };
    DBGrid1.on_key_press = [this](forms::KeyPressEvent& e) { DBGrid1KeyPress(e); };
    treasury::keep_rows(DBGrid1);
    Ins1.on_click = [this] { Ins1Click(); };
    adoqBList.on_new_record = [this](db::Query&) { adoqBListNewRecord(); };
    btnEscape.on_click = [this] { close(); };
}

void TfrmBList::FormShow()
{
    init_Kol_Combos();
    // The lines of the last use belong to an account that is no longer shown.
    adoqBList.close();
    cmbKNo.set_focus();
}

void TfrmBList::init_Kol_Combos() { treasury::init_kol_lists(adoqTemp, cmbKNo, cmbKName, cmbMNo, cmbMName); }

void TfrmBList::init_Moein_Combos() { treasury::init_moein_lists(adoqTemp, cmbKNo.text(), cmbMNo, cmbMName); }

void TfrmBList::cmbKNoKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (cmbKNo.text().empty()) return;
    // An unknown code leaves the name empty, and the next line then keeps the focus here and the
    // subsidiary lists as they were.
    cmbKName.set_text(treasury::name_of_code(cmbKNo, cmbKName));
    if (cmbKName.text().empty()) return;
    init_Moein_Combos();
    cmbMNo.set_focus();
}

void TfrmBList::cmbMNoKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (cmbMNo.text().empty()) return;
    cmbMName.set_text(treasury::name_of_code(cmbMNo, cmbMName));
    if (cmbMName.text().empty() || cmbKNo.text().empty()) return;
    // Drops a line still being typed, such as the empty one that begin_new_line leaves open,
    // before the list is reopened for another account.
    if (adoqBList.active() && adoqBList.state() != db::DatasetState::Browse) adoqBList.cancel();
    init_adoqBList();
    begin_new_line();
}

void TfrmBList::cmbKNameSelect()
{
    const int i = cmbKName.item_index();
    // The code and name lists run in parallel, so the index of the name finds the code. The
    // subsidiary lists are not loaded here; that waits for Enter in cmbKNo.
    if (i >= 0 && i < cmbKNo.items().count()) cmbKNo.set_text(cmbKNo.items()[i]);
}

void TfrmBList::cmbMNameSelect()
{
    const int i = cmbMName.item_index();
    if (i >= 0 && i < cmbMNo.items().count()) cmbMNo.set_text(cmbMNo.items()[i]);
}

void TfrmBList::init_adoqBList()
{
    adoqBList.close();
    adoqBList.sql().clear();
    // The order by r# makes the last row the latest line, from which adoqBListNewRecord takes the
    // description to repeat.
    adoqBList.sql().add("select * from \"blist\" where \"k#\" = :k and \"m#\" = :m and \"syear\" = :y order by \"r#\"");
    adoqBList.param("k") = ce::lookup_code(cmbKNo.text());
    adoqBList.param("m") = ce::lookup_code(cmbMNo.text());
    adoqBList.param("y") = prog.frmMain.strCurrentYear;
    adoqBList.open();
}

void TfrmBList::begin_new_line()
{
    adoqBList.append();
    DBGrid1.set_focus();
    // Typing starts at the date, past the number that is already filled in.
    DBGrid1.set_selected_index(colDate);
}

void TfrmBList::adoqBListNewRecord()
{
    // The new line stands at the cursor; the list's own last line is the one before it
    // when the line was added at the end.
    const int n = adoqBList.record_count();
    // With a count of 4 and the cursor at 3, the new line is at the end and last is 2, the line
    // before it. With the cursor at 1, last is 3. For the first line of an account, count 1 and
    // cursor 0 give -1, and the description to repeat is empty.
    const int last = adoqBList.recno() == n - 1 ? n - 2 : n - 1;
    const int des = adoqBList.field("des").index();
    strLastDes = last >= 0 ? db::to_text(adoqBList.value_at(last, des)) : std::string();
    // A number for show while the line is typed; store_line takes a fresh one when it writes.
    adoqBList.field("r#") = ret_new_RNO();
}

// Numbers run separately for each account and year: if the highest stored is 7, the result is 8.
// It reserves nothing, so the result holds only until someone else stores a line.
std::int64_t TfrmBList::ret_new_RNO()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select max(\"r#\") from \"blist\" where \"k#\" = :k and \"m#\" = :m and \"syear\" = :y");
    adoqTemp.param("k") = ce::lookup_code(cmbKNo.text());
    adoqTemp.param("m") = ce::lookup_code(cmbMNo.text());
    adoqTemp.param("y") = prog.frmMain.strCurrentYear;
    adoqTemp.open();
    const std::int64_t max = adoqTemp.is_empty() ? 0 : adoqTemp.field(0).as_integer();
    adoqTemp.close();
    return max + 1;
}

bool TfrmBList::check_if_row_exists(std::int64_t rno, const std::string& year)
{
    // Looks for the same four values that Update_BList puts in its where clause, so a true result
    // means the update has a row to hit.
    return ce::exists(prog.dmHoruf.ADOConnection,
                      "select \"r#\" from \"blist\" where \"r#\" = :r and \"syear\" = :y and \"k#\" = :k and \"m#\" = :m",
                      { { "r", rno }, { "y", year }, { "k", ce::lookup_code(cmbKNo.text()) },
                        { "m", ce::lookup_code(cmbMNo.text()) } });
}

// The date, number and description come from the current grid line, so adoqBList must still stand
// on it. The amounts are passed in because store_line has already turned them into whole numbers.
void TfrmBList::Update_BList(std::int64_t bed, std::int64_t bes)
{
    ce::exec(prog.dmHoruf.ADOConnection,
             "update \"blist\" set \"mdate\" = :d, \"s#\" = :s, \"des\" = :des, \"bed\" = :bed, \"bes\" = :bes"
             " where \"r#\" = :r and \"syear\" = :y and \"k#\" = :k and \"m#\" = :m",
             { { "d", cell("mdate") }, { "s", cell("s#") }, { "des", cell("des") },
               { "bed", bed }, { "bes", bes }, { "r", std::int64_t { std::stoll(cell("r#")) } }, { "y", prog.frmMain.strCurrentYear },
               { "k", ce::lookup_code(cmbKNo.text()) }, { "m", ce::lookup_code(cmbMNo.text()) } });
}

void TfrmBList::insert_into_BList(std::int64_t rno, std::int64_t bed, std::int64_t bes)
{
    ce::exec(prog.dmHoruf.ADOConnection,
             "insert into \"blist\" (\"r#\", \"syear\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"mdate\", \"s#\", \"des\", \"bed\", \"bes\")"
             " values (:r, :y, :k, :m, 0, 0, :d, :s, :des, :bed, :bes)",
             { { "r", rno }, { "y", prog.frmMain.strCurrentYear }, { "k", ce::lookup_code(cmbKNo.text()) },
               { "m", ce::lookup_code(cmbMNo.text()) }, { "d", cell("mdate") }, { "s", cell("s#") },
               { "des", cell("des") }, { "bed", bed }, { "bes", bes } });
}

std::string TfrmBList::cell(const char* field) { return adoqBList.field(field).as_string(); }

void TfrmBList::set_cell(const char* field, db::Value value)
{
    // Only a stored line being browsed has to be opened for editing. A new line stays in the
    // Insert state, by which store_line knows to give it a number.
    if (adoqBList.state() == db::DatasetState::Browse) adoqBList.edit();
    adoqBList.field(field) = std::move(value);
}

bool TfrmBList::codes_checked(std::int64_t& kol, std::int64_t& moein)
{
    const auto k = treasury::whole_code(cmbKNo.text());
    const auto m = treasury::whole_code(cmbMNo.text());
    if (!k || !m) {
        // If both codes are bad, the general one is reported first. The two results are set only
        // when both are good.
        ce::warn(*this, k ? tx::badMoein : tx::badKol);
        return false;
    }
    kol = *k;
    moein = *m;
    return true;
}

// Checks everything before the transaction opens, so a refused line stays in the grid as typed and
// can be corrected.
void TfrmBList::store_line()
{
    std::int64_t kol = 0;
    std::int64_t moein = 0;
    if (!codes_checked(kol, moein)) return;
    const auto bed = treasury::whole_amount(cell("bed"));
    const auto bes = treasury::whole_amount(cell("bes"));
    if (!bed || !bes) {
        ce::warn(*this, tx::badAmount);
        return;
    }
    ce::check_title(cell("mdate"), date_length);
    ce::check_title(cell("s#"), number_length);
    ce::check_title(cell("des"), des_length);
    const std::string year = prog.frmMain.strCurrentYear;
    {
        // A new line takes its number when it is written, so that two workstations typing
        // lines of one account never store two under one number or overwrite each other.
        db::Transaction transaction(prog.dmHoruf.ADOConnection);
        // If two workstations both show 8 and the first has stored its line, the second reads a
        // maximum of 8 here and stores 9.
        if (adoqBList.state() == db::DatasetState::Insert) insert_into_BList(ret_new_RNO(), *bed, *bes);
        else if (const std::int64_t rno = std::stoll(cell("r#")); check_if_row_exists(rno, year)) Update_BList(*bed, *bes);
        else insert_into_BList(rno, *bed, *bes);
        transaction.commit();
    }
    // The statements above have already written the line, so the grid's own copy is dropped
    // instead of being posted as well. This must follow them, as they read its cells; reopening
    // then brings the stored row back.
    adoqBList.cancel();
    init_adoqBList();
    begin_new_line();
}

// Enter moves right only from a filled cell, so the date, number and description come before the
// amounts.
void TfrmBList::DBGrid1KeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (!adoqBList.active()) return;
    auto present = [this](const char* field) { return !text::trim(cell(field)).empty(); };
    switch (DBGrid1.selected_index()) {
    case colRno:
        if (present("r#")) DBGrid1.set_selected_index(colDate);
        break;
    case colDate:
        if (present("mdate")) DBGrid1.set_selected_index(colNumber);
        break;
    case colNumber:
        if (present("s#")) DBGrid1.set_selected_index(colDes);
        break;
    case colDes:
        if (present("des")) DBGrid1.set_selected_index(colBed);
        break;
    case colBed:
        if (non_zero(cell("bed"))) {
            // A line carries one amount: Enter on 500 in bed stores 500 and 0, even if bes held
            // 200.
            set_cell("bes", std::int64_t { 0 });
            store_line();
        } else {
            set_cell("bed", std::int64_t { 0 });
            DBGrid1.set_selected_index(colBes);
        }
        break;
    case colBes:
        if (non_zero(cell("bes"))) {
            set_cell("bed", std::int64_t { 0 });
            store_line();
        } else {
            set_cell("bes", std::int64_t { 0 });
            // With both amounts zero, Enter goes back and forth between the two cells and the line
            // is not stored.
            DBGrid1.set_selected_index(colBed);
        }
        break;
    default: break;
    }
}

void TfrmBList::Ins1Click()
{
    if (!adoqBList.active() || adoqBList.is_empty()) return;
    // Repeats the description that adoqBListNewRecord kept when the latest line was begun. On a
    // stored line, set_cell opens it for editing, and it is written only once Enter is pressed on
    // an amount.
    set_cell("des", strLastDes);
}

// The account's general and subsidiary boxes over the lines.
void TfrmBList::lay_out()
{
    using A = forms::Arrangement;
    cmbKName.set_width(200);
    cmbMName.set_width(200);
    // The sum of the column widths set in the constructor: 50 + 80 + 110 + 260 + 110 + 110 = 720.
    // Change it along with them.
    DBGrid1.set_width(720);
    DBGrid1.set_height(360);
    GroupBox1.set_arrangement(A::fields({ { lblKol, A::row({ cmbKNo, A::fill(cmbKName) }) },
                                          { lblMoein, A::row({ cmbMNo, A::fill(cmbMName) }) } }));
    set_arrangement(A::column({ GroupBox1, A::fill(DBGrid1), btnEscape }));
}

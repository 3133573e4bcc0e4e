/*
 * Compares the voucher rows in bs with the statement lines in blist for one account and year.
 * RadioButton2 and RadioButton4 go through compare, which has Create_Views count the equal amounts
 * on each side and then fills sgBed and sgBes through fill_list. RadioButton1 instead opens a join
 * in adoqConflict and shows it in DBGrid1, where the lists stood. The views must exist before a
 * list is filled, and they live on the same connection that fill_list reads from. A double click
 * on a list row passes its amount to the frmConflict1 window.
 */
#include "treasury/conflict_Rep_Unit.h"

#include "accounts/ChartEditors.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "treasury/Conflict1_Unit.h"
#include "treasury/StatementAccounts.h"
#include "treasury/TreasuryTexts.h"

#include <stdexcept>

namespace ce = chart_editors;
namespace tx = treasury_texts;

namespace {

// The values are the grid column indexes, so their order is the order on screen and their number
// must agree with set_col_count(3) in the constructor.
enum ListColumn { colRow, colAmount, colSurplus };

// One counting view: side is the column of table that is filtered and grouped, while amount and
// count are the column names the view gives its result. The second entry, for example, groups bs
// by bes and yields bs_bes with bs_bes_count.
struct ViewDef {
    const char* name;
    const char* table;
    const char* side;
    const char* amount;
    const char* count;
};

// The four list methods repeat these view and column names as literals, so a name changed here
// must be changed there too.
constexpr ViewDef views[] = {
    { "vbs_bed", "bs", "bed", "bs_bed", "bs_bed_count" },
    { "vbs_bes", "bs", "bes", "bs_bes", "bs_bes_count" },
    { "vblist_bed", "blist", "bed", "blist_bed", "blist_bed_count" },
    { "vblist_bes", "blist", "bes", "blist_bes", "blist_bes_count" },
};

// Puts a name in double quotes for SQL without escaping anything inside it, so it suits fixed
// identifiers such as those in the views table and not typed text.
std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

TfrmConflictRep::TfrmConflictRep(Program& prog)
    : forms::Form(prog.services, "frmConflictRep")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , adoqConflict(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::conflictCaption);
    set_border_style(forms::BorderStyle::Dialog);
    set_position(forms::Position::ScreenCenter);
    GroupBox1.set_caption(tx::grpConflict);
    lblKol.set_caption(tx::lblKolWide);
    lblMoein.set_caption(tx::lblMoein);
    for (auto* code : { &cmbKNo, &cmbMNo }) code->set_max_length(ce::int_code_digits);
    cmbKName.set_style(forms::ComboStyle::DropDownList);
    cmbMName.set_style(forms::ComboStyle::DropDownList);
    RadioButton1.set_caption(tx::optMismatch);
    RadioButton2.set_caption(tx::optInBooks);
    RadioButton4.set_caption(tx::optInStatement);
    RadioButton3.set_caption(tx::optEither);
    lblBed.set_caption(tx::lblBedAmounts);
    lblBes.set_caption(tx::lblBesAmounts);
    // Row 0 is the heading and row 1 a blank data row, the same shape fill_list gives an empty
    // list. drill_down relies on fixed_rows to tell the heading from the data.
    for (auto* grid : { &sgBed, &sgBes }) {
        grid->set_col_count(3);
        grid->set_row_count(2);
        grid->set_fixed_rows(1);
        grid->set_col_width(colRow, 50);
        grid->set_col_width(colAmount, 150);
        grid->set_col_width(colSurplus, 90);
    }
    lblProgress.set_caption(tx::lblWait);
    lblProgress.set_visible(false);
    DBGrid1.set_data_source(&adoqConflict);
    DBGrid1.set_read_only(true);
    // The names must match the result columns of the query in RadioButton1Click, where ch# is an
    // alias for the s# of blist.
    DBGrid1.add_column("s#", tx::colSanadNo, 70);
    DBGrid1.add_column("sdate", tx::colDate, 80);
    DBGrid1.add_column("des", tx::colSanadDes, 240);
    DBGrid1.add_column("ch#", tx::colBankDocNo, 110);
    DBGrid1.add_column("bed", tx::colBed, 110).set_display_format("#,##0");
    DBGrid1.add_column("bes", tx::colBes, 110).set_display_format("#,##0");
    DBGrid1.set_visible(false);
    Exitt.set_caption(tx::btnExitCap);
    // Hidden from the user, the button is there for its cancel role, and its click closes the
    // window.
    Exitt.set_cancel(true);
    Exitt.set_visible(false);
    lay_out();
    wire_events();
}

void TfrmConflictRep::wire_events()
{
    on_show = [this] { FormShow(); };
    cmbKNo.on_key_press = [this](forms::KeyPressEvent& e) { cmbKNoKeyPress(e); };
    cmbMNo.on_key_press = [this](forms::KeyPressEvent& e) { cmbMNoKeyPress(e); };
    // The press clears the mark first, so that clicking the chosen option runs it again.
    for (auto* option : { &RadioButton1, &RadioButton2, &RadioButton4, &RadioButton3 })
        option->on_mouse_down = [option](forms::MouseEvent&) { option->set_checked(false, forms::AllowCallback::No); };
    // These handlers run on the click that follows the press. The press clears the mark with
    // callbacks off, so clearing it does not itself start a comparison.
    RadioButton1.on_click = [this] { RadioButton1Click(); };
    RadioButton2.on_click = [this] { RadioButton2Click(); };
    RadioButton4.on_click = [this] { RadioButton4Click(); };
    GroupBox1.on_click = [this] { GroupBox1Click(); };
    sgBed.on_dbl_click = [this] { sgBedDblClick(); };
    sgBes.on_dbl_click = [this] { sgBesDblClick(); };
    treasury::keep_rows(sgBed);
    treasury::keep_rows(sgBes);
    treasury::keep_rows(DBGrid1);
    Exitt.on_click = [this] { close(); };
}

void TfrmConflictRep::FormShow()
{
    init_Kol_Combos();
    cmbKNo.set_focus();
}

void TfrmConflictRep::init_Kol_Combos() { treasury::init_kol_lists(adoqTemp, cmbKNo, cmbKName, cmbMNo, cmbMName); }

void TfrmConflictRep::init_Moein_Combos() { treasury::init_moein_lists(adoqTemp, cmbKNo.text(), cmbMNo, cmbMName); }

// Acts on Enter with a code present. The key is consumed, the name is looked up from the code, and
// an empty name ends the step, so the second-level lists are filled and focused only after a code
// that has a name.
void TfrmConflictRep::cmbKNoKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || cmbKNo.text().empty()) return;
    e.clear();
    cmbKName.set_text(treasury::name_of_code(cmbKNo, cmbKName));
    if (cmbKName.text().empty()) return;
    init_Moein_Combos();
    cmbMNo.set_focus();
}

void TfrmConflictRep::cmbMNoKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r" || cmbMNo.text().empty()) return;
    e.clear();
    cmbMName.set_text(treasury::name_of_code(cmbMNo, cmbMName));
}

// Checks both codes and the year before the first drop, so rejected input leaves the earlier views
// in place. Each view then holds one row per distinct nonzero amount with the number of times it
// occurs: debits of 500, 500 and 700 in bs become (500, 2) and (700, 1) in vbs_bed.
bool TfrmConflictRep::Create_Views()
{
    // The codes and the year are written into the definitions, which take no parameters.
    const auto kol = treasury::whole_code(cmbKNo.text());
    const auto moein = treasury::whole_code(cmbMNo.text());
    // When both codes are bad the warning is about the first one, since kol is tested first.
    if (!kol || !moein) {
        ce::warn(*this, kol ? tx::badMoein : tx::badKol);
        return false;
    }
    // The year goes into the SQL text between single quotes, so anything but two digits raises an
    // exception here and does not reach a definition.
    const std::string year = prog.frmMain.strCurrentYear;
    if (year.size() != 2 || !text::all_digits(year))
        throw std::invalid_argument(tx::yearNotTwoDigits + year);
    auto& accounting = prog.dmHoruf.ADOConnection;
    // Temporary views belong to this workstation's connection alone: a run elsewhere
    // never replaces the views this run is about to read.
    for (const auto& v : views) {
        // An earlier run on this connection may have left the view behind, and creating it again
        // under the same name would fail. On the first run there is nothing to drop, hence "if
        // exists".
        ce::exec(accounting, "drop view if exists " + quoted(v.name));
        // Rows with zero on this side are left out; otherwise they would form a group of their own
        // with the amount 0 and be compared like a real amount.
        ce::exec(accounting, "create temporary view " + quoted(v.name) + " as select " + quoted(v.side) + " as "
                                 + quoted(v.amount) + ", count(" + quoted(v.side) + ") as " + quoted(v.count)
                                 + " from " + quoted(v.table) + " where " + quoted(v.side) + " <> 0 and \"k#\" = "
                                 + std::to_string(*kol) + " and \"m#\" = " + std::to_string(*moein)
                                 + " and \"syear\" = '" + year + "' group by " + quoted(v.side));
    }
    return true;
}

// Joins two selects: amounts found on both sides where A has the higher count, with the difference
// as surplus, and amounts B lacks, with A's whole count. If A holds 500 three times, 700 once and
// 900 once, and B holds 500 once and 900 once, the list shows 500 with 2 and 700 with 1; 900
// cancels out. No amount can come from both selects, and the rows are sorted by amount.
void TfrmConflictRep::fill_list(forms::StringGrid& grid, const char* a_view, const char* a_amount, const char* a_count,
                                const char* b_view, const char* b_amount, const char* b_count)
{
    const std::string a = quoted(a_view), b = quoted(b_view);
    const std::string aa = "a." + quoted(a_amount), ac = "a." + quoted(a_count);
    const std::string ba = "b." + quoted(b_amount), bc = "b." + quoted(b_count);
    const auto rows = ce::rows(prog.dmHoruf.ADOConnection,
                               "select " + aa + " as \"amount\", " + ac + " - " + bc + " as \"surplus\" from " + a
                                   + " a, " + b + " b where " + aa + " = " + ba + " and " + ac + " - " + bc + " > 0"
                                   + " union select " + aa + ", " + ac + " from " + a + " a where not exists (select 1 from "
                                   + b + " b where " + ba + " = " + aa + ") order by 1");
    // Shrinking to the heading and one row first removes the rows of a longer earlier list.
    grid.set_row_count(2);
    grid.set_cell(colRow, 0, tx::headRow);
    grid.set_cell(colAmount, 0, tx::headAmount);
    grid.set_cell(colSurplus, 0, tx::headSurplus);
    // Row 1 outlives the shrinking and may still hold an old amount, so it is blanked. Returning
    // here also keeps the division below from dividing by zero.
    if (rows.empty()) {
        for (int c : { colRow, colAmount, colSurplus }) grid.set_cell(c, 1, {});
        return;
    }
    // Shares out what is left of the bar in whole steps. From position 0, 40 rows move it by 2
    // each and end at 80, which leaves 20 for the second list; with 150 rows the step is 0 and the
    // bar stays put until compare sets it to 100.
    const int step = (100 - ProgressBar1.position()) / static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        grid.set_cell(colRow, r, std::to_string(r));
        grid.set_cell(colAmount, r, Hundreds(rows[i][0]));
        grid.set_cell(colSurplus, r, rows[i][1]);
        ProgressBar1.step_by(step);
        // The grid grows only while another row is to come, so no blank row trails the list. For
        // three rows the count goes from 2 to 3 to 4, the heading included.
        if (i + 1 < rows.size()) grid.set_row_count(r + 2);
    }
}

// The sides are crossed: debits in the books are looked for among the credits of the statement.
void TfrmConflictRep::bed_in_bs_not_in_blist()
{
    fill_list(sgBed, "vbs_bed", "bs_bed", "bs_bed_count", "vblist_bes", "blist_bes", "blist_bes_count");
}

void TfrmConflictRep::bes_in_bs_not_in_blist()
{
    fill_list(sgBes, "vbs_bes", "bs_bes", "bs_bes_count", "vblist_bed", "blist_bed", "blist_bed_count");
}

// The same crossed pairing seen from the statement: blist is now side A, so sgBed shows statement
// debits that the credits in the books do not cover.
void TfrmConflictRep::bed_in_blist_not_in_bs()
{
    fill_list(sgBed, "vblist_bed", "blist_bed", "blist_bed_count", "vbs_bes", "bs_bes", "bs_bes_count");
}

void TfrmConflictRep::bes_in_blist_not_in_bs()
{
    fill_list(sgBes, "vblist_bes", "blist_bes", "blist_bes_count", "vbs_bed", "bs_bed", "bs_bed_count");
}

// The two arguments are the list methods for sgBed and sgBes. They run after the views are rebuilt
// from the current codes; if that fails, the window keeps what it was showing.
void TfrmConflictRep::compare(void (TfrmConflictRep::*bed)(), void (TfrmConflictRep::*bes)())
{
    if (!Create_Views()) return;
    show_lists(true);
    lblProgress.set_visible(true);
    // fill_list reads the bar's position to work out its step, so the bar must be back at 0 before
    // the first list.
    ProgressBar1.set_position(0);
    (this->*bed)();
    (this->*bes)();
    ProgressBar1.set_position(100);
    lblProgress.set_visible(false);
}

void TfrmConflictRep::RadioButton2Click() { compare(&TfrmConflictRep::bed_in_bs_not_in_blist, &TfrmConflictRep::bes_in_bs_not_in_blist); }

void TfrmConflictRep::RadioButton4Click() { compare(&TfrmConflictRep::bed_in_blist_not_in_bs, &TfrmConflictRep::bes_in_blist_not_in_bs); }

void TfrmConflictRep::RadioButton1Click()
{
    if (cmbKNo.text().empty() && cmbMNo.text().empty()) return;
    const std::string select = "select \"bs\".\"s#\", \"hs\".\"sdate\", \"bs\".\"des\", \"blist\".\"s#\" as \"ch#\","
                               " \"bs\".\"bed\", \"bs\".\"bes\" from \"blist\", \"bs\", \"hs\""
                               " where \"hs\".\"s#\" = \"bs\".\"s#\" and \"hs\".\"syear\" = \"bs\".\"syear\""
                               " and \"bs\".\"syear\" = \"blist\".\"syear\" and \"blist\".\"k#\" = \"bs\".\"k#\""
                               " and \"blist\".\"m#\" = \"bs\".\"m#\" and \"blist\".\"syear\" = :y"
                               " and \"blist\".\"k#\" = :k and \"blist\".\"m#\" = :m";
    adoqConflict.close();
    adoqConflict.sql().clear();
    // One half takes voucher debits and the other voucher credits. The "<> 0" tests keep a row out
    // of the half where it has no amount, as its zero would differ from nearly every statement
    // line.
    adoqConflict.sql().add(select + " and \"bs\".\"bed\" <> \"blist\".\"bes\" and \"bs\".\"bed\" <> 0");
    adoqConflict.sql().add("union");
    adoqConflict.sql().add(select + " and \"bs\".\"bes\" <> \"blist\".\"bed\" and \"bs\".\"bes\" <> 0");
    adoqConflict.param("y") = prog.frmMain.strCurrentYear;
    adoqConflict.param("k") = ce::lookup_code(cmbKNo.text());
    adoqConflict.param("m") = ce::lookup_code(cmbMNo.text());
    adoqConflict.open();
    // The row's description must hold the line's document number, taken literally: the
    // engines' pattern matches differ on Persian text and on wildcards in the number.
    const int des = adoqConflict.field("des").index();
    const int number = adoqConflict.field("ch#").index();
    // The filter sees a row as bare values, so it works with the two column positions found above,
    // captured by value to be independent of this call. A line without a number cannot be matched
    // and is dropped.
    adoqConflict.set_filter([des, number](const std::vector<db::Value>& row) {
        if (db::is_null(row[static_cast<std::size_t>(number)])) return false;
        return db::to_text(row[static_cast<std::size_t>(des)]).find(db::to_text(row[static_cast<std::size_t>(number)]))
            != std::string::npos;
    });
    show_lists(false);
}

void TfrmConflictRep::GroupBox1Click() { Create_Views(); }

// The two lists with their labels and the mismatch grid exclude each other, so one flag drives
// both.
void TfrmConflictRep::show_lists(bool lists)
{
    for (forms::Control* c : { static_cast<forms::Control*>(&lblBed), static_cast<forms::Control*>(&sgBed),
                               static_cast<forms::Control*>(&lblBes), static_cast<forms::Control*>(&sgBes) })
        c->set_visible(lists);
    DBGrid1.set_visible(!lists);
}

// Opens the details behind one list row. The checked option tells whether the list came from the
// books or the statement; under any other option there is nothing to open.
void TfrmConflictRep::drill_down(forms::StringGrid& grid, bool debit_list)
{
    if (grid.row() < grid.fixed_rows()) return;
    bool books = false;
    if (RadioButton2.checked()) books = true;
    else if (!RadioButton4.checked()) return;
    // The blank row of an empty list has no amount.
    const std::string amount = remove_separators(grid.cell(colAmount, grid.row()));
    if (amount.empty()) return;
    // A debit of the books goes with a credit of the statement, and the other way round.
    const bool voucher_debit = debit_list == books;
    // With RadioButton2, a row of sgBed is a voucher debit, so vbed takes the amount and vbes is
    // 0. With RadioButton4, the same grid holds statement debits, which answer to voucher credits,
    // so the two change places.
    const std::string vbed = voucher_debit ? amount : "0", vbes = voucher_debit ? "0" : amount;
    auto& drill = prog.frmConflict1;
    drill.init_DBGrid(vbed, vbes, cmbKNo.text(), cmbMNo.text());
    // The second grid gets the amounts in reverse order, because the matching entry stands on the
    // opposite side there.
    drill.init_DBGrid2(vbes, vbed, cmbKNo.text(), cmbMNo.text());
    drill.show_modal();
}

void TfrmConflictRep::sgBedDblClick() { drill_down(sgBed, true); }

void TfrmConflictRep::sgBesDblClick() { drill_down(sgBes, false); }

// Groups digits in threes from the right, after removing old separators so that grouped text can
// be passed in again. For 1234567 the lead is 1, giving 1.234.567; for 123456 the lead is 0, and
// the test for an empty result prevents a leading dot. The text should be digits and dots only,
// and empty text stays empty.
std::string TfrmConflictRep::Hundreds(const std::string& S)
{
    const std::string digits = remove_separators(S);
    const std::size_t lead = digits.size() % 3;
    std::string out = digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        if (!out.empty()) out += '.';
        out += digits.substr(i, 3);
    }
    return out;
}

// Undoes the grouping of Hundreds, so 1.234.567 becomes 1234567 again before drill_down passes it
// on as an amount.
std::string TfrmConflictRep::remove_separators(const std::string& S)
{
    std::string out;
    for (char c : S)
        if (c != '.') out += c;
    return out;
}

// The account and the four options side by side, the two amount lists under them; the
// mismatch rows take the lists' place.
void TfrmConflictRep::lay_out()
{
    using A = forms::Arrangement;
    cmbKName.set_width(200);
    cmbMName.set_width(200);
    for (auto* grid : { &sgBed, &sgBes }) {
        grid->set_width(310);
        grid->set_height(300);
    }
    DBGrid1.set_width(640);
    DBGrid1.set_height(300);
    GroupBox1.set_arrangement(A::fields({ { lblKol, A::row({ cmbKNo, A::fill(cmbKName) }) },
                                          { lblMoein, A::row({ cmbMNo, A::fill(cmbMName) }) } }));
    set_arrangement(A::column({
        A::row({ GroupBox1, A::column({ RadioButton1, RadioButton2, RadioButton4, RadioButton3 }) }),
        A::row({ lblProgress, A::fill(ProgressBar1) }),
        A::row({ A::column({ lblBed, A::fill(sgBed) }), A::column({ lblBes, A::fill(sgBes) }) }),
        A::fill(DBGrid1),
        Exitt,
    }));
}

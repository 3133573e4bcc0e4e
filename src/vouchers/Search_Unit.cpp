/*
 * Shows a window with two separate searches, one per tab: voucher descriptions and account titles.
 * Each search button builds a statement from the checked radio button, opens its own query, and
 * then narrows the fetched rows in memory with keep_rows_containing, so the phrase is never part
 * of the SQL. The constructor sets up the controls, the layout and the event handlers, while the
 * year box is filled when the window is created and refreshed at each show. Only the voucher
 * search depends on a year. The title lists are read without one.
 */
#include "vouchers/Search_Unit.h"

#include "reports/ReportFilter.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/ShamsiDate.h"
#include "session/Text.h"
#include "vouchers/BrowseTexts.h"
#include "vouchers/TextMatch.h"

namespace tx = search_texts;

TfrmSearch::TfrmSearch(Program& prog)
    : forms::Form(prog.services, "frmSearch")
    , adoqSanad(prog.dmHoruf.ADOConnection)
    , adoqTitles(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_caption(tx::caption);
    set_position(forms::Position::ScreenCenter);
    // The form sees keys before the focused control does, so its F1 handler works wherever the
    // focus is.
    set_key_preview(true);
    tsSanad.set_caption(tx::tab_vouchers);
    lblSSearch.set_caption(tx::phrase_label);
    rbHeaderDes.set_caption(tx::in_headers);
    rbRowDes.set_caption(tx::in_lines);
    btnSSearch.set_caption(tx::search);
    grpYear.set_caption(tx::year_group);
    rbCurrentYear.set_caption(tx::current_year);
    // Starting on the current year agrees with the year box and its arrows being disabled below;
    // yearChoiceClick keeps the two in step from then on.
    rbCurrentYear.set_checked(true, forms::AllowCallback::No);
    rbOtherYear.set_caption(tx::in_year);
    txtYear.set_max_length(4);
    txtYear.set_enabled(false);
    UpDown1.set_associate(&txtYear);
    UpDown1.set_enabled(false);
    DBGrid1.set_data_source(&adoqSanad);
    DBGrid1.set_read_only(true);
    // Both voucher statements must return columns under these names, which is why the header
    // search selects "sdes" as "des".
    DBGrid1.add_column("s#", tx::col_sno, 80);
    DBGrid1.add_column("des", tx::col_sdes, 400);

    tsTitles.set_caption(tx::tab_titles);
    lblBI.set_caption(tx::phrase_label);
    rbKol.set_caption(tx::in_kol);
    rbMoein.set_caption(tx::in_moein);
    rbTafsil.set_caption(tx::in_tafsil);
    rbRizTafsil.set_caption(tx::in_riz);
    btnBI.set_caption(tx::search);
    btnBI.set_hint(tx::title_hint);
    DBGrid2.set_data_source(&adoqTitles);
    DBGrid2.set_read_only(true);
    // Each title statement has to supply all four columns, so those for accounts without a general
    // account select 0 and '' for the last two.
    DBGrid2.add_column("code", tx::col_code, 80);
    DBGrid2.add_column("title", tx::col_title, 250);
    DBGrid2.add_column("kol", tx::col_kol, 80);
    DBGrid2.add_column("kol_title", tx::col_kol_title, 250);

    // Escape closes the window through this button, which is never shown.
    btnClose.set_cancel(true);
    btnClose.set_visible(false);
    PageControl1.set_active_page(&tsTitles);
    lay_out();
    wire_events();
}

void TfrmSearch::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    btnSSearch.on_click = [this] { btnSSearchClick(); };
    btnBI.on_click = [this] { btnBIClick(); };
    txtSSearch.on_key_press = [this](forms::KeyPressEvent& e) { txtSSearchKeyPress(e); };
    txtBI.on_key_press = [this](forms::KeyPressEvent& e) { txtBIKeyPress(e); };
    txtYear.on_key_down = [this](forms::KeyEvent& e) { report_filter::year_key(UpDown1, e); };
    rbCurrentYear.on_click = [this] { yearChoiceClick(); };
    rbOtherYear.on_click = [this] { yearChoiceClick(); };
    // Each button is bound to the phrase box of its own tab, so changing what is searched puts the
    // user back in the right box.
    for (auto* rb : { &rbHeaderDes, &rbRowDes }) rb->on_click = [this] { kindClick(txtSSearch); };
    for (auto* rb : { &rbKol, &rbMoein, &rbTafsil, &rbRizTafsil }) rb->on_click = [this] { kindClick(txtBI); };
    btnClose.on_click = [this] { close(); };
    on_key_down = [this](forms::KeyEvent& e) {
        if (e.key != forms::Key::F1) return;
        e.clear();
        prog.frmMain.open_help(tx::help_topic);
    };
}

void TfrmSearch::FormCreate()
{
    set_year_box();
}

void TfrmSearch::FormShow()
{
    // The year may have been switched since the window was made: the box still steps up to
    // the year after the current one.
    set_year_box();
    // Only the first show forces the titles tab; later shows leave the user on the tab last used.
    if (!m_shown_once) PageControl1.set_active_page(&tsTitles);
    m_shown_once = true;
}

// Does nothing while no fiscal year is set, which is why FormShow calls it again after FormCreate.
// The range is renewed on each call, but the text is filled only when empty, so a year typed
// earlier survives closing and reopening the window.
void TfrmSearch::set_year_box()
{
    const std::string& year = prog.frmMain.strCurrentYear;
    if (year.empty()) return;
    UpDown1.set_range(report_filter::first_year(), report_filter::last_year(year, services().now()));
    if (txtYear.text().empty()) txtYear.set_text(four_digit_year(year));
}

void TfrmSearch::yearChoiceClick()
{
    const bool other = rbOtherYear.checked();
    txtYear.set_enabled(other);
    UpDown1.set_enabled(other);
}

// Selecting the whole phrase lets the user either press Enter to repeat it for the new kind or
// type straight over it.
void TfrmSearch::kindClick(forms::Edit& box)
{
    if (box.can_focus()) box.set_focus();
    box.select_all();
}

// Enter is consumed even when the box is empty, but it starts a search only when there is a
// phrase. Going through the button's click keeps a single search path.
void TfrmSearch::txtSSearchKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (!txtSSearch.text().empty()) btnSSearch.click();
}

void TfrmSearch::txtBIKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    if (!txtBI.text().empty()) btnBI.click();
}

// Gives the year in the two-character form the queries compare with "syear": a typed "1403"
// becomes "03", and "03" stays as it is. Fewer than two characters give an empty result, which
// makes btnSSearchClick stop before it touches the query.
std::string TfrmSearch::chosen_year() const
{
    if (!rbOtherYear.checked()) return prog.frmMain.strCurrentYear;
    const std::string year = text::trim(txtYear.text());
    if (year.size() < 2) return {};
    return year.substr(year.size() - 2);
}

// Each early return leaves the previous result in the grid, since the query is closed only after
// the tab, the kind and the year have been settled.
void TfrmSearch::btnSSearchClick()
{
    if (PageControl1.active_page() != &tsSanad) return;
    if (!rbHeaderDes.checked() && !rbRowDes.checked()) return;
    const std::string year = chosen_year();
    if (year.empty()) return;
    forms::swallow_errors([&] {
        adoqSanad.close();
        // Lines are appended by add, so the statement of the previous search has to be cleared
        // first.
        adoqSanad.sql().clear();
        if (rbHeaderDes.checked()) {
            adoqSanad.sql().add("select \"s#\", \"sdes\" as \"des\" from \"hs\" where \"syear\" = :y order by \"s#\"");
        } else {
            // Lines of a voucher still being typed are found under its working key.
            adoqSanad.sql().add("select \"s#\", \"des\" from \"bs\" where \"syear\" = :y order by \"s#\", \"rno\"");
        }
        adoqSanad.param("y") = year;
        adoqSanad.open();
        // Column 1 is counted from zero and is the description in both statements. The filter goes
        // on after open because it works on the rows of an open query.
        vouchers::keep_rows_containing(adoqSanad, { { 1, text::trim_blanks(txtSSearch.text()) } });
    });
}

// Picks one of four title lists, and returns without touching the grid when no kind is checked. A
// Moein row also carries its Kol code and name through the join, so the same Moein code under two
// general accounts can be told apart.
void TfrmSearch::btnBIClick()
{
    std::string sql;
    if (rbKol.checked())
        sql = "select \"K#\" as \"code\", \"KName\" as \"title\", 0 as \"kol\", '' as \"kol_title\" from \"Kol\" order by \"KName\"";
    else if (rbMoein.checked())
        sql = "select \"Moein\".\"M#\" as \"code\", \"Moein\".\"MName\" as \"title\", \"Kol\".\"K#\" as \"kol\", "
              "\"Kol\".\"KName\" as \"kol_title\" from \"Moein\" join \"Kol\" on \"Kol\".\"K#\" = \"Moein\".\"K#\" "
              "order by \"Moein\".\"MName\"";
    else if (rbTafsil.checked() || rbRizTafsil.checked())
        sql = "select \"T#\" as \"code\", \"TName\" as \"title\", 0 as \"kol\", '' as \"kol_title\" from \"Tafsil\" "
              "where \"tl\" = :tl order by \"TName\"";
    else
        return;
    forms::swallow_errors([&] {
        adoqTitles.close();
        adoqTitles.sql().clear();
        adoqTitles.sql().add(sql);
        // Both detail levels live in "Tafsil" and differ by "tl", 1 for rbTafsil and 2 for
        // rbRizTafsil. The parameter is set only for these two, as the other statements have no
        // :tl.
        if (rbTafsil.checked() || rbRizTafsil.checked()) adoqTitles.param("tl") = rbTafsil.checked() ? 1 : 2;
        adoqTitles.open();
        vouchers::keep_rows_containing(adoqTitles, { { 1, text::trim_blanks(txtBI.text()) } });
    });
}

void TfrmSearch::lay_out()
{
    using A = forms::Arrangement;
    grpYear.set_arrangement(A::column({ rbCurrentYear, A::row({ rbOtherYear, txtYear, UpDown1 }) }));
    tsSanad.set_arrangement(A::column({
        A::fields({ { lblSSearch, txtSSearch } }),
        A::row({ A::column({ rbHeaderDes, rbRowDes }), grpYear, btnSSearch }),
        A::fill(DBGrid1),
    }));
    tsTitles.set_arrangement(A::column({
        A::fields({ { lblBI, txtBI } }),
        A::row({ A::column({ rbKol, rbMoein }), A::column({ rbTafsil, rbRizTafsil }), btnBI }),
        A::fill(DBGrid2),
    }));
    set_arrangement(A::column({ A::fill(PageControl1) }));
}

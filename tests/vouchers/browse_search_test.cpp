/*
 * Drives the search window and the follow-up list as a user would and compares grid columns with
 * vouchers planted through the fixture. The window is modal, so a script is registered first, runs
 * while the window is open and reads the grids there. Within a test the cases reuse the same
 * window and data, which is why boxes are selected before typing and why some checks rely on state
 * kept from an earlier opening.
 */
#include "browse_fixture.h"

#include "vouchers/BrowseTexts.h"
#include "session/main_Unit.h"
#include "vouchers/PeygiriShow_Unit.h"
#include "vouchers/Search_Unit.h"

#include <string>
#include <vector>

namespace {

using browse_test::BrowseTest;
using browse_test::column;

class SearchTest : public BrowseTest {
protected:
    // The search window opened from the main window, the script acting in it.
    void search(const std::function<void(TfrmSearch&)>& act)
    {
        // Registered before the click, because the click opens the modal window and returns after
        // the script has run. That also makes it sound for the script to capture the caller's
        // locals by reference.
        services.on_modal("frmSearch", [&](forms::Form&) {
            act(prog->frmSearch);
            return ui::ModalResult::Cancel;
        });
        prog->frmMain.N86.click();
        expect_no_errors();
    }
};

// The planted texts come in near pairs: a_b and axb differ in a single character, so an underscore
// taken as a wildcard would find voucher 2 as well as 1.
TEST_F(SearchTest, VoucherSearchFindsEachCriterionAndTypedWildcardsMatchThemselves)
{
    header(1, year(), "خرید 50% نقد");
    line(1, year(), 1, 1111, 1, "a_b");
    line(1, year(), 2, 1111, 1, "پرداخت");
    header(2, year(), "خرید اقساطی");
    line(2, year(), 1, 1111, 1, "axb");
    line(2, year(), 2, 1111, 1, "پرداخت o'neil");
    line(2, year(), 3, 1111, 1, "پرداخت");
    header(3, "01", "خرید 50% سال ۱۴۰۱");
    // A voucher still being typed: its lines stand under the working key, without a header.
    line(777, year(), 1, 1111, 1, "پرداخت");

    struct Case {
        const char* what;
        bool lines;
        std::string year;   // empty: the current fiscal year
        std::string text;
        std::vector<std::string> found;
    };
    // Voucher 2 appears twice for the payment text because two of its lines contain it, and 777
    // appears although it has no header. The 50% text stands in vouchers 1 and 3, and the year
    // decides which is found: 1401 matches the stored year 01.
    const Case cases[] = {
        { "header text", false, "", "خرید", { "1", "2" } },
        { "percent is no wildcard", false, "", "50%", { "1" } },
        { "blanks around the text are cut", false, "", "  اقساطی ", { "2" } },
        { "underscore is no wildcard", true, "", "a_b", { "1" } },
        { "a quote matches itself", true, "", "o'neil", { "2" } },
        { "one row per matching line, the voucher being typed too", true, "", "پرداخت", { "1", "2", "2", "777" } },
        { "a year from 1400 on", false, "1401", "50%", { "3" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled inside the script while the grid is open, then compared after the window has
        // closed.
        std::vector<std::string> found;
        search([&](TfrmSearch& f) {
            f.PageControl1.choose_page(f.tsSanad);
            (c.year.empty() ? f.rbCurrentYear : f.rbOtherYear).user_click();
            // The year box is disabled until the other-year button is chosen, so it is typed into
            // just in that case.
            if (!c.year.empty()) {
                f.txtYear.set_focus();
                f.txtYear.select_all();
                f.type_text(c.year);
            }
            (c.lines ? f.rbRowDes : f.rbHeaderDes).user_click();
            // A kind already chosen does not move the focus: the user clicks into the box.
            f.txtSSearch.user_click();
            f.txtSSearch.select_all();
            f.type_text(c.text);
            f.press(forms::Key::Enter);
            found = column(f.DBGrid1, 0);
        });
        EXPECT_EQ(found, c.found);
    }
}

// Two steps up from 1399 must pass 1400 and reach 1401, so the box has to count with four-digit
// years although the books store two digits.
TEST_F(SearchTest, YearBoxStepsPast1399AndOpensOnTheTitlesTab)
{
    search([&](TfrmSearch& f) {
        EXPECT_EQ(f.PageControl1.active_page(), &f.tsTitles);
        EXPECT_FALSE(f.txtYear.enabled());
        f.PageControl1.choose_page(f.tsSanad);
        f.rbOtherYear.user_click();
        f.txtYear.set_focus();
        f.txtYear.select_all();
        f.type_text("1399");
        f.press(forms::Key::Up);
        f.press(forms::Key::Up);
        EXPECT_EQ(f.txtYear.text(), "1401");
    });
    // The tab last shown is kept for the next opening.
    search([&](TfrmSearch& f) { EXPECT_EQ(f.PageControl1.active_page(), &f.tsSanad); });
}

TEST_F(SearchTest, TitleSearchListsAccountsOfTheChosenKind)
{
    // These two names differ in their last character, so 100% taken as a pattern would find
    // account 8 too; the expected result is 7 alone.
    exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (7, 'بانك 100%', ' ', 1, 1)");
    exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (8, 'بانك 1000', ' ', 1, 1)");
    struct Case {
        // A pointer to member lets the table name a button before the window is at hand; it is
        // applied to the form inside the script.
        forms::RadioButton TfrmSearch::*kind;
        std::string text;
        std::vector<std::string> codes, kols;
    };
    // The third column carries the parent code: the subsidiary account 1 is listed under 1112,
    // while the other kinds found here show 0. The last kind has no match and must leave the grid
    // empty.
    const Case cases[] = {
        { &TfrmSearch::rbKol, "بانك", { "1112" }, { "0" } },
        { &TfrmSearch::rbMoein, "بانك", { "1" }, { "1112" } },
        { &TfrmSearch::rbTafsil, "100%", { "7" }, { "0" } },
        { &TfrmSearch::rbRizTafsil, "بانك", {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        search([&](TfrmSearch& f) {
            f.PageControl1.choose_page(f.tsTitles);
            (f.*c.kind).user_click();
            // There is no click into the box first, so this relies on the focus being there once
            // the kind is chosen.
            f.type_text(c.text);
            f.press(forms::Key::Enter);
            EXPECT_EQ(column(f.DBGrid2, 0), c.codes);
            EXPECT_EQ(column(f.DBGrid2, 2), c.kols);
        });
    }
}

// A Persian keyboard types keheh, Persian yeh and Persian digits; the books hold Arabic kaf
// and yeh, and digits of either kind. Both tabs find what was meant.
TEST_F(SearchTest, EitherKeyboardsLettersFindTheStoredText)
{
    // Written as escapes because the Arabic and Persian forms look alike in an editor: kaf is
    // U+0643 and keheh U+06A9, Arabic yeh U+064A and Persian yeh U+06CC.
    header(1, year(), "\u0648\u0627\u0631\u064A\u0632 \u0628\u0647 \u0628\u0627\u0646\u0643");   // واريز به بانك
    line(1, year(), 1, 1112, 1, "\u0686\u06A9 \u06F1\u06F2\u06F3");                        // چک ۱۲۳
    header(2, year(), "\u062E\u0631\u06CC\u062F");                                          // خرید
    line(2, year(), 1, 1111, 1, "cheque 456");
    struct Case {
        const char* what;
        forms::RadioButton TfrmSearch::*kind;
        // Selects the tab, the text box and the result grid together, so it must agree with the
        // tab the button belongs to.
        bool titles;
        std::string typed;
        std::vector<std::string> found;
    };
    // The pairs run in both directions. For letters, keheh typed finds a stored kaf, and Arabic
    // yeh finds a stored Persian yeh; for digits, 123 finds the Persian ones and Persian 456 finds
    // the Latin ones.
    const Case cases[] = {
        { "keheh against the chart's kaf", &TfrmSearch::rbKol, true, "\u0628\u0627\u0646\u06A9", { "1112" } },
        { "Persian yeh and keheh against a subsidiary title", &TfrmSearch::rbMoein, true,
          "\u0628\u0627\u0646\u06A9 \u0645\u0644\u06CC", { "1" } },
        { "keheh against a header", &TfrmSearch::rbHeaderDes, false, "\u0628\u0627\u0646\u06A9", { "1" } },
        { "Arabic yeh against a header's Persian yeh", &TfrmSearch::rbHeaderDes, false, "\u062E\u0631\u064A\u062F", { "2" } },
        { "Latin digits against Persian ones", &TfrmSearch::rbRowDes, false, "123", { "1" } },
        { "Persian digits against Latin ones", &TfrmSearch::rbRowDes, false, "\u06F4\u06F5\u06F6", { "2" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        search([&](TfrmSearch& f) {
            f.PageControl1.choose_page(c.titles ? f.tsTitles : f.tsSanad);
            (f.*c.kind).user_click();
            forms::Edit& box = c.titles ? f.txtBI : f.txtSSearch;
            box.user_click();
            box.select_all();
            f.type_text(c.typed);
            f.press(forms::Key::Enter);
            EXPECT_EQ(column(c.titles ? f.DBGrid2 : f.DBGrid1, 0), c.found);
        });
    }
    // Matching folds the letters; what is stored stays as it was typed.
    EXPECT_EQ(rows("select \"des\" from \"bs\" where \"s#\" = 1").at(0).at(0), "\u0686\u06A9 \u06F1\u06F2\u06F3");
}

TEST_F(BrowseTest, FollowUpListNarrowsByDatesAcross1400)
{
    // Marks account 1111 as followed up. The line on 3111 carries a date and a text too, so its
    // absence from the list comes from the account.
    exec("update \"Moein\" set \"expire\" = 1 where \"K#\" = 1111");
    header(1, "99", "");
    line(1, "99", 1, 1111, 1, "", "99/12/20", "تماس");
    header(2, year(), "");
    line(2, year(), 1, 1111, 1, "", "00/01/15", "وصول");
    line(2, year(), 2, 1111, 1, "", "0", "0");          // written before follow-ups were kept
    line(2, year(), 3, 3111, 1, "", "00/01/15", "x");   // an account that is not followed up
    // Has a date but no follow-up text, which keeps it out of the list.
    line(2, year(), 4, 1111, 1, "", "00/01/15", "");
    line(888, year(), 1, 1111, 1, "", "00/01/16", "در حال ورود");

    TfrmPeygiriShow& f = prog->frmPeygiriShow;
    services.on_modal("frmPeygiriShow", [&](forms::Form&) {
        // Every year, the old lines' "0" and the voucher being typed under its key.
        EXPECT_EQ(column(f.DBGrid1, 0), (std::vector<std::string> { "1", "2", "2", "888" }));
        // Within voucher 2 the line dated 0 comes before the one dated 00/01/15, although its row
        // number is higher, so the list does not follow row numbers.
        EXPECT_EQ(column(f.DBGrid1, 5), (std::vector<std::string> { "99/12/20", "0", "00/01/15", "00/01/16" }));
        EXPECT_TRUE(f.txtFDate.focused());
        // Year 00 has to count as later than 99: 00/01/15 stays in the list from 99/12/01 on,
        // though as plain text it would sort before it. The old line dated 0 drops out.
        f.type_text("991201");
        f.press(forms::Key::Enter);   // open-ended: everything from that date on
        EXPECT_EQ(column(f.DBGrid1, 6), (std::vector<std::string> { "تماس", "وصول", "در حال ورود" }));
        EXPECT_TRUE(f.txtUDate.focused());
        // Closes the range at 99/12/30, which cuts off both lines of year 00.
        f.type_text("991230");
        f.press(forms::Key::Enter);
        EXPECT_EQ(column(f.DBGrid1, 6), (std::vector<std::string> { "تماس" }));
        // Without a from date Enter in the to box leaves the filter as it is.
        f.btnFClear.user_click();
        f.txtUDate.set_focus();
        f.press(forms::Key::Enter);
        EXPECT_EQ(column(f.DBGrid1, 6), (std::vector<std::string> { "تماس" }));
        f.press(forms::Key::Escape);
        return ui::ModalResult::Cancel;
    });
    f.show_modal();
    expect_no_errors();
    EXPECT_FALSE(f.visible());
    // The filter in force outlives the window.
    services.on_modal("frmPeygiriShow", [&](forms::Form&) {
        // The list is narrowed before anything is typed, unlike at the first opening, which showed
        // four rows. The first script therefore depends on no earlier filter being in force.
        EXPECT_EQ(column(f.DBGrid1, 6), (std::vector<std::string> { "تماس" }));
        return ui::ModalResult::Cancel;
    });
    f.show_modal();
    expect_no_errors();
}

}  // namespace

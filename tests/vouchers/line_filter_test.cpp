/*
 * Fills a small book with voucher lines, then works the line filter window by clicks, typed bounds
 * and Enter, and reads the outcome back from the result window. Each test sets ranges or show
 * boxes on the first window, presses BitBtn1 to run the search, and checks the second window's
 * rows, totals, captions or columns. Both windows keep their state between searches, so tests that
 * search repeatedly first clear the ranges.
 */
#include "browse_fixture.h"

#include "vouchers/BrowseTexts.h"
#include "reports/report_Unit.h"
#include "vouchers/Filter_Unit.h"
#include "vouchers/Filtered_Unit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using browse_test::BrowseTest;
using browse_test::column;
namespace tx = line_filter_texts;

// Seven lines go in, of which five belong to saved vouchers of the current year. Expected results
// and the final row count in the tests depend on exactly this set, so a new line here changes
// them.
class LineFilterTest : public BrowseTest {
protected:
    void SetUp() override
    {
        BrowseTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be tested again before the book is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        header(1, year(), "اول", "tem", year() + "/01/10");
        // The blank in "12 34" is deliberate: a search for "2 3" must find this line and not the
        // next one, whose number is "1234".
        add({ 1, year(), 1, 1111, 1, "دريافت  نقد", 1'234'567, 0, "99/12/25", "12 34" });
        add({ 1, year(), 2, 3111, 1, "پرداخت", 0, 1'000, "00/01/05", "1234" });
        header(2, year(), "دوم", "fix", year() + "/02/01");
        add({ 2, year(), 1, 1111, 1, "نقد", 500, 0 });
        add({ 2, year(), 2, 3111, 1, "نقد", 0, 500 });
        header(3, year(), "سوم", "ufix", year() + "/03/01");
        add({ 3, year(), 1, 1112, 1, "بانك 10%", 40, 0 });
        // Lines of a voucher still being typed and of another year never show.
        add({ 950, year(), 1, 1111, 1, "نقد", 11, 0 });
        // Reuses voucher number 1 under another year, so a search that matched on number alone
        // would pick up this line too.
        header(1, "99", "");
        add({ 1, "99", 1, 1111, 1, "نقد", 13, 0 });
        prog->frmFilter.show();
    }
    TfrmFilter& f() { return prog->frmFilter; }
    TfrmFiltered& r() { return prog->frmFiltered; }
    // Expects the box to be unchecked on entry, since the click toggles it. An ASSERT failing in
    // here ends only this helper, and the calling test goes on.
    void range(forms::CheckBox& box, forms::Edit& from, const std::string& lo, const std::string& hi = {})
    {
        box.user_click();
        from.set_focus();
        from.select_all();
        f().type_text(lo);
        f().press(forms::Key::Enter);
        // Enter goes straight to the button for a single-box field such as the description, and to
        // the upper box for a from/until pair. With no upper value given, that box is passed with
        // a second Enter and nothing typed.
        if (!hi.empty() || f().active_control() != &f().BitBtn1) {
            auto* until = dynamic_cast<forms::Edit*>(f().active_control());
            ASSERT_NE(until, nullptr);
            until->select_all();
            f().type_text(hi);
            f().press(forms::Key::Enter);
        }
        EXPECT_EQ(f().active_control(), &f().BitBtn1);
    }
    // The hand sums of the lines the result shows.
    std::pair<std::int64_t, std::int64_t> hand_sums()
    {
        // Added up from the query's rows by position, 12 for debit and 13 for credit, so
        // reordering its select list breaks these sums.
        std::int64_t bed = 0, bes = 0;
        db::Query& q = r().adoqFiltered;
        for (int i = 0; i < q.record_count(); ++i) {
            bed += db::to_int64(q.value_at(i, 12));
            bes += db::to_int64(q.value_at(i, 13));
        }
        return { bed, bes };
    }
    std::vector<std::string> found() { return column(r().DBGrid1, r().DBGrid1.find_column("des")->index()); }
};

TEST_F(LineFilterTest, RangesNarrowTheSavedLinesAndTheTotalsMatchAHandSum)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> des;
        std::string bd, bs, balance, side;
    };
    // Descriptions are compared in result order. In the first case the debits are 1,234,567 + 500
    // + 40 = 1,235,107 and the credits 1,000 + 500 = 1,500, leaving 1,233,607 on the debit side.
    const Case cases[] = {
        { "no range: every saved line of the year", [] {},
          { "دريافت  نقد", "پرداخت", "نقد", "نقد", "بانك 10%" }, "1,235,107", "1,500", "1,233,607", tx::debit_side },
        { "a general account and a state", [&] {
              // Account 3111 occurs in vouchers 1 and 2; the state range then keeps only voucher
              // 1, the one marked "tem".
              range(f().chkKI, f().txtKF, "3111", "3111");
              f().chkStatusI.user_click();
          },
          { "پرداخت" }, "0", "1,000", "1,000", tx::credit_side },
        { "a description is matched without its blanks, a wildcard as itself", [&] { range(f().chkDesI, f().txtDes, " 10% "); },
          { "بانك 10%" }, "40", "0", "40", tx::debit_side },
        { "a description typed with keheh and Persian digits", [&] { range(f().chkDesI, f().txtDes, "\u0628\u0627\u0646\u06A9 \u06F1\u06F0"); },
          { "بانك 10%" }, "40", "0", "40", tx::debit_side },
        { "a cheque number as typed", [&] { range(f().chkChNoI, f().txtChNo, "2 3"); },
          { "دريافت  نقد" }, "1,234,567", "0", "1,234,567", tx::debit_side },
        { "due dates across 1400, the upper bound left open", [&] { range(f().chkEdateI, f().txtEdateF, "991220"); },
          { "دريافت  نقد", "پرداخت" }, "1,234,567", "1,000", "1,233,567", tx::debit_side },
        { "voucher numbers with equal totals", [&] { range(f().chkSnoI, f().txtSnoF, "2", "2"); },
          { "نقد", "نقد" }, "500", "500", "0", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the previous case's range would still narrow the next search.
        for (auto& field : f().fields()) field.range->set_checked(false);
        c.set();
        f().BitBtn1.user_click();
        expect_no_errors();
        ASSERT_TRUE(r().visible());
        EXPECT_EQ(found(), c.des);
        const auto [bed, bes] = hand_sums();
        // These two boxes hold plain digits, while txtbd, txtbs and txtsum below hold the same
        // kind of amounts with thousands separators.
        EXPECT_EQ(r().txtBed_Sum.text(), std::to_string(bed));
        EXPECT_EQ(r().txtBes_sum.text(), std::to_string(bes));
        EXPECT_EQ(r().txtbd.text(), c.bd);
        EXPECT_EQ(r().txtbs.text(), c.bs);
        EXPECT_EQ(r().txtsum.text(), c.balance);
        EXPECT_EQ(r().lblSide.caption(), c.side);
    }
}

TEST_F(LineFilterTest, EmptyOrNonNumericBoundIsRefusedBeforeAnyQuery)
{
    for (const std::string& bound : { std::string(), std::string("1'; drop table bs;--"), std::string("12a") }) {
        SCOPED_TRACE(bound);
        // Hidden first, so that finding it invisible afterwards shows this search never opened it.
        r().hide();
        for (auto& field : f().fields()) field.range->set_checked(false);
        f().chkKI.user_click();
        f().txtKF.set_text("1");
        // Set directly instead of typed, so the whole text reaches the check made by the button.
        f().txtKU.set_text(bound);
        services.clear_record();
        f().BitBtn1.user_click();
        EXPECT_EQ(services.message_texts(), std::vector<std::string> { tx::bound_not_number });
        EXPECT_FALSE(r().visible());
        EXPECT_TRUE(f().txtKU.focused());
    }
    // All seven lines from SetUp are still there, those of the unsaved voucher and the other year
    // included.
    EXPECT_EQ(rows("select count(*) from \"bs\"")[0][0], "7");
}

// A bound is typed only as far as its column's type reaches, so no bound fails to convert.
TEST_F(LineFilterTest, ABoundTakesNoMoreDigitsThanItsColumnHolds)
{
    // Longer than either limit. Nine nines fit a signed 32-bit integer and eighteen a 64-bit one,
    // while ten and nineteen nines would overflow them.
    const std::string twenty(20, '9');
    for (auto [box, digits] : { std::pair { &f().txtSnoF, 9 }, std::pair { &f().txtKU, 9 }, std::pair { &f().txtBedF, 18 },
                                std::pair { &f().txtBesU, 18 } }) {
        box->set_focus();
        box->select_all();
        f().type_text(twenty);
        EXPECT_EQ(box->text(), std::string(digits, '9')) << box->name();
    }
    for (auto& field : f().fields()) field.range->set_checked(false);
    // The typed bounds are cut to 999999999, which must run as an ordinary search that finds
    // nothing.
    range(f().chkSnoI, f().txtSnoF, twenty, twenty);
    f().BitBtn1.user_click();
    expect_no_errors();
    EXPECT_TRUE(found().empty());
}

TEST_F(LineFilterTest, ShowBoxesHideColumnsAndDisableTheirRanges)
{
    f().chkStatusS.user_click();
    f().chkSnoS.user_click();
    // The range box reacts to the show box at once, but the columns are checked only after the
    // next search.
    EXPECT_FALSE(f().chkStatusI.enabled());
    EXPECT_FALSE(f().chkStatusI.checked());
    f().BitBtn1.user_click();
    for (const char* field : { "ufix", "tem", "fix", "s#", "t#3", "t#8" })
        EXPECT_FALSE(r().DBGrid1.find_column(field)->visible()) << field;
    for (const char* field : { "rno", "k#", "des", "ch#" }) EXPECT_TRUE(r().DBGrid1.find_column(field)->visible()) << field;
    // Clears the show boxes together; "rno" stays visible even then.
    f().rbNone.user_click();
    f().BitBtn1.user_click();
    EXPECT_TRUE(r().DBGrid1.find_column("rno")->visible());
    EXPECT_FALSE(r().DBGrid1.find_column("des")->visible());
    f().rbAll.user_click();
    EXPECT_TRUE(f().chkStatusI.enabled());
}

TEST_F(LineFilterTest, PrintsTheFoundLinesUnderTheReportTitle)
{
    range(f().chkKI, f().txtKF, "1111", "1111");
    f().BitBtn1.user_click();
    // Arranged before the click because the report opens as a modal window, which needs its
    // closing answer ready.
    services.close_modal_with("frmReport", ui::ModalResult::Cancel);
    r().BitBtn2.user_click();
    expect_no_errors();
    EXPECT_EQ(services.shown_forms().back(), "frmReport");
    ASSERT_NE(prog->frmReport.IRep, nullptr);
}

}  // namespace

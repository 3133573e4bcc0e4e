/*
 * Compares the ledger rows of one bank account with the lines of its bank statement through the
 * reconciliation form, and checks the lists it shows. A debit in the books is matched with a
 * credit on the statement and the reverse, by how often each amount occurs. SetUp stores a fixed
 * set of rows, and the expected lists follow from counting them, so a change to one row can alter
 * the results of several tests. Each run needs an account chosen first and then an option clicked;
 * a double-click on a listed amount leads on to its rows and their voucher.
 */
#include "treasury_fixture.h"

#include "treasury/Conflict1_Unit.h"
#include "treasury/TreasuryTexts.h"
#include "treasury/conflict_Rep_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <algorithm>

using treasury_test::Rows;
using treasury_test::TreasuryTest;
namespace tx = treasury_texts;

namespace {

// Voucher rows and statement lines of the bank account 1112/1 in the year in use, and
// rows of another account and another year that no run may count.
class ReconciliationTest : public TreasuryTest {
protected:
    void SetUp() override
    {
        TreasuryTest::SetUp();
        if (IsSkipped()) return;
        // The year has to be read before the first insert, because voucher, row and line all put
        // it into their SQL. It comes from the program, so this waits until the base SetUp has
        // run.
        y = prog->frmMain.strCurrentYear;
        voucher(1, "05/01/10", "");
        voucher(2, "05/01/20", "بلي");   // incomplete: its rows count all the same
        // Books: debits 1000 three times, 2500, 7000; credits 400 twice; one row of 0 and 0.
        row(1, 1, 1112, 1, "واريز چك 55", 1000, 0);
        row(1, 2, 1112, 1, "واريز", 1000, 0);
        row(1, 3, 1112, 1, "واريز", 2500, 0);
        row(2, 1, 1112, 1, "واريز", 1000, 0);
        row(2, 2, 1112, 1, "واريز", 7000, 0);
        row(2, 3, 1112, 1, "برداشت", 0, 400);
        row(2, 4, 1112, 1, "برداشت", 0, 400);
        row(2, 5, 1112, 1, "خالي", 0, 0);
        row(2, 6, 1112, 2, "حساب ديگر", 1000, 0);
        // Written directly because row() always uses the current year. Its 2500 would raise the
        // surplus of that amount from 1 to 2 if a run ignored the year.
        exec("insert into \"bs\" (\"s#\", \"rno\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"syear\")"
             " values (1, 1, 1112, 1, 'سال ديگر', 2500, 0, '" + other_year() + "')");
        // Statement: credits 999 (document 55), 7000 twice, 1000; debits 400 and 900.
        line(1, "55", 0, 999);
        // 7000 is on the statement twice and in the books once, so it is a surplus of 1 on the
        // statement's side and none on the books' side.
        line(2, "", 0, 7000);
        line(3, "8", 0, 7000);
        line(4, "9", 400, 0);
        line(5, "10", 900, 0);
        line(6, "6", 0, 1000);
    }

    TfrmConflictRep& frm() { return prog->frmConflictRep; }
    void exec(const std::string& sql) { test_support::exec(prog->dmHoruf.ADOConnection, sql); }
    // The result differs from y whatever y is: 04 gives 03, and every other year gives 04.
    std::string other_year() const { return y == "04" ? "03" : "04"; }
    void voucher(int sno, const std::string& date, const std::string& ufix)
    {
        exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"syear\", \"ufix\") values (" + std::to_string(sno) + ", '"
             + date + "', 1, '" + y + "', '" + ufix + "')");
    }
    void row(int sno, int rno, int kol, int moein, const std::string& des, long bed, long bes)
    {
        exec("insert into \"bs\" (\"s#\", \"rno\", \"k#\", \"m#\", \"des\", \"bed\", \"bes\", \"syear\") values ("
             + std::to_string(sno) + ", " + std::to_string(rno) + ", " + std::to_string(kol) + ", " + std::to_string(moein)
             + ", '" + des + "', " + std::to_string(bed) + ", " + std::to_string(bes) + ", '" + y + "')");
    }
    void line(int rno, const std::string& number, long bed, long bes, int moein = 1)
    {
        exec("insert into \"blist\" (\"r#\", \"syear\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"mdate\", \"s#\", \"des\", \"bed\", \"bes\")"
             " values (" + std::to_string(rno) + ", '" + y + "', 1112, " + std::to_string(moein) + ", 0, 0, '05/01/15', '"
             + number + "', 'خط', " + std::to_string(bed) + ", " + std::to_string(bes) + ")");
    }
    void choose(const std::string& kol, const std::string& moein)
    {
        type_into(frm().cmbKNo, kol, true);
        type_into(frm().cmbMNo, moein, true);
    }
    // What a user clicks: the press clears the mark, the click sets it and runs the option.
    static void option(forms::RadioButton& r)
    {
        r.mouse_down(forms::MouseButton::Left);
        r.user_click();
    }
    // StringGrid cells are addressed by column and then row. The heading in row 0 is included, so
    // the first amount is in row 1.
    static Rows list(const forms::StringGrid& g)
    {
        Rows out;
        for (int r = 0; r < g.row_count(); ++r) out.push_back({ g.cell(0, r), g.cell(1, r), g.cell(2, r) });
        return out;
    }
    // Puts the heading in front of the expected rows, so that the result can be compared directly
    // with what list() returns.
    static Rows listed(std::initializer_list<std::vector<std::string>> rows)
    {
        Rows out { { tx::headRow, tx::headAmount, tx::headSurplus } };
        out.insert(out.end(), rows.begin(), rows.end());
        return out;
    }
    // Walks the query from the first record to the last and leaves it at the end, so a caller that
    // needs a current record has to select one afterwards.
    static Rows grid_rows(db::Query& q)
    {
        Rows out;
        for (q.first(); !q.eof(); q.next()) {
            std::vector<std::string> r;
            for (int i = 0; i < q.field_count(); ++i) r.push_back(q.field(i).as_string());
            out.push_back(r);
        }
        return out;
    }

    static std::vector<std::string> sorted_texts(std::vector<std::string> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    // Joins the fields of each row into one string and sorts the strings, so the comparison does
    // not depend on the order in which the query returns rows. Duplicates are kept and still
    // count.
    static std::vector<std::string> sorted(db::Query& q)
    {
        std::vector<std::string> out;
        for (const auto& r : grid_rows(q)) {
            std::string joined;
            for (const auto& c : r) joined += c + "|";
            out.push_back(joined);
        }
        return sorted_texts(out);
    }

    std::string y;
};

TEST_F(ReconciliationTest, EachSideListsTheAmountsItHoldsMoreOftenThanTheOther)
{
    frm().show();
    choose("1112", "1");
    EXPECT_EQ(frm().cmbKName.text(), "بانك ها");
    EXPECT_EQ(frm().cmbMName.text(), "بانك ملي");

    option(frm().RadioButton2);
    // The last column is the count in the books less the count on the statement: 1000 occurs 3
    // times against 1, leaving 2, and 2500 once against none. 7000 is left out, with 1 against 2.
    EXPECT_EQ(list(frm().sgBed), listed({ { "1", "1.000", "2" }, { "2", "2.500", "1" } }));
    // 400 is credited twice in the books and debited once on the statement, leaving 1.
    EXPECT_EQ(list(frm().sgBes), listed({ { "1", "400", "1" } }));
    EXPECT_FALSE(frm().lblProgress.visible());
    EXPECT_EQ(frm().ProgressBar1.position(), 100);

    option(frm().RadioButton4);
    // Now the statement is counted against the books. 900 has no voucher credit, while 400 is left
    // out because the books hold it twice and the statement once.
    EXPECT_EQ(list(frm().sgBed), listed({ { "1", "900", "1" } }));
    EXPECT_EQ(list(frm().sgBes), listed({ { "1", "999", "1" }, { "2", "7.000", "1" } }));

    // The chosen option clicked again runs again, on what the books hold now.
    row(1, 4, 1112, 1, "واريز", 900, 0);
    // This brings 7000 to two against two, and the next row brings 999 to one against one, so both
    // leave the credit list. The 900 just added is a debit like the one on the statement, so it
    // cancels nothing.
    row(1, 5, 1112, 1, "واريز", 7000, 0);
    row(1, 6, 1112, 1, "واريز", 999, 0);
    option(frm().RadioButton4);
    EXPECT_TRUE(frm().RadioButton4.checked());
    EXPECT_EQ(list(frm().sgBed), listed({ { "1", "900", "1" } })) << "a voucher debit does not match a statement debit";
    EXPECT_EQ(list(frm().sgBes), listed({ { "", "", "" } }));
    expect_no_errors();
}

TEST_F(ReconciliationTest, ADoubleClickListsTheRowsOfTheAmountAndOpensTheirVoucher)
{
    frm().show();
    choose("1112", "1");
    option(frm().RadioButton2);

    Rows vouchers, statement;
    services.on_modal("frmConflict1", [&](forms::Form&) {
        vouchers = grid_rows(prog->frmConflict1.adoqTemp);
        statement = grid_rows(prog->frmConflict1.adoqTemp1);
        // The click follows the two reads because they leave the queries at the end. A DBGrid
        // takes the row first, so this is the third record, and the double-click then opens
        // voucher 2 instead of 1.
        prog->frmConflict1.DBGrid1.click_cell(2, 0);
        prog->frmConflict1.DBGrid1.user_dbl_click();
        return ui::ModalResult::Cancel;
    });
    // A StringGrid takes the column first: column 1, row 1 is the amount 1.000. The dialog must
    // find the 1000 rows from that grouped text.
    frm().sgBed.click_cell(1, 1);
    frm().sgBed.user_dbl_click();
    EXPECT_EQ(vouchers, (Rows { { "1", "1112", "1", "واريز چك 55", "1000", "0", "1" },
                                { "1", "1112", "1", "واريز", "1000", "0", "2" },
                                { "2", "1112", "1", "واريز", "1000", "0", "1" } }));
    EXPECT_EQ(statement, (Rows { { tx::noVoucher, "1112", "1", "خط", "0", "1000", "6" } }));
    // The voucher of the row double-clicked: the third row is voucher 2's.
    EXPECT_EQ(prog->frmSanad.txtSno.text(), "2");

    // From the statement's side the credit list leads to the credit lines and the
    // voucher debits of that amount.
    option(frm().RadioButton4);
    // The handler is set again for the second dialog. It overwrites both results, so the checks
    // below cannot pass on rows left from the first one.
    services.on_modal("frmConflict1", [&](forms::Form&) {
        vouchers = grid_rows(prog->frmConflict1.adoqTemp);
        statement = grid_rows(prog->frmConflict1.adoqTemp1);
        return ui::ModalResult::Cancel;
    });
    // Column 1, row 2 is 7.000, the second amount below the heading; row 1 holds 999.
    frm().sgBes.click_cell(1, 2);
    frm().sgBes.user_dbl_click();
    EXPECT_EQ(vouchers, (Rows { { "2", "1112", "1", "واريز", "7000", "0", "2" } }));
    EXPECT_EQ(statement, (Rows { { tx::noVoucher, "1112", "1", "خط", "0", "7000", "2" },
                                 { tx::noVoucher, "1112", "1", "خط", "0", "7000", "3" } }));

    // With the last option chosen a listed row opens nothing.
    const auto shown = services.shown_forms().size();
    option(frm().RadioButton3);
    EXPECT_EQ(frm().sgBes.cell(1, 2), "7.000");
    frm().sgBes.user_dbl_click();
    EXPECT_EQ(services.shown_forms().size(), shown);
    expect_no_errors();
}

TEST_F(ReconciliationTest, AnAccountWithoutRowsShowsOneBlankRowThatOpensNothing)
{
    frm().show();
    choose("1111", "1");
    option(frm().RadioButton2);
    EXPECT_EQ(list(frm().sgBed), listed({ { "", "", "" } }));
    EXPECT_EQ(list(frm().sgBes), listed({ { "", "", "" } }));
    frm().sgBed.click_cell(1, 1);
    // Row 1 is the blank row that stands in when there is no surplus. No dialog handler is set
    // here, since the double-click is expected to open none.
    frm().sgBed.user_dbl_click();
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}

TEST_F(ReconciliationTest, TheMismatchListsVoucherRowsWhoseTextNamesALineOfAnotherAmount)
{
    frm().show();
    choose("1112", "1");
    option(frm().RadioButton1);
    EXPECT_TRUE(frm().DBGrid1.visible());
    EXPECT_FALSE(frm().sgBed.visible());
    // Line 55 (999) is named by one row of 1000; the line without a number stands for
    // every row, all of which differ from its 7000.
    EXPECT_EQ(sorted(frm().adoqConflict),
              sorted_texts({ "1|05/01/10|واريز چك 55|55|1000|0|", "1|05/01/10|واريز چك 55||1000|0|",
                                          "1|05/01/10|واريز||1000|0|", "1|05/01/10|واريز||2500|0|",
                                          "2|05/01/20|برداشت||0|400|", "2|05/01/20|واريز||1000|0|" }));
    option(frm().RadioButton2);
    EXPECT_FALSE(frm().DBGrid1.visible());
    EXPECT_TRUE(frm().sgBed.visible());
    expect_no_errors();
}

TEST_F(ReconciliationTest, CodesThatAreNoWholeNumbersTouchNeitherTheViewsNorTheLists)
{
    frm().show();
    choose("1112", "1");
    option(frm().RadioButton2);
    const Rows before = list(frm().sgBed);
    struct Case {
        const char* kol;
        const char* moein;
        const char* message;
    };
    for (const Case& c : { Case { "1112 or 1=1", "1", tx::badKol }, Case { "", "1", tx::badKol },
                           Case { "1112", "1;drop table bs", tx::badMoein } }) {
        SCOPED_TRACE(std::string(c.kol) + " / " + c.moein);
        // The text is set directly instead of through type_into, so the check made when the option
        // runs is what has to refuse it. The lists must then still hold the result of the last
        // valid run.
        frm().cmbKNo.set_text(c.kol);
        frm().cmbMNo.set_text(c.moein);
        option(frm().RadioButton2);
        EXPECT_EQ(services.last_message().text, c.message);
        EXPECT_EQ(list(frm().sgBed), before);
    }
    // Ten is the nine rows written by row() plus the one of the other year.
    EXPECT_EQ(test_support::rows(prog->dmHoruf.ADOConnection, "select count(*) from \"bs\"").front().front(), "10");
    expect_no_errors();
}

// Needs no database or form, since both functions are static. Text that is already grouped must
// come back unchanged, and the 19-digit amount would lose its last digits if it passed through a
// double, which is exact only up to about 16 digits.
TEST(ReconciliationAmounts, AreGroupedInThreesWithPointsAndBackWithoutLoss)
{
    const std::pair<const char*, const char*> cases[] = {
        { "", "" },         { "5", "5" },         { "123", "123" },           { "1000", "1.000" },
        { "1234567", "1.234.567" }, { "1.234.567", "1.234.567" },
        { "1234567890123456789", "1.234.567.890.123.456.789" },
    };
    for (const auto& [plain, grouped] : cases) {
        EXPECT_EQ(TfrmConflictRep::Hundreds(plain), grouped) << plain;
        EXPECT_EQ(TfrmConflictRep::remove_separators(grouped), TfrmConflictRep::remove_separators(plain));
    }
}

}  // namespace

/*
 * Plants damaged rows in the bs and hs tables, runs the optimizer window over them and compares
 * its result grid with the expected findings. The helpers line() and header() write the rows with
 * plain SQL, and run() opens the window, presses its button and turns every grid row into one
 * string. The test runs it three times: before any damage, on the damaged rows, and again after
 * two of the damaged lines are deleted.
 */
#include "voucher_fixture.h"
#include "vouchers/DbOptimizer_Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using voucher_test::Rows;

namespace {

class OptimizerTest : public voucher_test::VoucherTest {
protected:
    // Every finding as "code|status|voucher|row|year".
    std::vector<std::string> run()
    {
        // show_modal() runs this handler, so it has to be registered first. Cancel closes the
        // window; the grid belongs to the form and is read after that.
        services.on_modal("frmDbOptimizer", [this](forms::Form&) {
            prog->frmDbOptimizer.btnOptimizer.user_click();
            return ui::ModalResult::Cancel;
        });
        prog->frmDbOptimizer.show_modal();
        auto& g = prog->frmDbOptimizer.StringGrid1;
        std::vector<std::string> out;
        // Row 0 is passed over, and column 0 must count the findings from 1. Column 2, the
        // wording, is left out of the string and checked once at the end.
        for (int row = 1; row < g.row_count(); ++row) {
            EXPECT_EQ(g.cell(0, row), std::to_string(row));
            out.push_back(g.cell(1, row) + "|" + g.cell(3, row) + "|" + g.cell(4, row) + "|" + g.cell(5, row) + "|"
                          + g.cell(6, row));
        }
        return out;
    }
    void line(const std::string& sno, const std::string& year, const std::string& rno, const std::string& codes,
              const std::string& amounts)
    {
        // The arguments are pasted in unquoted except the year, so the text null becomes an SQL
        // null. codes must supply ten values, for k#, m# and t#1 to t#8, and amounts two, for bed
        // and bes.
        exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\","
             " \"t#8\", \"des\", \"bed\", \"bes\", \"syear\", \"rno\") values ("
             + sno + ", " + codes + ", 'd', " + amounts + ", '" + year + "', " + rno + ")");
    }
    void header(const std::string& sno, const std::string& year)
    {
        exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"syear\", \"ufix\", \"tem\", \"fix\") values (" + sno
             + ", '" + year + "/01/01', 0, '" + year + "', '', '', '')");
    }
};

}  // namespace

TEST_F(OptimizerTest, FindsEachKindOfDamageAndMendsTheMissingCodes)
{
    const std::string ok = "1111, 1, 0, 0, 0, 0, 0, 0, 0, 0";
    EXPECT_TRUE(run().empty());
    // A run without findings still leaves one row in transactions, under voucher number 0.
    EXPECT_EQ(rows("select count(*) from \"transactions\" where \"des\" = 'بهینه سازی انجام گرفت' and \"s#\" = 0"),
              (Rows { { "1" } }));

    header("1", "05");
    line("1", "05", "1", ok, "100, 0");
    line("1", "05", "2", ok, "0, 100");
    header("2", "05");                                          // 301: no lines
    line("7", "04", "1", ok, "5, 0");                           // 302, another year
    line("1", "05", "3", ok, "5, 5");                           // 315
    line("1", "05", "4", ok, "0, 0");                           // 314
    line("1", "05", "5", "null, 1, 0, 0, 0, 0, 0, 0, 0, 0", "1, 0");   // 303 only
    line("1", "05", "6", "1111, null, 0, 0, 0, 0, 0, 0, 0, 0", "1, 0"); // 304
    line("1", "05", "7", "1111, 1, null, 0, 0, 0, 0, 0, 0, 0", "1, 0"); // 305 only
    line("1", "05", "8", "1111, 1, 0, null, 0, 0, 0, 0, 0, 0", "1, 0"); // 306 only
    line("1", "05", "null", ok, "1, 0");                        // 309
    line("1", "05", "10", "9999, 1, 0, 0, 0, 0, 0, 0, 0, 0", "1, 0");   // 310
    line("1", "05", "11", "1111, 77, 0, 0, 0, 0, 0, 0, 0, 0", "1, 0");  // 311
    line("1", "05", "12", "1111, 1, 7777, 0, 0, 0, 0, 0, 0, 0", "1, 0"); // 312
    line("1", "05", "13", "1111, 1, 0, 7777, 0, 0, 0, 0, 0, 0", "1, 0"); // 313
    line("1", "05", "14", "1111, 1, 0, 0, 0, null, 0, 0, 0, 0", "1, 0"); // 307, mended
    exec("update \"bs\" set \"des\" = null where \"rno\" = 1");

    // The order counts too. The mended finding comes first, with dashes for voucher, row and year.
    const std::vector<std::string> expected = {
        "307|حل شده|-----|-----|-----",
        "301|باقی مانده|2|----|05",
        "302|باقی مانده|7|1|04",
        "315|باقی مانده|1|3|05",
        "314|باقی مانده|1|4|05",
        "303|باقی مانده|1|5|05",
        "304|باقی مانده|1|6|05",
        "305|باقی مانده|1|7|05",
        "306|باقی مانده|1|8|05",
        "309|باقی مانده|1|-----|05",
        "310|باقی مانده|1|10|05",
        "311|باقی مانده|1|11|05",
        "312|باقی مانده|1|12|05",
        "313|باقی مانده|1|13|05",
    };
    EXPECT_EQ(run(), expected);
    EXPECT_EQ(rows("select \"t#5\" from \"bs\" where \"rno\" = 14"), (Rows { { "0" } }));
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"des\" is null"), (Rows { { "0" } }));

    // A second run lists what remains, numbered afresh, and nothing of the mended.
    exec("delete from \"bs\" where \"rno\" in (3, 4)");
    auto again = run();
    // Three of the fourteen are gone: the mended 307, and the 315 and 314 whose lines were just
    // deleted. The list now starts with the 301.
    EXPECT_EQ(again.size(), expected.size() - 3);
    EXPECT_EQ(again.front(), expected[1]);
    EXPECT_EQ(prog->frmDbOptimizer.StringGrid1.cell(2, 1), "خطا در ثبت سند حسابداری");
    expect_no_errors();
}

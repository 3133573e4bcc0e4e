// The chart listings, the voucher printout and the monthly summary of the report dialog,
// over a small book whose lines are counted again by hand.
#include "book_fixture.h"
#include "reports/OrderReportTexts.h"
#include "reports/OrderReport_Unit.h"
#include "reports/ReportTexts.h"
#include "reports/report_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace reports_test;
using Rows = std::vector<std::vector<std::string>>;

// Voucher 2 holds a line with both sides and a line with neither; voucher 3 a line on a
// general account the chart does not know (9999) and one whose detail codes are empty.
const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Permanent, { { 1111, 1, 500, 0, "cash in", 10 }, { 3111, 1, 0, 500, "capital" } } },
    { 2, "05", "05/01/20", State::Temporary,
      { { 5111, 2, 300, 0, "rent", 10, 20 }, { 1111, 1, 70, 370, "both sides" }, { 4111, 1, 0, 0, "nothing" } } },
    { 3, "05", "05/02/03", State::Permanent, { { 9999, 1, 40, 0, "unknown" }, { 1111, 1, 0, 40, "no detail" } } },
    { 4, "05", "05/01/25", State::Incomplete, { { 1111, 1, 999, 0, "draft" }, { 3111, 1, 0, 999, "draft" } } },
    { 1, "04", "04/01/05", State::Permanent, { { 1111, 1, 800, 0, "old" }, { 3111, 1, 0, 800, "old" } } },
};

class OrderReport : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kBook);
        exec_all({
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'Ali', 'دارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'Idle', 'ندارد', 1, 0)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (20, 'Branch', '', 2, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (7, 'Deep', '', 7, 1)",
            "update \"bs\" set \"t#1\" = null, \"t#2\" = null where \"des\" = 'no detail'",
            "update \"bs\" set \"t#2\" = null where \"des\" = 'cash in'",
            "update \"hs\" set \"atf\" = 100 + \"s#\" where \"syear\" = '05'",
        });
        services.on_modal("frmReport", [this](forms::Form&) {
            shown.push_back(bound_rows(*prog));
            return ui::ModalResult::Cancel;
        }, true);
    }

    void no_errors()
    {
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }

    // Opens the dialog from the main window's menu and clicks the button while it is shown.
    void open_and_click(forms::MenuItem& item, const std::function<void()>& in_dialog)
    {
        services.on_modal("frmOR", [in_dialog](forms::Form&) {
            in_dialog();
            return ui::ModalResult::Cancel;
        });
        item.click();
    }

    std::int64_t count(const std::string& sql)
    {
        db::Query q(prog->dmHoruf.ADOConnection);
        q.sql().add(sql);
        q.open();
        return db::to_int64(q.field(0).value());
    }

    // The chosen columns of the rows of the last viewer shown.
    Rows columns(std::initializer_list<std::string> names)
    {
        const auto& header = prog->frmReport.IRep->rows().columns;
        Rows out;
        for (const auto& r : shown.back()) {
            std::vector<std::string> cells;
            for (const auto& n : names) {
                const auto at = std::find(header.begin(), header.end(), n);
                EXPECT_NE(at, header.end()) << n;
                cells.push_back(r.at(static_cast<std::size_t>(at - header.begin())));
            }
            out.push_back(cells);
        }
        return out;
    }

    std::vector<Rows> shown;
};

TEST_F(OrderReport, ListingsOfTheChart)
{
    TfrmOR& w = prog->frmOR;
    open_and_click(prog->frmMain.N47, [&] {
        EXPECT_TRUE(w.pnlKM.visible());
        EXPECT_FALSE(w.pnlT.visible());
        w.txtUntil.set_focus();
        w.txtUntil.set_text("");   // the user empties the upper bound
        EXPECT_EQ(w.txtUntil.text(), "9999");
        EXPECT_EQ(w.txtUntil.sel_text(), "9999");
        w.txtFrom.set_text("3111");
        w.txtUntil.set_text("5111");
        w.btnShow.user_click();
    });
    no_errors();
    EXPECT_EQ(prog->frmReport.IRep->name(), "Anavink");
    EXPECT_EQ(prog->frmReport.IRep->parameter("date"), "05");
    EXPECT_EQ(columns({ "K#", "M#", "cname2" }),
              (Rows { { "3111", "0", "" }, { "3111", "1", "سرمايه اوليه" }, { "4111", "0", "" }, { "4111", "1", "فروش كالا" },
                      { "5111", "0", "" }, { "5111", "1", "حقوق و دستمزد" }, { "5111", "2", "اجاره" } }));
    EXPECT_FALSE(w.pnlKM.visible());   // closing hid the panel

    // Level 7 from its own item; lower bound 0 brings in nothing of level 1's code-0 row.
    w.txtfT.set_text("0");
    open_and_click(prog->frmMain.N48, [&] {
        EXPECT_TRUE(w.pnlT.visible());
        EXPECT_FALSE(w.pnlKM.visible());
        w.btnTshow.user_click();
    });
    no_errors();
    EXPECT_EQ(prog->frmReport.IRep->name(), "AnavinT");
    EXPECT_EQ(columns({ "J#", "Cname", "sdesc2" }), (Rows { { "0", " ", " " }, { "10", "Ali", "دارد" }, { "11", "Idle", "ندارد" } }));
    w.strTL = "7";
    w.pnlT.set_visible(true);
    services.on_modal("frmOR", [&](forms::Form&) {
        w.btnTshow.user_click();
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    EXPECT_EQ(columns({ "J#", "Cname" }), (Rows { { "7", "Deep" } }));

    // A bound that is no number fails in the statement, shown, and the button comes back.
    w.pnlT.set_visible(true);
    w.txtfT.set_text("x");
    services.on_modal("frmOR", [&](forms::Form&) {
        w.btnTshow.user_click();
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    EXPECT_EQ(services.take_errors().size(), 1u);
    EXPECT_TRUE(w.btnTshow.enabled());
}

TEST_F(OrderReport, TheListingsOfDetailLevelsThreeToEightFollowTheLevelsInUse)
{
    test_support::exec(prog->dmHoruf.ADOConnection, "delete from \"Tafsil\" where \"tl\" > 2");
    for (int level = 3; level <= 8; ++level)
        test_support::exec(prog->dmHoruf.ADOConnection,
                           "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values ("
                               + std::to_string(40 + level) + ", 'Level " + std::to_string(level) + "', '', "
                               + std::to_string(level) + ", 1)");
    TfrmMain& main = prog->frmMain;
    const std::pair<forms::MenuItem*, int> items[] = { { &main.RizTafsil1, 3 }, { &main.RizTafsil2, 4 },
                                                       { &main.RizTafsil3, 5 }, { &main.RizTafsil4, 6 },
                                                       { &main.RizTafsil5, 7 }, { &main.RizTafsil6, 8 } };
    TfrmOR& w = prog->frmOR;
    for (const int levels : { 1, 2, 3, 5, 8 }) {
        SCOPED_TRACE("levels in use: " + std::to_string(levels));
        main.init_menues(levels);
        for (const auto& [item, level] : items) {
            EXPECT_EQ(item->visible(), level <= levels) << item->name();
            if (!item->visible())
                continue;
            // Each opens the detail listing alone, at its own level.
            shown.clear();
            open_and_click(*item, [&, level = level] {
                EXPECT_TRUE(w.pnlT.visible());
                EXPECT_FALSE(w.pnlKM.visible());
                EXPECT_EQ(w.strTL, std::to_string(level));
                w.btnTshow.user_click();
            });
            no_errors();
            ASSERT_EQ(shown.size(), 1u) << item->name();
            EXPECT_EQ(prog->frmReport.IRep->name(), "AnavinT");
            EXPECT_EQ(columns({ "J#", "Cname" }),
                      (Rows { { std::to_string(40 + level), "Level " + std::to_string(level) } }));
        }
    }
}

TEST_F(OrderReport, PrintoutHoldsEveryLineOfTheRangeOnceAndWritesNoLine)
{
    TfrmOR& w = prog->frmOR;
    const auto bs_before = count("select count(*) from \"bs\" where \"t#1\" is null");
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* file;
        Rows want;   // priority, Scode, K#, M#, J#, T#, BDS, BSS, cname1, cname3, cname4
    };
    const std::vector<Case> cases = {
        { "vouchers 1 to 3, both states", [] {}, "sanad",
          { { "1", "2", "1111", "1", "0", "0", "70", "370", "صندوق", " ", "" },
            { "1", "1", "1111", "1", "10", "0", "500", "0", "صندوق", "Ali", "" },
            { "1", "2", "4111", "1", "0", "0", "0", "0", "فروش", " ", "" },
            { "1", "2", "5111", "2", "10", "0", "300", "0", "هزينه هاي اداري", "Ali", "" },
            { "1", "3", "9999", "1", "0", "0", "40", "0", "", " ", "" },
            { "2", "3", "1111", "1", "0", "0", "0", "40", "صندوق", " ", "" },
            { "2", "1", "3111", "1", "0", "0", "0", "500", "سرمايه", " ", "" } } },
        { "four levels, permanent, reference numbers",
          [&] { w.chk4Level.set_checked(true); w.rbtnSFix.set_checked(true); w.rbAtf.set_checked(true); }, "sanad2",
          { { "1", "101", "1111", "1", "10", "0", "500", "0", "صندوق", "Ali", " " },
            { "1", "103", "9999", "1", "0", "0", "40", "0", "", " ", " " },
            { "2", "103", "1111", "1", "0", "0", "0", "40", "صندوق", " ", " " },
            { "2", "101", "3111", "1", "0", "0", "0", "500", "سرمايه", " ", " " } } },
        { "general to part, four levels, voucher 2 only",
          [&] { w.chkJoz.set_checked(true); w.chk4Level.set_checked(true); w.txtfS.set_text("2"); w.txtuS.set_text("2"); },
          "sanad4",
          { { "1", "2", "1111", "1", "0", "0", "70", "370", "صندوق", " ", " " },
            { "1", "2", "4111", "1", "0", "0", "0", "0", "فروش", " ", " " },
            { "1", "2", "5111", "2", "10", "20", "300", "0", "هزينه هاي اداري", "Ali", "Branch" } } },
    };
    for (const auto& c : cases) {
        open_and_click(prog->frmMain.N25, [&] {
            EXPECT_TRUE(w.pnlSanad.visible());
            EXPECT_EQ(w.txtuS.text(), "4");   // the year's largest voucher
            w.txtuS.set_text("3");
            w.chk4Level.set_checked(false);
            w.chkJoz.set_checked(false);
            w.rbtnSBoth.set_checked(true);
            w.rbSNo.set_checked(false);
            w.rbAtf.set_checked(false);
            c.set();
            w.btnsShow.user_click();
            if (!w.rbAtf.checked()) {
                EXPECT_TRUE(w.rbSNo.checked()) << c.what;
            }
        });
        no_errors();
        EXPECT_EQ(prog->frmReport.IRep->name(), c.file) << c.what;
        EXPECT_EQ(columns({ "priority", "Scode", "K#", "M#", "J#", "T#", "BDS", "BSS", "cname1", "cname3", "cname4" }), c.want)
            << c.what;
        EXPECT_TRUE(w.btnsShow.enabled());
    }
    // The printout reads an empty detail code as 0 and leaves the line as it was; the
    // work table keeps nothing once the rows are bound.
    EXPECT_EQ(count("select count(*) from \"bs\" where \"t#1\" is null"), bs_before);
    EXPECT_EQ(count("select count(*) from \"tempvusk\""), 0);
    EXPECT_EQ(count("select count(*) from \"t2\""), 2);   // its code-0 row and Branch
    EXPECT_EQ(count("select count(*) from \"Tafsil\" where \"T#\" = 0 and \"TName\" = ' '"), 2);
}

TEST_F(OrderReport, MonthlySummarySumsEachSideOfEveryLineOnce)
{
    TfrmOR& w = prog->frmOR;
    auto run = [&](const std::string& month, const std::function<void()>& set) {
        services.on_modal("frmOR", [&](forms::Form&) {
            w.cmbMonth.set_text(month);
            w.rbtnksBoth.set_checked(true);
            set();
            w.btnksShow.user_click();
            return ui::ModalResult::Cancel;
        });
        w.pnlKS.set_visible(true);
        w.show_modal();
        no_errors();
    };
    // Hand sums of month 01 of year 05, the incomplete voucher 4 left out.
    run(report_texts::kSummaryMonths[0], [] {});
    EXPECT_EQ(prog->frmReport.IRep->name(), "kholase");
    EXPECT_EQ(prog->frmReport.IRep->parameter("moon"), report_texts::kSummaryMonths[0]);
    EXPECT_EQ(columns({ "priority", "K#", "BDS", "BSS" }),
              (Rows { { "1", "1111", "570", "0" }, { "1", "5111", "300", "0" },
                      { "2", "1111", "0", "370" }, { "2", "3111", "0", "500" } }));
    run(report_texts::kSummaryMonths[0], [&] { w.rbtnksTem.set_checked(true); });
    EXPECT_EQ(columns({ "priority", "K#", "BDS", "BSS" }),
              (Rows { { "1", "1111", "70", "0" }, { "1", "5111", "300", "0" }, { "2", "1111", "0", "370" } }));
    // A line on a general account without a chart row is summed with an empty title.
    run(report_texts::kSummaryMonths[1], [] {});
    EXPECT_EQ(columns({ "priority", "K#", "Cname", "BDS", "BSS" }),
              (Rows { { "1", "9999", "", "40", "0" }, { "2", "1111", "صندوق", "0", "40" } }));
    EXPECT_EQ(count("select count(*) from \"tempvusk1\""), 0);

    // A name that is not one of the list's (a Persian yeh in place of the Arabic one)
    // matches no month; an empty box runs nothing.
    run("\xd8\xaa\xdb\x8c\xd8\xb1", [] {});   // te, Persian yeh, re
    EXPECT_TRUE(shown.back().empty());
    const auto runs = shown.size();
    run("", [] {});
    EXPECT_EQ(shown.size(), runs);
}

}  // namespace

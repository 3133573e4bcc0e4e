// The account review as a bookkeeper uses it: opened from the ribbon after the login, its
// options shown and run again by clicks, a row drilled into, every figure readable.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "platform/db/query.h"
#include "reports/ReportTexts.h"
#include "reports/RvTKol_Unit.h"
#include "reports/RvTMoein_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays a bookkeeper's session with the account review as a script of steps, each pairing a
// condition to wait for with an action. enter_book writes two vouchers straight into the database,
// and the windows are then worked by clicks and keys. read returns a grid's rows as displayed text
// and checks on the way that nothing is cut off, while drill double-clicks a row to open the
// subsidiary accounts. The steps depend on their order: each starts from the filters, tab and open
// windows the step before left behind, and the expected figures follow from those filters.
class ReviewOnScreen : public gui_test::ProgramOnScreen {
protected:
    // Two vouchers of the current year, large enough to need their thousands separators.
    void enter_book()
    {
        db::Connection& book = prog->dmHoruf.ADOConnection;
        const std::string year = prog->frmMain.strCurrentYear;
        struct Line {
            int sno;
            int kol;
            std::int64_t bed, bes;
        };
        for (int sno : { 1, 2 }) {
            db::Query h(book);
            h.sql().add("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\")"
                        " values (:s, :d, 0, 0, 'review', :y, '', :t, :f)");
            h.param("s") = std::int64_t(sno);
            // Voucher 1 falls on 01/11 and voucher 2 on 01/12, so a single day can pick out one of
            // them.
            h.param("d") = year + "/01/1" + std::to_string(sno);
            h.param("y") = year;
            // Exactly one of the two marks is set: voucher 2 is temporary, voucher 1 permanent.
            // The permanent-only run relies on this.
            h.param("t") = std::string(sno == 2 ? report_texts::kYes : "");
            h.param("f") = std::string(sno == 1 ? report_texts::kYes : "");
            h.exec_sql();
        }
        // Runs on across both vouchers, 1 to 4, without starting again.
        int rno = 0;
        // Each voucher balances: 1,250,000,000 on both sides of the first, 34,500,000 on both
        // sides of the second. Every line is written with subsidiary account 1, the single row
        // expected after the drill.
        for (const Line& l : { Line { 1, 1111, 1250000000, 0 }, Line { 1, 3111, 0, 1250000000 },
                               Line { 2, 5111, 34500000, 0 }, Line { 2, 1111, 0, 34500000 } }) {
            db::Query b(book);
            b.sql().add("insert into \"bs\" (\"s#\", \"syear\", \"rno\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"des\", \"bed\", \"bes\")"
                        " values (:s, :y, :r, :k, 1, 0, 0, 'line', :bed, :bes)");
            b.param("s") = std::int64_t(l.sno);
            b.param("y") = year;
            b.param("r") = std::int64_t(++rno);
            b.param("k") = std::int64_t(l.kol);
            b.param("bed") = l.bed;
            b.param("bes") = l.bes;
            b.exec_sql();
        }
    }

    // Null when the widget is not a table view; read reports that and returns no rows.
    QTableView* grid(forms::Form& form) { return qobject_cast<QTableView*>(widget(form, "DBGrid1")); }

    // The grid's rows as the user reads them, and whether every title and figure is whole
    // on screen: each column wide enough for what it holds, all of them inside the view.
    std::vector<std::vector<std::string>> read(forms::Form& form)
    {
        QTableView* view = grid(form);
        EXPECT_NE(view, nullptr);
        std::vector<std::vector<std::string>> rows;
        if (!view)
            return rows;
        const QAbstractItemModel* model = view->model();
        const QFontMetrics metrics(view->font());
        // Titles and cells may use different fonts, so each is measured with its own.
        const QFontMetrics header_metrics(view->horizontalHeader()->font());
        int total = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            const int width = view->columnWidth(c);
            total += width;
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(width, header_metrics.horizontalAdvance(title)) << form.name() << ": title " << title.toStdString();
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->index(r, c).data().toString();
                EXPECT_GE(width, metrics.horizontalAdvance(text))
                    << form.name() << ": " << text.toStdString() << " cut off in column " << c;
            }
        }
        // The viewport leaves out headers and scroll bars, so the columns must fit the space
        // really left for cells.
        EXPECT_LE(total, view->viewport()->width()) << form.name() << ": the columns run past the grid";
        for (int r = 0; r < model->rowCount(); ++r) {
            std::vector<std::string> cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells.push_back(model->index(r, c).data().toString().toStdString());
            rows.push_back(cells);
        }
        return rows;
    }

    // The row that starts with the code, where the user double-clicks it.
    void drill(forms::Form& form, const QString& code)
    {
        QTableView* view = grid(form);
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data().toString() == code) {
                // visualRect answers in viewport coordinates, which is why the clicks go to the
                // viewport and not to the view. The row is found by column 0 but clicked in column
                // 1.
                const QPoint at = view->visualRect(view->model()->index(r, 1)).center();
                gui_test::user_click(view->viewport(), at);
                gui_test::user_double_click(view->viewport(), at);
                return;
            }
        ADD_FAILURE() << "no row " << code.toStdString();
    }
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(ReviewOnScreen, OpenedFromTheRibbonItShowsEveryBalanceWholeAndDrillsDown)
{
    TfrmRvTKol& kol = prog->frmRvTKol;
    TfrmRvTMoein& moein = prog->frmRvTMoein;
    gui_test::Script script;
    log_in(script);
    // The vouchers go in once the main window is usable, as enter_book takes the current year from
    // it, and before the ribbon click, so the review has something to show.
    script.step("open the review", [this] { return usable(&window(prog->frmMain)); }, [this] {
        enter_book();
        click_ribbon("تراز حسابها", "مرور حسابها", "مرور حساب ها(&Z)");
    });
    script.step("read the general accounts", [&] { return usable(&window(kol)) && grid(kol)->model()->rowCount() > 0; },
                [&] {
                    gui_test::screenshot(&window(kol), "review_general_accounts");
                    // Account 1111 takes 1,250,000,000 in debit from voucher 1 and 34,500,000 in
                    // credit from voucher 2, leaving 1,215,500,000 on the debit side and 0 on the
                    // other.
                    EXPECT_EQ(read(kol), (Rows { { "1111", "صندوق", "1,250,000,000", "34,500,000", "1,215,500,000", "0" },
                                                 { "3111", "سرمايه", "0", "1,250,000,000", "0", "1,250,000,000" },
                                                 { "5111", "هزينه هاي اداري", "34,500,000", "0", "34,500,000", "0" } }));
                    // The options, then permanent vouchers only, run again by the user's clicks.
                    if (!widget(kol, "rbFix")->isVisible())
                        gui_test::user_click(widget(kol, "SpeedButton1"));
                });
    script.step("run the permanent vouchers", [&] { return usable(widget(kol, "rbFix")); }, [&] {
        gui_test::user_click(widget(kol, "rbFix"));
        gui_test::user_click(widget(kol, "btnShow"));
        gui_test::screenshot(&window(kol), "review_general_accounts_options");
        // Without voucher 2, account 1111 loses its credit and 5111, which has no other lines,
        // drops out of the list.
        EXPECT_EQ(read(kol), (Rows { { "1111", "صندوق", "1,250,000,000", "0", "1,250,000,000", "0" },
                                     { "3111", "سرمايه", "0", "1,250,000,000", "0", "1,250,000,000" } }));
        // Then by date: the day of voucher 2 alone, both states.
        auto* tabs = qobject_cast<QTabWidget*>(widget(kol, "TabControl1"));
        // Inside a lambda a fatal check leaves only this step, not the whole test.
        ASSERT_NE(tabs, nullptr);
        gui_test::user_click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    });
    // Filled in by the next step and read again in the subsidiary window's check, so it lives
    // outside both.
    std::string day;
    script.step("run one day", [&] { return usable(widget(kol, "txtDF")); }, [&] {
        // The year's digits stand in the box already: the user types the month and the day.
        day = prog->frmMain.strCurrentYear + "/01/12";
        for (const char* box : { "txtDF", "txtDU" }) {
            gui_test::user_click(widget(kol, box));
            gui_test::user_type(widget(kol, box), "0112");
        }
        EXPECT_EQ(kol.txtDF.text(), day);
        EXPECT_EQ(kol.txtDU.text(), day);
        // Voucher 2 is temporary, so with the permanent choice of the last run still standing this
        // day would have no rows.
        gui_test::user_click(widget(kol, "rbBoth"));
        gui_test::user_click(widget(kol, "btnShow"));
        // Only voucher 2 counts here, so 1111 has no debit and its balance moves to the credit
        // side.
        EXPECT_EQ(read(kol), (Rows { { "1111", "صندوق", "0", "34,500,000", "0", "34,500,000" },
                                     { "5111", "هزينه هاي اداري", "34,500,000", "0", "34,500,000", "0" } }));
        drill(kol, "1111");
    });
    script.step("read the subsidiary accounts", [&] { return usable(&window(moein)) && grid(moein)->model()->rowCount() > 0; },
                [&] {
                    EXPECT_EQ(moein.cmbKno.text(), "1111");
                    // The drill keeps the date tab, the day and both states: the account shows the
                    // figures it was opened from.
                    const Rows rows = read(moein);
                    // Fatal, since the checks below index the first row.
                    ASSERT_EQ(rows.size(), 1u);
                    EXPECT_EQ(rows[0][0], "1");
                    // Skips the code and the name and compares the four figures with those of 1111
                    // in the general list.
                    EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 2, rows[0].end()),
                              (std::vector<std::string> { "0", "34,500,000", "0", "34,500,000" }));
                    // Its options out of sight, Escape has no cancel button to close it with.
                    gui_test::user_key(&window(moein), Qt::Key_Escape);
                    // Lets the key take effect before the window's visibility is checked.
                    QApplication::processEvents();
                    EXPECT_TRUE(moein.visible());
                    gui_test::user_click(widget(moein, "SpeedButton1"));
                });
    script.step("see the subsidiary window's options", [&] { return usable(widget(moein, "txtDF")); }, [&] {
        gui_test::screenshot(&window(moein), "review_drill_after_date_tab");
        EXPECT_EQ(moein.TabControl1.active_page_index(), 1);
        EXPECT_FALSE(widget(moein, "txtSF")->isVisible());
        EXPECT_EQ(moein.txtDF.text(), day);
        EXPECT_TRUE(moein.rbBoth.checked());
        // With the options now in sight the same key does close the window, which the next step
        // waits for.
        gui_test::user_key(&window(moein), Qt::Key_Escape);
    });
    script.step("close the review", [&] { return !moein.visible() && usable(&window(kol)); },
                [&] { gui_test::user_key(&window(kol), Qt::Key_Escape); });
    // Has nothing to do; it makes the script wait until the last Escape has closed the review.
    script.step("done", [&] { return !kol.visible(); }, [] {});
    // The steps hold the windows and the day by reference, so they must be played before this
    // function returns.
    play(script, 90000);
    // Any message box collected during the session fails the test with its text.
    for (const auto& box : boxes)
        ADD_FAILURE() << "message box: " << box;
}

}  // namespace

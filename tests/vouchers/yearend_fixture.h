#pragma once

#include "voucher_fixture.h"

#include "accounts/Chart.h"
#include "session/CurrentYear_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/SoodZiyan_Unit.h"
#include "vouchers/YearEndForms.h"

#include <gtest/gtest.h>

#include <string>

namespace yearend_test {

using test_support::Rows;

// A small chart: cash 1111/1, receivables 1114/1 per customer (10001 ends there, 10002
// takes projects of level 2), capital 3111/1, retained earnings 3113/1, sales 4111/1 and
// 4111/2 and expenses 5211/1 in profit-and-loss groups. The accounts' titles are what a
// user types into the pickers.
class YearEndTest : public voucher_test::VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::string yes = chart::has_yes;
        const std::string no = chart::has_no;
        for (const char* table : { "hs", "bs", "mgr", "tgr", "tgr2", "tg", "Tafsil", "Moein", "Kol", "groups" })
            exec(std::string("delete from \"") + table + "\"");
        exec("insert into \"groups\" (\"g#\", \"gname\", \"gtype\") values (1, 'balance', 0), (2, 'income', 1), (3, 'costs', 1)");
        exec("insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (1111, 'cash', 1, 1), (1114, 'receivables', 1, 1),"
             " (3111, 'capital', 2, 1), (3113, 'retained', 0, 1), (4111, 'sales', 2, 2), (5211, 'expenses', 1, 3)");
        exec("insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") values"
             " (1, 'till', 1111, '" + no + "', 0, 1, 0), (1, 'customers', 1114, '" + yes + "', 0, 1, 0),"
             " (1, 'paid in', 3111, '" + no + "', 0, 1, 0), (1, 'earnings', 3113, '" + no + "', 0, 1, 0),"
             " (1, 'goods', 4111, '" + no + "', 0, 1, 0), (2, 'services', 4111, '" + no + "', 0, 1, 0),"
             " (1, 'office', 5211, '" + no + "', 1, 1, 0)");
        exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (0, ' ', ' ', 1, 0),"
             " (0, ' ', ' ', 2, 0), (10001, 'ali', '" + no + "', 1, 1), (10002, 'reza', '" + yes + "', 1, 1),"
             " (1, 'tower', '" + no + "', 2, 1)");
        exec("insert into \"tg\" (\"id\", \"tgname\") values (1, 'people'), (2, 'projects')");
        exec("insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 10001, 1), (1, 10002, 1), (2, 1, 2)");
        exec("insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (2, 10002, 1)");
        exec("insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1114, 1, 1)");
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }

    std::string year() const { return prog->frmMain.strCurrentYear; }

    // A saved voucher of the current year: state "fix", "tem" or "ufix".
    void voucher(int sno, const std::string& state, const std::vector<std::string>& lines)
    {
        const std::string yes = voucher_test::kYes;
        exec("insert into \"hs\" (\"s#\", \"sdate\", \"skind\", \"sstatus\", \"satach\", \"sdes\", \"syear\", \"ufix\", \"tem\", \"fix\", \"secondary\", \"atf\")"
             " values (" + std::to_string(sno) + ", '" + year() + "/02/01', 0, '', 0, 'v', '" + year() + "', '"
             + (state == "ufix" ? yes : "") + "', '" + (state == "tem" ? yes : "") + "', '" + (state == "fix" ? yes : "")
             + "', 0, " + std::to_string(sno) + ")");
        int rno = 0;
        for (const auto& line : lines) line_under(sno, ++rno, line);
    }
    // "k, m, t1, t2, bed, bes" under any number, with or without a header.
    void line_under(std::int64_t sno, int rno, const std::string& line)
    {
        exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"bed\", \"bes\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\", \"t#8\","
             " \"des\", \"syear\", \"edate\", \"rno\", \"ch#\", \"alarmdate\", \"alarmdes\", \"bank\") values ("
             + std::to_string(sno) + ", " + line + ", 0, 0, 0, 0, 0, 0, 'l', '" + year() + "', '  /  /  ', "
             + std::to_string(rno) + ", '', '', '', '')");
    }
    // Capital paid in, two sales on credit, one expense paid: vouchers 1 to 4.
    void small_book(const std::string& state = "fix")
    {
        voucher(1, state, { "1111, 1, 0, 0, 1000, 0", "3111, 1, 0, 0, 0, 1000" });
        voucher(2, state, { "1114, 1, 10001, 0, 300, 0", "4111, 1, 0, 0, 0, 300" });
        voucher(3, state, { "1114, 1, 10002, 1, 200, 0", "4111, 2, 0, 0, 0, 200" });
        voucher(4, state, { "5211, 1, 0, 0, 150, 0", "1111, 1, 0, 0, 0, 150" });
    }
    void make_permanent()
    {
        exec("update \"hs\" set \"tem\" = '', \"fix\" = '" + voucher_test::kYes + "'");
    }

    // The book moves to another fiscal year, as the year switch leaves it (the switch's
    // window only reaches the years around today).
    void switch_year(const std::string& four_digits)
    {
        exec("update \"controls_velmoran\" set \"cy\" = '" + four_digits.substr(2) + "'");
        prog->frmCurrentYear.take_stored_year();
        ASSERT_EQ(year(), four_digits.substr(2));
    }

    // The user picks an account in a picker by typing part of its title and Enter.
    void pick_in(const std::string& picker, const std::string& title)
    {
        services.on_modal(picker, [title](forms::Form& f) {
            f.type_text(title);
            f.press(forms::Key::Enter);
            return ui::ModalResult::Cancel;
        });
    }

    // Chooses the year in a choosing window, which hands over to its voucher window; the
    // voucher window is filled and confirmed by `fill`.
    void year_end(forms::MenuItem& command, const std::string& window, const std::string& four_digits,
                  const std::string& voucher_window, const std::string& month_day)
    {
        services.on_modal(window, [four_digits](forms::Form& f) {
            auto& w = static_cast<YearChoiceForm&>(f);
            const int index = w.cmbCurrYear.items().index_of(four_digits);
            EXPECT_GE(index, 0) << four_digits;
            w.cmbCurrYear.set_focus();
            w.cmbCurrYear.drop_down();
            w.cmbCurrYear.choose(index);
            f.press(forms::Key::Enter);
            return ui::ModalResult::Cancel;
        });
        services.answer_next(ui::ModalResult::Yes);
        services.on_modal(voucher_window, [month_day](forms::Form& f) {
            auto& w = static_cast<YearVoucherForm&>(f);
            f.type_text(month_day);
            f.press(forms::Key::Enter);
            f.type_text("year end");
            f.press(forms::Key::Enter);
            f.type_text("balances");
            f.press(forms::Key::Enter);
            EXPECT_TRUE(w.BitBtn1.focused());
            f.press(forms::Key::Enter);
            return ui::ModalResult::Cancel;
        });
        command.click();
    }
    void close_year(const std::string& four_digits) { year_end(prog->frmMain.N17, "frmEnding", four_digits, "frmInputEnding", "1229"); }
    void open_year(const std::string& four_digits) { year_end(prog->frmMain.N16, "frmStarting", four_digits, "frmInputStarting", "0101"); }

    // One voucher of the year: its lines as "rno k m t1 t2 bed bes" in line order.
    std::vector<std::string> lines_of(const std::string& syear, std::int64_t sno)
    {
        std::vector<std::string> out;
        for (const auto& r : rows("select \"rno\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"bed\", \"bes\" from \"bs\" where \"syear\" = '" + syear
                                  + "' and \"s#\" = " + std::to_string(sno) + " order by \"rno\""))
            out.push_back(r[0] + " " + r[1] + " " + r[2] + " " + r[3] + " " + r[4] + " " + r[5] + " " + r[6]);
        return out;
    }
    // Every balance of a year's saved vouchers: "k m t1 t2 debit-minus-credit".
    std::vector<std::string> balances_of(const std::string& syear)
    {
        return test_support::sorted_lines(prog->dmHoruf.ADOConnection,
            "select b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\", sum(b.\"bed\") - sum(b.\"bes\") from \"bs\" b join \"hs\" h"
            " on h.\"s#\" = b.\"s#\" and h.\"syear\" = b.\"syear\" where b.\"syear\" = '" + syear + "'"
            " group by b.\"k#\", b.\"m#\", b.\"t#1\", b.\"t#2\" having sum(b.\"bed\") <> sum(b.\"bes\")");
    }

    // Makes the insert of a posting's line `rno` described `des` fail, as a full disk or a
    // lost server would: a line of another year already holds that place in a unique index.
    void fail_line_insert(int rno, const std::string& des)
    {
        exec("create unique index fail_line on \"bs\" (\"rno\") where \"des\" = '" + des + "'");
        line_in_year("77", rno, des);
    }
    void stop_failing()
    {
        exec("drop index fail_line");
        exec("delete from \"bs\" where \"syear\" = '77'");
    }
    void line_in_year(const std::string& syear, int rno, const std::string& des)
    {
        exec("insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\", \"t#8\", \"des\", \"bed\", \"bes\","
             " \"syear\", \"edate\", \"rno\", \"ch#\", \"alarmdate\", \"alarmdes\", \"bank\") values (1, 4111, 1, 0, 0, 0, 0, 0, 0, 0, 0, '"
             + des + "', 80, 0, '" + syear + "', '', " + std::to_string(rno) + ", '', '', '', '')");
    }

    // The profit-and-loss accounts closed into retained earnings, the user's way.
    void close_profit_and_loss(const std::string& date_digits)
    {
        auto& sz = prog->frmSoodZiyan;
        services.on_modal("frmSoodZiyan", [&, date_digits](forms::Form& f) {
            f.type_text(date_digits);
            f.press(forms::Key::Enter);
            f.type_text("pl");
            f.press(forms::Key::Enter);
            pick_in("frmKolGrid", "retained");
            f.press(forms::Key::Space);
            EXPECT_TRUE(sz.txtMoein.focused());
            // Chosen in the grid: the account takes no detail accounts, so the post button is next.
            services.on_modal("frmMoeinGrid", [](forms::Form& p) {
                p.press(forms::Key::Down);
                p.press(forms::Key::Enter);
                return ui::ModalResult::Cancel;
            });
            f.press(forms::Key::Space);
            EXPECT_EQ(sz.txtTafsil.text() + sz.txtRizTafsil.text(), "00");
            EXPECT_TRUE(sz.btnTadil.focused());
            services.answer_next(ui::ModalResult::Yes);
            f.press(forms::Key::Enter);
            return ui::ModalResult::Cancel;
        });
        sz.show_modal();
    }
};

}  // namespace yearend_test

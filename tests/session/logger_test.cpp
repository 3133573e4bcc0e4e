/*
 * Drives the log viewer frmLogger through the running program against a log of six rows. view
 * opens the window modally and runs a script in it, filter sets one condition the way a user does,
 * and shown reads back the rows of the window's query in their order. The program and its windows
 * live for a whole test, so ticks, texts and the sort direction carry over from one opening to the
 * next, and the tests either rely on that or reset it.
 */
#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "session/Horuf_Unit.h"
#include "session/Logger_Unit.h"

#include <gtest/gtest.h>

#include <functional>

using test_support::ProgramTest;

namespace {

using Ids = std::vector<std::int64_t>;

const std::string kNotANumber = "شماره سند باید عدد باشد";

class LoggerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A skip in the base SetUp only leaves that function, so the rest has to be held back
        // here.
        if (IsSkipped())
            return;
        install();
        start();
        first_display();
        // id: workstation, user, date, voucher, message
        struct Row {
            const char* sysid;
            const char* userid;
            const char* tdate;
            std::optional<int> sno;
            const char* des;
        };
        // The tests know these rows by the ids 1 to 6, given in this order. Row 1 has voucher
        // number 0, which counts as a number, and row 6 has none. Row 3 holds Latin digits and the
        // Arabic yeh, which one case searches for in their Persian forms.
        for (const Row& r : { Row { "1", "1", "04/12/29", 0, "ورود" },
                              Row { "1", "1", "05/01/05", 10, "سند 10 ثبت شد" },
                              Row { "2", "7", "05/01/20", 15, "سند 15 ويرايش شد" },
                              Row { "2", "1", "05/02/01", 20, "سند 20 حذف شد" },
                              Row { "3", "7", "05/03/10", 21, "سند 21 ثبت شد" },
                              Row { "1", "7", "05/03/11", std::nullopt, "بي شماره" } }) {
            db::Query insert(prog->dmHoruf.ADOConnection);
            insert.sql().add("insert into \"transactions\" (\"sysid\", \"userid\", \"tdate\", \"ttime\", \"des\", \"s#\")");
            insert.sql().add("values (:sysid, :userid, :tdate, '9:5', :des, :sno)");
            insert.param("sysid") = std::string(r.sysid);
            insert.param("userid") = std::string(r.userid);
            insert.param("tdate") = std::string(r.tdate);
            insert.param("des") = std::string(r.des);
            // A default db::Value stands for the missing number, which is not the same as the 0 of
            // row 1.
            insert.param("sno") = r.sno ? db::Value(std::int64_t { *r.sno }) : db::Value();
            insert.exec_sql();
        }
    }
    // Opens the viewer and acts in it.
    void view(const std::function<void(TfrmLogger&)>& script)
    {
        // The script is handed over before show_modal, which returns only when the window is
        // closed again; Cancel closes it once the script is through.
        services.on_modal("frmLogger", [script](forms::Form& form) {
            script(static_cast<TfrmLogger&>(form));
            return ui::ModalResult::Cancel;
        });
        prog->frmLogger.show_modal();
    }
    static Ids shown(TfrmLogger& w, const char* field = "id")
    {
        Ids out;
        db::Query& q = w.adoqLogger;
        // Walks the viewer's own query, so the result also shows the order made by title clicks.
        // The cursor ends behind the last row.
        for (q.first(); !q.eof(); q.next())
            out.push_back(q.field(field).as_integer());
        return out;
    }
    static std::vector<std::string> shown_text(TfrmLogger& w, const char* field)
    {
        std::vector<std::string> out;
        db::Query& q = w.adoqLogger;
        for (q.first(); !q.eof(); q.next())
            out.push_back(q.field(field).as_string());
        return out;
    }
    // Ticks a filter's box (the focus goes into its first box), fills it and presses Enter.
    static void filter(TfrmLogger& w, forms::CheckBox& check, forms::Edit& box, const std::string& text)
    {
        // A click toggles the box: a second call for the same condition, as for the upper end of a
        // range, would otherwise switch it off.
        if (!check.checked())
            check.user_click();
        box.set_focus();
        box.set_text(text);
        w.press(forms::Key::Enter);
    }
};

TEST_F(LoggerTest, FiltersGiveTheRowsTheyShould)
{
    struct Case {
        const char* name;
        std::function<void(TfrmLogger&)> act;
        Ids expected;
    };
    // The ends of a range are included: from 05/01/20 on keeps row 3 of that very day. Row 6 drops
    // out as soon as a filter is applied, because it has no voucher number: rows 3, 5 and 6 belong
    // to user 7, but the filter gives 3 and 5. For the same reason workstation 1 gives rows 1 and
    // 2 without 6.
    const std::vector<Case> cases = {
        { "opened: every row", [](TfrmLogger&) {}, { 1, 2, 3, 4, 5, 6 } },
        { "first date only", [](TfrmLogger& w) { filter(w, w.chkDate, w.mskDate1, "05/01/20"); }, { 3, 4, 5 } },
        { "dates both ways",
          [](TfrmLogger& w) {
              filter(w, w.chkDate, w.mskDate1, "05/01/01");
              filter(w, w.chkDate, w.mskDate2, "05/02/01");
          },
          { 2, 3, 4 } },
        { "vouchers 10 to 20",
          [](TfrmLogger& w) {
              filter(w, w.chkSanad, w.txtSanad1, "10");
              filter(w, w.chkSanad, w.txtsanad2, "20");
          },
          { 2, 3, 4 } },
        { "an empty text keeps only rows with a voucher number", [](TfrmLogger& w) { filter(w, w.chkDes, w.txtDes, ""); }, { 1, 2, 3, 4, 5 } },
        { "user", [](TfrmLogger& w) { filter(w, w.chkId, w.txtId, "7"); }, { 3, 5 } },
        { "workstation", [](TfrmLogger& w) { filter(w, w.chkSystem, w.txtSystem, "2"); }, { 3, 4 } },
        { "text", [](TfrmLogger& w) { filter(w, w.chkDes, w.txtDes, "ثبت"); }, { 2, 5 } },
        { "a quote is only a character", [](TfrmLogger& w) { filter(w, w.chkDes, w.txtDes, "' or ''='"); }, {} },
        { "Persian digits and yeh against the stored Latin digits and Arabic yeh",
          [](TfrmLogger& w) { filter(w, w.chkDes, w.txtDes, "\u06F1\u06F5 \u0648\u06CC\u0631\u0627\u06CC\u0634"); }, { 3 } },
        { "together",
          [](TfrmLogger& w) {
              filter(w, w.chkId, w.txtId, "7");
              filter(w, w.chkDes, w.txtDes, "ثبت");
          },
          { 5 } },
        { "unticking drops a condition",
          [](TfrmLogger& w) {
              filter(w, w.chkId, w.txtId, "7");
              w.chkId.user_click();
              filter(w, w.chkSystem, w.txtSystem, "1");
          },
          { 1, 2 } },
        { "show all after a filter",
          [](TfrmLogger& w) {
              filter(w, w.chkId, w.txtId, "7");
              w.btnShow.user_click();
          },
          { 1, 2, 3, 4, 5, 6 } },
    };
    for (const Case& c : cases)
        view([&](TfrmLogger& w) {
            // The focus starts in the date's check box at each opening, wherever the case before
            // left it.
            EXPECT_TRUE(w.chkDate.focused());
            // The boxes stay as last left; each case starts from none ticked.
            for (forms::CheckBox* check : { &w.chkDate, &w.chkSanad, &w.chkId, &w.chkSystem, &w.chkDes })
                check->set_checked(false);
            c.act(w);
            EXPECT_EQ(shown(w), c.expected) << c.name;
        });
    EXPECT_TRUE(services.errors().empty());
}

TEST_F(LoggerTest, AVoucherBoxWithoutANumberIsRefusedInPersianAndKeepsTheFilter)
{
    // The last text has twenty digits, more than a 64-bit integer holds; "-5" is a number but is
    // refused as a voucher number.
    for (const char* typed : { "1x", "%", "1 or 1=1", "-5", "99999999999999999999" }) {
        services.clear_record();
        view([typed](TfrmLogger& w) {
            filter(w, w.chkId, w.txtId, "7");   // a filter already applied stays as it is
            w.txtSanad1.set_text("");
            filter(w, w.chkSanad, w.txtsanad2, typed);
            EXPECT_EQ(shown(w), (Ids { 3, 5 })) << typed;
            EXPECT_TRUE(w.txtsanad2.focused()) << typed;
            EXPECT_EQ(w.txtsanad2.sel_length(), static_cast<int>(std::string(typed).size())) << typed;
            // Ticks and texts last until the next opening. Left in its box, the refused text would
            // be read again at the next round's first Enter, since ticked conditions apply
            // together.
            w.txtsanad2.set_text("");
        });
        EXPECT_EQ(services.message_texts(), std::vector<std::string> { kNotANumber }) << typed;
        EXPECT_TRUE(services.errors().empty()) << typed;
    }
}

// Dates compare with their four-digit years: the last days of 1399 come before 1404.
TEST_F(LoggerTest, ADateRangeSpansTheTurnOf1400)
{
    // This row gets id 7. Its voucher number 3 keeps it among the filtered rows.
    db::Query insert(prog->dmHoruf.ADOConnection);
    insert.sql().add("insert into \"transactions\" (\"sysid\", \"userid\", \"tdate\", \"ttime\", \"des\", \"s#\")");
    insert.sql().add("values ('1', '1', '99/12/29', '9:5', 'x', 3)");
    insert.exec_sql();
    struct Case {
        const char* from;
        const char* to;
        Ids expected;
    };
    // Compared as plain text, "99/12/29" would come after "04/12/30" and the first range would be
    // empty. With their centuries its ends are 1399/12/01 and 1404/12/30. A mask without digits
    // leaves its end open. Row 6 is missing from the second result for want of a voucher number,
    // not because of its date.
    for (const Case& c : { Case { "99/12/01", "04/12/30", { 1, 7 } }, Case { "99/12/01", "  /  /  ", { 1, 2, 3, 4, 5, 7 } },
                           Case { "  /  /  ", "99/12/29", { 7 } }, Case { "00/01/01", "05/01/05", { 1, 2 } } })
        view([&c](TfrmLogger& w) {
            filter(w, w.chkDate, w.mskDate1, c.from);
            filter(w, w.chkDate, w.mskDate2, c.to);
            EXPECT_EQ(shown(w), c.expected) << c.from << " " << c.to;
        });
    EXPECT_TRUE(services.errors().empty());
}

TEST_F(LoggerTest, TitleClicksSortUpAndDownInTurnForTheWholeRun)
{
    // One direction is shared by the columns and turns with each click: up for s#, down for tdate,
    // then up for userid in the second opening.
    view([](TfrmLogger& w) {
        w.DBGrid1.click_title(6);   // s#: ascending, the row without a number first
        EXPECT_EQ(shown(w), (Ids { 6, 1, 2, 3, 4, 5 }));
        w.DBGrid1.click_title(3);   // tdate: descending, whatever was clicked before
        EXPECT_EQ(shown_text(w, "tdate"),
                  (std::vector<std::string> { "05/03/11", "05/03/10", "05/02/01", "05/01/20", "05/01/05", "04/12/29" }));
        // The order holds under a filter.
        filter(w, w.chkId, w.txtId, "7");
        EXPECT_EQ(shown(w), (Ids { 5, 3 }));
    });
    // Opening again reads the rows afresh, but the turn goes on: ascending now.
    view([](TfrmLogger& w) {
        // The condition on user 7 is still ticked, but opening shows the whole log until a filter
        // is applied.
        EXPECT_EQ(shown(w), (Ids { 1, 2, 3, 4, 5, 6 }));
        w.DBGrid1.click_title(2);
        EXPECT_EQ(shown_text(w, "userid"), (std::vector<std::string> { "1", "1", "1", "7", "7", "7" }));
    });
}

TEST_F(LoggerTest, KeysApplyTheFilterAndMoveAsTheTableSays)
{
    view([](TfrmLogger& w) {
        // An entry is the focused control, the key, and the control focused afterwards. Enter
        // walks forward through the boxes and on to the next check box, Down jumps to another
        // condition, the button or the grid, Left leads from a check box into its box and Right
        // back towards it. The text condition's box is the last stop and keeps the focus on Enter.
        const std::vector<std::tuple<forms::Control*, forms::Key, forms::Control*>> cases = {
            { &w.mskDate1, forms::Key::Enter, &w.mskDate2 },   { &w.mskDate1, forms::Key::Down, &w.txtSanad1 },
            { &w.mskDate1, forms::Key::Left, &w.mskDate1 },    { &w.mskDate2, forms::Key::Enter, &w.chkSanad },
            { &w.mskDate2, forms::Key::Down, &w.txtsanad2 },   { &w.txtSanad1, forms::Key::Enter, &w.txtsanad2 },
            { &w.txtSanad1, forms::Key::Down, &w.DBGrid1 },    { &w.txtsanad2, forms::Key::Enter, &w.chkId },
            { &w.txtsanad2, forms::Key::Right, &w.txtSanad1 }, { &w.txtId, forms::Key::Enter, &w.chkSystem },
            { &w.txtId, forms::Key::Down, &w.txtSystem },      { &w.txtId, forms::Key::Right, &w.chkId },
            { &w.txtSystem, forms::Key::Enter, &w.chkDes },    { &w.txtSystem, forms::Key::Down, &w.DBGrid1 },
            { &w.txtSystem, forms::Key::Right, &w.chkSystem }, { &w.txtDes, forms::Key::Enter, &w.txtDes },
            { &w.txtDes, forms::Key::Down, &w.btnShow },       { &w.btnShow, forms::Key::Down, &w.DBGrid1 },
            { &w.chkDes, forms::Key::Left, &w.txtDes },        { &w.chkDate, forms::Key::Left, &w.mskDate1 },
        };
        for (const auto& [from, key, to] : cases) {
            from->set_focus();
            w.press(key);
            EXPECT_EQ(w.active_control(), to) << from->name() << " " << forms::key_name(key);
        }
        // A ticked check box sends a typed key into its box; an unticked one keeps it.
        w.chkSanad.set_focus();
        w.press(forms::Key::Enter);
        EXPECT_TRUE(w.chkSanad.focused());
        // Ticking by a click already moves the focus into the first box, so it is put back before
        // Enter is tried on the ticked box.
        w.chkSanad.user_click();
        EXPECT_TRUE(w.txtSanad1.focused());
        w.chkSanad.set_focus();
        w.press(forms::Key::Enter);
        EXPECT_TRUE(w.txtSanad1.focused());
        // The boxes' Enter applied the filter: the row without a voucher number is gone.
        EXPECT_EQ(shown(w).size(), 5u);
    });
}

}  // namespace

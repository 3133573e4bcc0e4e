/*
 * Drives the code replacement window, and two windows that act on voucher ranges, through
 * simulated typing and clicks, then checks the message shown, the focus or the rows left in the
 * tables. The fixture seeds a small chart of accounts, and the tests add vouchers and lines before
 * opening a window. A modal handler has to be registered before the menu command is clicked,
 * because the user's actions run inside that handler while the window is up. Answers to questions
 * are likewise queued before the button that raises them. Line rows are compared whole, so an
 * unwanted change to a neighbouring line or a deeper code also fails a test.
 */
#include "voucher_fixture.h"

#include "vouchers/YearEnd.h"
#include "session/main_Unit.h"
#include "vouchers/ChangeSno_Unit.h"
#include "vouchers/Fixer_Unit.h"
#include "vouchers/ReplaceCode_Unit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using voucher_test::Rows;
using voucher_test::Typist;

namespace {

// Stored in the "Have" column: this value marks an account that calls for a further level beneath
// it, the next one an account that ends there.
const std::string kHas = "دارد";
const std::string kHasNot = "ندارد";
const char* kDone = "عملیات با موفقیت انجام شد";
const char* kAsk = "آیا واقعاً قصد انجام این عملیات را دارید";
// The opening part of a refusal. The window adds a line break and the offending chain as
// general-subsidiary-detail-subdetail, with 0 for a level not used, for example 7702-1-9915-0.
const char* kChainRefused = "کد جدید با ساختار حسابها سازگار نیست.عملیات انجام نشد:";

// A chart of two general accounts:
//   7701/1 and 7702/1 take no detail account;
//   7701/2 and 7702/2 take 9915, 9916 and 9917 (group 901); 7702/3 takes only 9918;
//   9917 takes the sub-detail 9940 (9941 is one no detail account takes).
class ReplaceTest : public voucher_test::VoucherTest {
protected:
    // Seeds the chart after the base fixture has made its own preparations, since the rows go
    // through exec and the year comes from prog.
    void SetUp() override
    {
        VoucherTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the seeding below would still run.
        if (IsSkipped()) return;
        year = prog->frmMain.strCurrentYear;
        exec("insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (7701, 'ka', 0, 1), (7702, 'kb', 0, 1)");
        // "Have" has to agree with the group rows below: 7701/2, 7702/2 and 7702/3 call for a
        // detail account and are given a group, while the two accounts numbered 1 are not.
        for (const auto& [k, m, name, have] : std::vector<std::tuple<int, int, std::string, std::string>> {
                 { 7701, 1, "ma1", kHasNot }, { 7701, 2, "ma2", kHas }, { 7702, 1, "mb1", kHasNot },
                 { 7702, 2, "mb2", kHas }, { 7702, 3, "mb3", kHas } })
            exec("insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") values ("
                 + std::to_string(m) + ", '" + name + "', " + std::to_string(k) + ", '" + have + "', 0, 1, 0)");
        // 9917 is the one detail account here that calls for a sub-detail. 9940 and 9941 are the
        // second level ("tl" 2) and leave "Have" empty.
        for (const auto& [t, name, have, level] : std::vector<std::tuple<int, std::string, std::string, int>> {
                 { 9915, "ta", kHasNot, 1 }, { 9916, "tb", kHasNot, 1 }, { 9917, "tc", kHas, 1 },
                 { 9918, "td", kHasNot, 1 }, { 9940, "ra", "", 2 }, { 9941, "rb", "", 2 } })
            exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (" + std::to_string(t)
                 + ", '" + name + "', '" + have + "', " + std::to_string(level) + ", 1)");
        // Group membership: 901 holds three detail accounts, 902 holds 9918 and 903 holds the
        // sub-detail 9940. 9941 is left out on purpose, so it exists as an account but fits under
        // nothing.
        exec("insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (901, 9915, 1), (901, 9916, 1), (901, 9917, 1),"
             " (902, 9918, 1), (903, 9940, 2)");
        // Ties a subsidiary account to the group it accepts. 7702/3 gets 902, so 9915 is valid
        // under 7702/2 but not under 7702/3.
        exec("insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (7701, 2, 901), (7702, 2, 901), (7702, 3, 902)");
        // The same tie one level down: 9917 accepts the members of group 903, which means 9940.
        exec("insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (903, 9917, 1)");
    }

    // Inserts a voucher header. With `fix` empty the voucher is open and kYes goes into the column
    // before it; with `fix` given, that column is left blank and `fix` itself is stored. The
    // values are positional, so their order has to match the columns of "hs".
    void voucher(const std::string& y, int n, const std::string& fix = "", int kind = 0)
    {
        exec("insert into \"hs\" values (" + std::to_string(n) + ", '" + y + "/02/01', " + std::to_string(kind)
             + ", '', 0, 'v', '" + y + "', '', '" + (fix.empty() ? voucher_test::kYes : "") + "', '" + fix + "', 0, "
             + std::to_string(n) + ")");
    }
    // A line tagged `des`; t#3 holds 5 so that the deeper levels can be seen to stay.
    void line(const std::string& y, int sno, int rno, const std::string& des, int k, int m, int t1 = 0, int t2 = 0)
    {
        exec(test_support::insert_line_values + std::to_string(sno) + ", " + std::to_string(k) + ", " + std::to_string(m)
             + ", " + std::to_string(t1) + ", " + std::to_string(t2) + ", 5, 0, 0, 0, 0, 0, '" + des + "', 100, 0, '"
             + y + "', '  /  /  ', " + std::to_string(rno) + ", '', '', '', '')");
    }
    // Ordering by tag gives fixed positions: with lines tagged a to d, index 1 is "b" wherever its
    // codes have moved.
    Rows lines() { return rows("select \"des\", \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\" from \"bs\" order by \"des\""); }
    // The rows of the activity log that tell of a move.
    Rows log()
    {
        // The log may hold entries of other kinds, so rows are kept by their opening word,
        // trailing space included. rfind with position 0 tests the prefix and nothing further in.
        Rows out;
        for (auto& r : rows("select \"des\", \"s#\" from \"transactions\" order by \"id\""))
            if (r[0].rfind("کد ", 0) == 0) out.push_back(r);
        return out;
    }

    // The user in the window: `user` types and clicks, then the window closes.
    void in_window(const std::function<void(TfrmReplaceCode&)>& user)
    {
        // Registered before the click below, which opens the window and runs this handler.
        // Returning Cancel closes the window once the user's steps are done, so `user` may safely
        // refer to locals of the calling test.
        services.on_modal("frmReplaceCode", [&](forms::Form&) {
            user(prog->frmReplaceCode);
            return ui::ModalResult::Cancel;
        });
        prog->frmMain.N124.click();
    }
    // Codes typed one after the other, each closed with Enter, on the old side and then on
    // the new one: the focus walks the boxes.
    void walk(TfrmReplaceCode& w, const std::vector<std::string>& was, const std::vector<std::string>& becomes = {})
    {
        // Focus is set on the first box of a side only; the later codes land in the right boxes
        // because Enter on a code that is found moves on. A side without codes is skipped and its
        // boxes are not touched.
        for (auto [box, codes] : { std::pair { &w.txtKNo, &was }, std::pair { &w.txtKNo1, &becomes } }) {
            if (codes->empty()) continue;
            box->set_focus();
            for (const auto& code : *codes) {
                w.type_text(code);
                w.press(forms::Key::Enter);
            }
        }
    }
    // The whole move as a user makes it, answering `answers` to the questions asked.
    void move(const std::vector<std::string>& was, const std::vector<std::string>& becomes,
              std::vector<ui::ModalResult> answers = { ui::ModalResult::Yes })
    {
        in_window([&](TfrmReplaceCode& w) {
            walk(w, was, becomes);
            // Queued ahead of the click, because the questions come up while the click is being
            // handled. Their order is the order of the questions.
            for (auto a : answers) services.answer_next(a);
            w.btnDo.user_click();
        });
    }
    std::string last_text() const { return services.last_message().text; }

    std::string year;
};

}  // namespace

TEST_F(ReplaceTest, MovesEveryLineOfTheCombinationAndKeepsTheDeeperCodes)
{
    voucher(year, 1);
    line(year, 1, 1, "a", 7701, 1);
    line(year, 1, 2, "b", 7701, 2, 9915);
    line(year, 1, 3, "c", 7701, 2, 9916);
    line(year, 1, 4, "d", 7702, 1);

    // Line "d" already stands on 7702/1 and has to come through unchanged, while "a" joins it
    // there. The log leaves the detail places blank when no detail code was typed, hence 7701-1--.
    move({ "7701", "1" }, { "7702", "1" });
    EXPECT_EQ(last_text(), kDone);
    EXPECT_EQ(lines(), (Rows { { "a", "7702", "1", "0", "0", "5" }, { "b", "7701", "2", "9915", "0", "5" },
                               { "c", "7701", "2", "9916", "0", "5" }, { "d", "7702", "1", "0", "0", "5" } }));
    EXPECT_EQ(log(), (Rows { { "کد 7701-1-- با کد7702-1-- \"جابجا شدند", "0" } }));

    // With a detail code only the lines of that detail account change, and only it.
    move({ "7701", "2", "9915" }, { "7701", "2", "9916" });
    EXPECT_EQ(last_text(), kDone);
    // "b" now carries 9916, the same code as "c". From here on the two can no longer be told apart
    // by account, only by tag.
    EXPECT_EQ(lines()[1], (std::vector<std::string> { "b", "7701", "2", "9916", "0", "5" }));
    EXPECT_EQ(lines()[2], (std::vector<std::string> { "c", "7701", "2", "9916", "0", "5" }));
    // Without one every line of the subsidiary account goes, each with its detail account.
    move({ "7701", "2" }, { "7702", "2" });
    // Both "b" and "c" were on 7701/2 with 9916 after the step before, so the count is 2: the
    // detail code travelled with each line although none was typed.
    EXPECT_EQ(rows("select count(*) from \"bs\" where \"k#\" = 7702 and \"m#\" = 2 and \"t#1\" = 9916"), (Rows { { "2" } }));
    // A detail and sub-detail account given on the new side are written together.
    move({ "7702", "2", "9916" }, { "7701", "2", "9917", "9940" });
    // The sub-detail was 0 before and becomes 9940, while the third level keeps its 5.
    EXPECT_EQ(lines()[1], (std::vector<std::string> { "b", "7701", "2", "9917", "9940", "5" }));
    expect_no_errors();
}

TEST_F(ReplaceTest, RefusalsChangeNothing)
{
    voucher(year, 1);
    line(year, 1, 1, "a", 7701, 1);
    line(year, 1, 2, "b", 7701, 2, 9915);
    // Taken once and compared after each case, so a change made by one refusal would show up at
    // once.
    const Rows before = lines();
    struct Case {
        const char* what;
        std::function<void(TfrmReplaceCode&)> user;
        std::string message;   // empty: nothing shown after the confirmation
    };
    // The default Yes carries the window past its confirmation, so that the message read
    // afterwards is the refusal of the move itself.
    auto click = [&](TfrmReplaceCode& w, std::vector<ui::ModalResult> answers = { ui::ModalResult::Yes }) {
        for (auto a : answers) services.answer_next(a);
        w.btnDo.user_click();
    };
    // Returns the user's steps as a function to be run later inside the window. The code lists and
    // `click` are captured by value because the locals here are gone by the time it runs.
    auto walked = [&](std::vector<std::string> was, std::vector<std::string> becomes) {
        return [this, was, becomes, click](TfrmReplaceCode& w) {
            walk(w, was, becomes);
            click(w);
        };
    };
    // The first four cases queue no answer, as a missing or unknown code is reported without a
    // confirmation. The chain refusals test the codes a line would end up with, not just those
    // typed: moving 7701/2 to 7702/1 would leave line "b" on 7702-1-9915-0, and 7702/1 takes no
    // detail account.
    const std::vector<Case> cases = {
        { "old general account typed without Enter", [&](TfrmReplaceCode& w) {
              w.txtKNo.set_focus();
              w.type_text("7701");
              w.btnDo.user_click();
          },
          "کد یا عنوان کل قبلی بدرستی مشخص نشده است" },
        { "old subsidiary account missing", [&](TfrmReplaceCode& w) {
              walk(w, { "7701" });
              w.btnDo.user_click();
          },
          "کد یا عنوان معین قبلی بدرستی مشخص نشده است" },
        { "new general account missing", [&](TfrmReplaceCode& w) {
              walk(w, { "7701", "1" });
              w.btnDo.user_click();
          },
          "کد یا عنوان کل جدید بدرستی مشخص نشده است" },
        { "new subsidiary account not found", [&](TfrmReplaceCode& w) {
              walk(w, { "7701", "1" }, { "7702", "9" });
              w.btnDo.user_click();
          },
          "کد یا عنوان معین جدید بدرستی مشخص نشده است" },
        { "the user says no", [&](TfrmReplaceCode& w) {
              walk(w, { "7701", "1" }, { "7702", "1" });
              click(w, { ui::ModalResult::No });
          },
          kAsk },
        { "detail account kept under a subsidiary that takes none", walked({ "7701", "2" }, { "7702", "1" }),
          std::string(kChainRefused) + "\n7702-1-9915-0" },
        { "no detail account under a subsidiary that calls for one", walked({ "7701", "1" }, { "7702", "2" }),
          std::string(kChainRefused) + "\n7702-2-0-0" },
        { "detail account the new subsidiary does not take", walked({ "7701", "2", "9915" }, { "7702", "3", "9915" }),
          std::string(kChainRefused) + "\n7702-3-9915-0" },
        { "detail account that calls for a sub-detail, none given", walked({ "7701", "2" }, { "7701", "2", "9917" }),
          std::string(kChainRefused) + "\n7701-2-9917-0" },
        { "sub-detail account its detail account does not take",
          walked({ "7701", "2" }, { "7701", "2", "9917", "9941" }), std::string(kChainRefused) + "\n7701-2-9917-9941" },
        { "a new code changed after its lookup", [&](TfrmReplaceCode& w) {
              // Both codes are found first, then the general account is overtyped without Enter.
              // The expected text names 7799, so the check has to use what the box holds at the
              // click rather than the result of the earlier lookup.
              walk(w, { "7701", "1" }, { "7702", "1" });
              w.txtKNo1.set_focus();
              w.txtKNo1.select_all();
              w.type_text("7799");
              click(w);
          },
          std::string(kChainRefused) + "\n7799-1-0-0" },
    };
    for (const auto& c : cases) {
        // Clears what the previous case recorded, so that an old message cannot be taken for this
        // one's.
        services.clear_record();
        in_window(c.user);
        EXPECT_EQ(last_text(), c.message) << c.what;
        EXPECT_EQ(lines(), before) << c.what;
    }
    EXPECT_TRUE(log().empty());
    expect_no_errors();
}

TEST_F(ReplaceTest, PermanentVouchersClosedYearsAndVouchersBeingTypedAreLeftAlone)
{
    const std::string closed = yearend::previous_year_code(year);
    // This voucher is not marked permanent. Its line is protected by the closed year alone, which
    // keeps the two grounds for protection apart: "permanent" below is fixed but belongs to the
    // current year.
    voucher(closed, 1);
    voucher(closed, 2, voucher_test::kYes, 1);   // the closing voucher
    line(closed, 1, 1, "closed year", 7701, 1);
    voucher(year, 1, voucher_test::kYes);
    voucher(year, 2);
    line(year, 1, 1, "permanent", 7701, 1);
    line(year, 2, 1, "open", 7701, 1);

    show();
    Typist user(sanad());
    user.header("0203");
    user.line("7701", "1", "typing", "100", "");
    // Makes sure the line being typed is already in "bs" under the old code. Otherwise the checks
    // that it stays on 7701 would prove nothing.
    ASSERT_EQ(rows("select \"k#\" from \"bs\" where \"des\" = 'typing'"), (Rows { { "7701" } }));

    const char* kProtected =
        "ردیفهایی از اسناد قطعی یا سالهای بسته شده نیز با این کد ثبت شده اند.آیا این ردیفها هم منتقل شوند";
    // Yes confirms the move and No declines the protected lines, so just the "open" line goes. The
    // question is read as the last message but one, since another message follows it.
    move({ "7701", "1" }, { "7702", "1" }, { ui::ModalResult::Yes, ui::ModalResult::No });
    EXPECT_EQ(services.messages()[services.messages().size() - 2].text, kProtected);
    auto moved = [&] { return rows("select \"des\", \"k#\" from \"bs\" order by \"des\""); };
    EXPECT_EQ(moved(), (Rows { { "closed year", "7701" }, { "open", "7702" }, { "permanent", "7701" }, { "typing", "7701" } }));

    // "open" has already moved, so this run is about the protected lines. With Yes to both
    // questions they go too, but "typing" still stays on 7701: no answer releases a voucher that
    // is being entered.
    move({ "7701", "1" }, { "7702", "1" }, { ui::ModalResult::Yes, ui::ModalResult::Yes });
    EXPECT_EQ(last_text(), kDone);
    EXPECT_EQ(moved(), (Rows { { "closed year", "7702" }, { "open", "7702" }, { "permanent", "7702" }, { "typing", "7701" } }));
    expect_no_errors();
}

TEST_F(ReplaceTest, AFailureHalfWayLeavesTheBookAsItWas)
{
    voucher(year, 1);
    voucher(year, 3);
    line(year, 1, 1, "a", 7701, 2, 9915);
    line(year, 3, 1, "b", 7701, 2, 9915);
    line(year, 3, 2, "c", 7701, 2, 9916);
    // Voucher 3's line on 9915 cannot land beside its line on 9916; voucher 1's can.
    exec("create unique index \"UX_move\" on \"bs\" (\"syear\", \"s#\", \"k#\", \"m#\", \"t#1\")");
    const Rows before = lines();
    // Moving 9915 to 9916 would give voucher 3 two lines with the same year, voucher, 7701, 2 and
    // 9916, which the index forbids.
    move({ "7701", "2", "9915" }, { "7701", "2", "9916" });
    EXPECT_EQ(last_text(), "بعلت بروز خطا عملیات انجام نشد");
    // Line "a" had no conflict of its own, so finding it still on 9915 shows that the move is all
    // or nothing. The log has to stay empty for the same reason.
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(log().empty());
    expect_no_errors();
}

TEST_F(ReplaceTest, LookupsByCodeAndByNameOpenAndCloseTheLevels)
{
    in_window([&](TfrmReplaceCode& w) {
        EXPECT_FALSE(w.txtMNo.enabled());
        EXPECT_FALSE(w.txtMNo1.enabled());
        // By name: the code comes back and the subsidiary accounts of the kol are offered.
        w.cmbKName.drop_down();
        w.cmbKName.choose(w.cmbKName.items().index_of("ka"));
        // Choosing a title fills in the number and puts the focus on the subsidiary box, which is
        // why the typing below needs no set_focus.
        EXPECT_EQ(w.txtKNo.text(), "7701");
        EXPECT_EQ(w.cmbMName.items().items(), (std::vector<std::string> { "ma1", "ma2" }));
        EXPECT_EQ(w.active_control(), &w.txtMNo);
        w.type_text("2");
        w.press(forms::Key::Enter);
        EXPECT_EQ(w.cmbMName.text(), "ma2");
        EXPECT_EQ(w.active_control(), &w.txtTNo);   // it takes detail accounts
        w.type_text("9917");
        w.press(forms::Key::Enter);
        EXPECT_EQ(w.active_control(), &w.txtRTNo);
        // An unknown code keeps the focus with its text selected.
        w.type_text("1234");
        w.press(forms::Key::Enter);
        EXPECT_EQ(w.active_control(), &w.txtRTNo);
        EXPECT_EQ(w.txtRTNo.sel_text(), "1234");

        // The new side's subsidiary account is looked up within the new general account.
        w.txtKNo1.set_focus();
        w.type_text("7702");
        w.press(forms::Key::Enter);
        w.type_text("1");
        w.press(forms::Key::Enter);
        // Both general accounts have a subsidiary 1, so "mb1" rather than "ma1" shows which one
        // was searched. It takes no detail account, so the focus passes over the deeper boxes to
        // the button.
        EXPECT_EQ(w.cmbMName1.text(), "mb1");
        EXPECT_EQ(w.active_control(), &w.btnDo);

        // Emptying a general account closes the levels below it on its side only.
        w.txtKNo.set_focus();
        w.txtKNo.select_all();
        w.press(forms::Key::Backspace);
        for (forms::Edit* box : { &w.txtMNo, &w.txtTNo, &w.txtRTNo }) {
            EXPECT_FALSE(box->enabled()) << box->name();
            EXPECT_EQ(box->text(), "") << box->name();
        }
        EXPECT_TRUE(w.txtMNo1.enabled());
        EXPECT_EQ(w.txtMNo1.text(), "1");
    });
    // Shown again, every box starts empty.
    in_window([&](TfrmReplaceCode& w) {
        EXPECT_EQ(w.txtKNo1.text(), "");
        EXPECT_FALSE(w.txtMNo1.enabled());
    });
    expect_no_errors();
}

// The windows that act on a range of vouchers ask for the box still empty.
TEST_F(ReplaceTest, RangeWindowsAskForTheBoxStillEmpty)
{
    // The controls are held by reference, so one loop can serve both windows; they belong to forms
    // reached through `prog`.
    struct Case {
        const char* form;
        forms::MenuItem& command;
        forms::Edit& from;
        forms::Edit& until;
        forms::Control& action;
        const char* message;
    };
    auto& move = prog->frmChangeSno;
    auto& fixer = prog->frmFixer;
    const std::vector<Case> cases = {
        { "frmChangeSno", prog->frmMain.N12, move.txtFrom, move.txtUntil, move.btnDo,
          "براي انجام جابجايي مي بايست شماره هر دو سند را وارد کنيد" },
        { "frmFixer", prog->frmMain.N13, fixer.txtFrom, fixer.txtUntil, fixer.BitBtn1,
          "براي قطعي كردن سند بر حسب شماره سند مي بايست شماره سند شروع و پايان را مشخص نماييد" },
    };
    for (const auto& c : cases) {
        // With both boxes empty the focus goes to the first; with "1" in the first it goes to the
        // second. The warning is the same both times, so the focus is what tells the user which
        // number is missing.
        for (const bool first_filled : { false, true }) {
            services.on_modal(c.form, [&](forms::Form& f) {
                if (first_filled) {
                    c.from.set_focus();
                    f.type_text("1");
                }
                c.action.user_click();
                EXPECT_EQ(f.active_control(), first_filled ? &c.until : &c.from) << c.form;
                return ui::ModalResult::Cancel;
            });
            c.command.click();
            EXPECT_EQ(last_text(), c.message) << c.form;
            EXPECT_EQ(services.last_message().kind, ui::MessageKind::Warning) << c.form;
        }
    }
    expect_no_errors();
}

#include "voucher_fixture.h"

#include "accounts/Chart.h"
#include "platform/forms/utf8.h"
#include "accounts/moein_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using voucher_test::Rows;
using voucher_test::Typist;
using voucher_test::VoucherTest;

namespace {

constexpr int colKol = 1;
constexpr int colMoein = 2;
constexpr int colT1 = 3;
constexpr int colDes = 11;

using Titles = std::vector<std::string>;

// A list in the order of its titles: the engines need not return grouped rows in one order.
Titles sorted(const forms::ComboBox& box)
{
    Titles out = box.items().items();
    std::sort(out.begin(), out.end());
    return out;
}

// Subsidiary 5111/1 takes detail accounts through group 1. Level 1: 10 and 12 allowed,
// 11 inactive, 13 in a group the subsidiary does not accept. Level 2: 20 and 21 related to
// 10 through group 5, 22 related to nothing. Levels 3 to 7: "deep L" leads on, "end L"
// does not (end 3 is inactive). Level 8: one account.
class NameBoxTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        prog->frmMain.intLevels = 8;
        const std::string yes = chart::has_yes;
        const std::string no = chart::has_no;
        exec("update \"Moein\" set \"Have\" = '" + yes + "' where \"K#\" = 5111 and \"M#\" = 1");
        exec("insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (5111, 1, 1)");
        auto tafsil = [&](int code, const std::string& title, const std::string& have, int level, int active) {
            exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values ("
                 + std::to_string(code) + ", '" + title + "', '" + have + "', " + std::to_string(level) + ", "
                 + std::to_string(active) + ")");
        };
        tafsil(10, "north branch", yes, 1, 1);
        tafsil(11, "closed branch", yes, 1, 0);
        tafsil(12, "cash desk", no, 1, 1);
        tafsil(13, "outside", yes, 1, 1);
        tafsil(20, "project x", yes, 2, 1);
        tafsil(21, "project y", no, 2, 1);
        tafsil(22, "project z", yes, 2, 1);
        for (int level = 3; level <= 7; ++level) {
            tafsil(level * 10, "deep " + std::to_string(level), yes, level, 1);
            tafsil(level * 10 + 1, "end " + std::to_string(level), no, level, level == 3 ? 0 : 1);
        }
        tafsil(80, "last", no, 8, 1);
        exec("insert into \"tgr\" (\"id\", \"T#\", \"tl\") values"
             " (1, 10, 1), (1, 11, 1), (1, 12, 1), (9, 13, 1), (5, 20, 2), (5, 21, 2), (6, 22, 2)");
        exec("insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (5, 10, 1)");
        show();
        if (HasFatalFailure()) return;
        Typist(sanad()).header("0203");
    }

    forms::ComboBox& box(int level) { return *boxes()[static_cast<std::size_t>(level - 1)]; }
    std::vector<forms::ComboBox*> boxes()
    {
        auto& f = sanad();
        return { &f.cmbT1, &f.cmbT2, &f.cmbT3, &f.cmbT4, &f.cmbT5, &f.cmbT6, &f.cmbT7, &f.cmbT8 };
    }
    std::string code(const std::string& field) { return sanad().adoqbs.field(field).as_string(); }
    bool column_open(int level) { return !sanad().DBGrid1.column(colT1 + level - 1).read_only(); }

    // The user clicks the box and picks the title from its list.
    void choose(forms::ComboBox& b, const std::string& title)
    {
        ASSERT_TRUE(b.enabled()) << b.name();
        b.set_focus();
        b.drop_down();
        const int index = b.items().index_of(title);
        ASSERT_GE(index, 0) << title << " is not listed in " << b.name();
        b.choose(index);
    }
    // The general and subsidiary accounts typed, the walk standing on t#1.
    void type_chart_row()
    {
        Typist user(sanad());
        user.type_enter("5111");
        user.type_enter("1");
        ASSERT_EQ(sanad().DBGrid1.selected_index(), colT1);
    }
    // Every level chosen by title, down to the last one.
    void choose_all_levels()
    {
        choose(box(1), "north branch");
        choose(box(2), "project x");
        for (int level = 3; level <= 7; ++level) choose(box(level), "deep " + std::to_string(level));
        choose(box(8), "last");
    }
};

}  // namespace

TEST_F(NameBoxTest, TitlesChosenDownTheChainWriteEachLevelsCodeAndOpenTheNext)
{
    type_chart_row();
    auto& f = sanad();
    struct Step {
        int level;
        std::string title;
        std::string code;
        Titles next_list;   // what the next box lists afterwards
        int focus;          // grid column, or 0 when the box keeps the focus
    };
    const std::vector<Step> steps = {
        { 1, "north branch", "10", { "project x", "project y" }, 0 },
        { 2, "project x", "20", { "deep 3", "end 3" }, 0 },
        { 3, "deep 3", "30", { "deep 4", "end 4" }, colT1 + 3 },
        { 4, "deep 4", "40", { "deep 5", "end 5" }, colT1 + 4 },
        { 5, "deep 5", "50", { "deep 6", "end 6" }, colT1 + 5 },
        { 6, "deep 6", "60", { "deep 7", "end 7" }, colT1 + 6 },
        { 7, "deep 7", "70", { "last" }, colT1 + 7 },
        { 8, "last", "80", {}, colDes },
    };
    EXPECT_EQ(sorted(f.cmbT1), (Titles { "cash desk", "north branch" }));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.title);
        if (step.level >= 4) {
            // The walk stands on the new column; F3 there drops its box down.
            ASSERT_EQ(f.DBGrid1.selected_index(), colT1 + step.level - 1);
            f.press(forms::Key::F3);
            EXPECT_TRUE(box(step.level).focused());
            EXPECT_TRUE(box(step.level).dropped_down());
        }
        choose(box(step.level), step.title);
        EXPECT_EQ(code("t#" + std::to_string(step.level)), step.code);
        if (step.level < 8) {
            EXPECT_TRUE(box(step.level + 1).enabled());
            EXPECT_TRUE(column_open(step.level + 1));
            EXPECT_EQ(sorted(box(step.level + 1)), step.next_list);
        }
        if (step.focus == 0) EXPECT_TRUE(box(step.level).focused());
        else {
            EXPECT_TRUE(f.DBGrid1.focused());
            EXPECT_EQ(f.DBGrid1.selected_index(), step.focus);
        }
    }
    // The row is finished from the keyboard and stored with the chosen chain.
    Typist user(f);
    user.type_enter("by title");
    user.type_enter("250");
    EXPECT_EQ(rows("select \"k#\", \"m#\", \"t#1\", \"t#2\", \"t#3\", \"t#4\", \"t#5\", \"t#6\", \"t#7\", \"t#8\","
                   " \"bed\" from \"bs\""),
              (Rows { { "5111", "1", "10", "20", "30", "40", "50", "60", "70", "80", "250" } }));

    // Opened again, the row shows every level's title with the list of its level.
    services.answer_next(ui::ModalResult::Yes);
    user.f10();
    f.txtSno.set_text("1");
    f.DBGrid1.click_cell(0, colKol);
    const Titles shown = { "north branch", "project x", "deep 3", "deep 4", "deep 5", "deep 6", "deep 7", "last" };
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(box(level).text(), shown[static_cast<std::size_t>(level - 1)]) << level;
    EXPECT_EQ(sorted(f.cmbT2), (Titles { "project x", "project y" }));
    EXPECT_EQ(sorted(f.cmbT5), (Titles { "deep 5", "end 5" }));
    expect_no_errors();
}

TEST_F(NameBoxTest, AnAccountWithNoDeeperLevelLocksTheChainBelowIt)
{
    struct Case {
        int level;
        std::string title;
        std::string code;
        int focus;   // grid column, or 0 when the box keeps the focus
    };
    const std::vector<Case> cases = {
        { 1, "cash desk", "12", 0 },
        { 2, "project y", "21", 0 },
        { 3, "end 3", "31", colDes },
        { 6, "end 6", "61", colDes },
        { 7, "end 7", "71", colDes },
    };
    auto& f = sanad();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        f.DBGrid1.set_focus();
        f.DBGrid1.set_selected_index(colKol);
        type_chart_row();
        choose_all_levels();
        // Choose again higher up: the deeper titles no longer hold, except the last box's
        // after a choice at level 7.
        choose(box(c.level), c.title);
        EXPECT_EQ(code("t#" + std::to_string(c.level)), c.code);
        for (int level = c.level + 1; level <= 8; ++level) {
            EXPECT_FALSE(box(level).enabled()) << level;
            EXPECT_FALSE(column_open(level)) << level;
            EXPECT_EQ(box(level).text(), c.level == 7 ? std::string("last") : std::string()) << level;
        }
        if (c.focus == 0) EXPECT_TRUE(box(c.level).focused());
        else EXPECT_EQ(f.DBGrid1.selected_index(), c.focus);
    }
    expect_no_errors();
}

TEST_F(NameBoxTest, TheChainRefusesWhatItDoesNotCallFor)
{
    auto& f = sanad();
    Typist user(f);
    // A subsidiary account without detail accounts leaves every detail box closed.
    user.type_enter("1111");
    user.type_enter("1");
    EXPECT_EQ(f.DBGrid1.selected_index(), colDes);
    for (int level = 1; level <= 8; ++level) EXPECT_FALSE(box(level).enabled()) << level;

    // Codes typed where the groups or the chart refuse them are emptied and keep the focus;
    // below level 2 no group and no active flag decide.
    struct Typed {
        int level;
        std::vector<std::string> path;   // accepted codes of the levels above
        std::string typed;
        bool accepted;
    };
    const std::vector<Typed> cases = {
        { 1, {}, "0", false },    // the placeholder row is no account
        { 1, {}, "11", false },   // inactive
        { 1, {}, "13", false },   // in a group the subsidiary does not accept
        { 1, {}, "10", true },
        { 2, { "10" }, "22", false },   // not related to 10
        { 2, { "10" }, "20", true },
        { 3, { "10", "20" }, "99", false },
        { 3, { "10", "20" }, "31", true },   // inactive, yet accepted at level 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " code " + c.typed);
        f.DBGrid1.set_focus();
        f.DBGrid1.set_selected_index(colKol);
        type_chart_row();
        for (const auto& accepted : c.path) user.type_enter(accepted);
        ASSERT_EQ(f.DBGrid1.selected_index(), colT1 + c.level - 1);
        user.type_enter(c.typed);
        const std::string field = "t#" + std::to_string(c.level);
        if (c.accepted) {
            EXPECT_EQ(code(field), c.typed);
            EXPECT_FALSE(box(c.level).text().empty());
        } else {
            EXPECT_EQ(code(field), "");
            EXPECT_EQ(f.DBGrid1.selected_index(), colT1 + c.level - 1);
            EXPECT_EQ(box(c.level).text(), "");
        }
    }

    // A title typed into a box rather than chosen writes no code; Enter goes to the column.
    f.DBGrid1.set_focus();
    f.DBGrid1.set_selected_index(colKol);
    type_chart_row();
    user.type_enter("10");
    f.cmbT2.set_focus();
    user.type("project x");
    user.enter();
    EXPECT_EQ(code("t#2"), "");
    EXPECT_TRUE(f.DBGrid1.focused());
    EXPECT_EQ(f.DBGrid1.selected_index(), colT1 + 1);
    expect_no_errors();
}

TEST_F(NameBoxTest, EnterInAnUpperBoxGoesToItsColumnAndFocusColoursIt)
{
    auto& f = sanad();
    const std::vector<std::pair<forms::ComboBox*, int>> boxes = { { &f.cmbKol, colKol }, { &f.cmbMoein, colMoein } };
    for (const auto& [b, col] : boxes) {
        f.DBGrid1.set_focus();
        f.DBGrid1.set_selected_index(colDes);
        b->set_focus();
        EXPECT_EQ(b->color(), forms::Color(0x005EFFFF)) << b->name();
        f.press(forms::Key::Enter);
        EXPECT_EQ(b->color(), forms::clWhite) << b->name();
        EXPECT_TRUE(f.DBGrid1.focused()) << b->name();
        EXPECT_EQ(f.DBGrid1.selected_index(), col) << b->name();
    }
    expect_no_errors();
}

TEST_F(NameBoxTest, TypingInTheGeneralBoxCompletesFromItsList)
{
    auto& f = sanad();
    ASSERT_FALSE(f.cmbKol.items().empty());
    const std::string title = f.cmbKol.items()[0];
    const std::string first = forms::utf8::mid(title, 0, 1);
    f.cmbKol.set_focus();
    f.type_text(first);
    EXPECT_EQ(f.cmbKol.text(), title);
    EXPECT_EQ(f.cmbKol.sel_start(), 1);
    EXPECT_EQ(f.cmbKol.sel_text(), forms::utf8::mid(title, 1, forms::utf8::length(title) - 1));
    expect_no_errors();
}

TEST_F(NameBoxTest, F3OnTheSecondDetailLevelNamesWhatIsMissing)
{
    const std::string kKolMoeinTafsil = "...ابتدا می بایست کل ، معین و تفصیل مورد نظر را انتخاب نمایید ";
    const std::string kMoeinTafsil = "...ابتدا می بایست معین و تفصیل مورد نظر را انتخاب نمایید ";
    const std::string kTafsil = "...ابتدا می بایست تفصیل مورد نظر را انتخاب نمایید";
    const std::string kNoRiz = "برای این تفصیل ریز تفصیلی وجود ندارد";
    struct Case {
        std::string k, m, t1;
        std::string message;
        int focus;
    };
    const std::vector<Case> cases = {
        { "", "", "", kKolMoeinTafsil, colKol },
        { "5111", "", "", kMoeinTafsil, colMoein },
        { "5111", "2", "", kTafsil, colT1 },   // a subsidiary without details: no redirect to t#1
        { "5111", "1", "12", kNoRiz, colDes },
    };
    auto& f = sanad();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        f.write_row_code("k#", c.k);
        f.write_row_code("m#", c.m);
        f.write_row_code("t#1", c.t1);
        f.DBGrid1.set_focus();
        f.DBGrid1.set_selected_index(colT1 + 1);
        f.press(forms::Key::F3);
        EXPECT_EQ(services.last_message().text, c.message);
        EXPECT_EQ(f.DBGrid1.selected_index(), c.focus);
    }
    // With a related level-2 account the picker opens instead.
    f.write_row_code("t#1", "10");
    f.DBGrid1.set_selected_index(colT1 + 1);
    bool picked = false;
    services.on_modal("frmRiztafsil", [&](forms::Form&) {
        picked = true;
        return ui::ModalResult::Cancel;
    }, true);
    f.press(forms::Key::F3);
    EXPECT_TRUE(picked);
    expect_no_errors();
}

TEST_F(NameBoxTest, ChoosingByTitleRunsTheChecksOfTypingTheCode)
{
    auto& f = sanad();
    Typist user(f);
    type_chart_row();
    user.type_enter("10");
    // Another general account chosen by title: the subsidiary and details were the old one's.
    const std::string cash = chart::find_kol(prog->dmHoruf.ADOConnection, "1111")->name;
    choose(f.cmbKol, cash);
    EXPECT_EQ(code("k#"), "1111");
    EXPECT_EQ(code("m#"), "");
    EXPECT_EQ(code("t#1"), "");
    for (int level = 1; level <= 8; ++level) EXPECT_FALSE(box(level).enabled()) << level;
    // Finishing the row from there stores nothing: it has no subsidiary account.
    f.DBGrid1.set_focus();
    f.DBGrid1.set_selected_index(colDes);
    user.type_enter("by kol title");
    user.type_enter("100");
    EXPECT_EQ(rows("select count(*) from \"bs\""), (Rows { { "0" } }));

    // A subsidiary chosen by title offers the level-1 accounts its groups allow, as the
    // typed code does: neither the inactive one nor one of another group.
    f.DBGrid1.set_selected_index(colKol);
    user.type_enter("5111");
    const std::string subsidiary = chart::find_moein(prog->dmHoruf.ADOConnection, "5111", "1")->name;
    choose(f.cmbMoein, subsidiary);
    EXPECT_EQ(code("m#"), "1");
    EXPECT_TRUE(box(1).enabled());
    EXPECT_EQ(sorted(box(1)), (Titles { "cash desk", "north branch" }));
    choose(box(1), "north branch");
    EXPECT_EQ(code("t#1"), "10");
    EXPECT_EQ(sorted(box(2)), (Titles { "project x", "project y" }));
    expect_no_errors();
}

TEST_F(NameBoxTest, TheWalkStaysOnTheDescriptionWhereNoDeeperAccountCanBeChosen)
{
    // 14 takes level-2 accounts, yet none is related to it; subsidiary 5111/2 takes
    // detail accounts, yet its groups allow none.
    exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (14, 'spare', '"
         + std::string(chart::has_yes) + "', 1, 1)");
    exec("insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 14, 1)");
    exec("update \"Moein\" set \"Have\" = '" + std::string(chart::has_yes) + "' where \"K#\" = 5111 and \"M#\" = 2");
    auto& f = sanad();
    Typist user(f);
    type_chart_row();
    user.type_enter("14");
    EXPECT_EQ(f.DBGrid1.selected_index(), colDes);
    user.type_enter("spare line");
    EXPECT_EQ(f.DBGrid1.selected_index(), 12);
    EXPECT_EQ(code("des"), "spare line");

    f.DBGrid1.set_selected_index(colKol);
    user.type_enter("5111");
    user.type_enter("2");
    ASSERT_EQ(f.DBGrid1.selected_index(), colT1);
    f.press(forms::Key::F3);
    EXPECT_EQ(services.last_message().text, ".برای این معین تفصیلی وجود ندارد");
    EXPECT_EQ(f.DBGrid1.selected_index(), colDes);
    expect_no_errors();
}

TEST_F(NameBoxTest, AnAccountDefinedByF12GoesToTheLineItWasAskedFor)
{
    auto& f = sanad();
    Typist user(f);
    user.line("3111", "1", "first", "", "10");
    user.line("3111", "1", "second", "", "20");
    ASSERT_EQ(f.adoqbs.record_count(), 3);
    f.DBGrid1.click_cell(0, colMoein);
    f.press(forms::Key::F12);
    auto& editor = prog->frmMoein;
    ASSERT_TRUE(editor.visible());
    const std::string proposed = editor.cmbMNo.text();
    // The user looks at the other line before finishing the editor.
    f.DBGrid1.click_cell(1, colMoein);
    editor.cmbMName.set_focus();
    editor.type_text("new subsidiary");
    editor.rbTeydoreh.click();
    editor.btnSave.click();
    EXPECT_FALSE(editor.visible());
    EXPECT_EQ(f.adoqbs.value_at(0, f.adoqbs.field("m#").index()), db::Value { db::to_int64(proposed) });
    EXPECT_EQ(f.adoqbs.value_at(1, f.adoqbs.field("m#").index()), db::Value { std::int64_t { 1 } });
    expect_no_errors();
}

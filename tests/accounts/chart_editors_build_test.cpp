/*
 * Builds a small chart of accounts by typing it through the editors, then compares the stored
 * rows, the links between accounts and groups, and the activity log. The order follows the
 * dependencies: account groups and detail groups come first, because the later editors pick them
 * by title, then general, detail and subsidiary accounts. The rows are also put through the chart
 * queries that decide which detail accounts are allowed. Two further tests edit an existing detail
 * account and check when a relation to a detail group is demanded.
 */
#include "chart_editors_fixture.h"

#include "accounts/Chart.h"
#include "accounts/ChartTexts.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "accounts/tafsil_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "accounts/Grp_Unit.h"
#include "accounts/Tg_Unit.h"

using chart_editors_test::ChartEditorsTest;
using chart_editors_test::Rows;
namespace tx = chart_texts;

namespace {

// Helpers that fill in one account each by keyboard and click. They assert the focus before
// typing, since typed text goes to the focused control and would otherwise land in the wrong box.
// A failed ASSERT leaves only the helper, not the test that called it.
class ChartBuildTest : public ChartEditorsTest {
protected:
    void define_group(TfrmGrp& f, const std::string& code, const std::string& title, forms::RadioButton& kind)
    {
        type_enter(f.cmbNo, code);
        ASSERT_TRUE(f.cmbNmame.focused());
        f.type_text(title);
        f.press(forms::Key::Enter);
        ASSERT_TRUE(f.rbTaraznameh.focused());
        // The button decides the stored gtype: rbTaraznameh gives 0 and rbSood gives 1.
        kind.user_click();
        f.press(forms::Key::Enter);
    }
    void define_tg(TfrmTg& f, const std::string& code, const std::string& title)
    {
        type_enter(f.txtId, code);
        ASSERT_TRUE(f.txtTgname.focused());
        f.type_text(title);
        f.press(forms::Key::Enter);
    }
    void define_kol(const std::string& code, const std::string& title, const std::string& group, forms::RadioButton& mah)
    {
        // The window must already be shown; the caller opens it once and can define several
        // accounts in a row.
        TfrmKol& f = prog->frmKol;
        type_enter(f.txtKNo, code);
        ASSERT_TRUE(f.txtKName.focused());
        f.type_text(title);
        f.press(forms::Key::Enter);
        ASSERT_TRUE(f.cmbGname.focused());
        // The group is found by its title, so it has to be stored before this window is used.
        f.cmbGname.choose(f.cmbGname.items().index_of(group));
        f.press(forms::Key::Enter);
        ASSERT_TRUE(f.RadioButton3.focused());
        // The button decides the stored mah: RadioButton4 gives 1 and RadioButton5 gives 2.
        mah.user_click();
        f.press(forms::Key::Enter);
    }
    // A detail account: the proposed code typed over, name, groups, F10.
    void define_tafsil(const std::string& code, const std::string& name, std::vector<std::string> groups,
                       std::vector<std::string> relations = {})
    {
        TfrmTafsil& f = prog->frmTafsil;
        // Holds after show() and again after a save, which is what lets calls follow one another
        // without touching the focus.
        ASSERT_TRUE(f.cmbTno.focused());
        f.type_text(code);   // the proposal is selected, so typing replaces it
        f.press(forms::Key::Enter);
        ASSERT_TRUE(f.cmbTname.focused());
        f.type_text(name);
        for (const auto& g : groups) tick(f.clbTg, g);
        // A click toggles the flag, so this relies on it being off for a new account. After 101 is
        // saved with relations, 102 is defined without the click and is stored with has_no.
        if (!relations.empty()) f.chkTafsil.user_click();
        for (const auto& g : relations) tick(f.clbTg2, g);
        f.press(forms::Key::F10);
    }
    void define_moein(const std::string& title, std::vector<std::string> groups, forms::RadioButton& scope)
    {
        // A general account must have been entered first, since the proposed code depends on it.
        // After a save the focus is back in the code box with the next code.
        TfrmMoein& f = prog->frmMoein;
        ASSERT_TRUE(f.cmbMNo.focused());
        f.press(forms::Key::Enter);   // the proposed code
        ASSERT_TRUE(f.cmbMName.focused());
        f.type_text(title);
        // The flag is clicked only when there are groups to tick; without it the account is stored
        // with has_no, as "Goods" is.
        if (!groups.empty()) f.chkTafsil.user_click();
        for (const auto& g : groups) tick(f.clbTg, g);
        scope.set_focus();
        f.press(forms::Key::Enter);   // any key on a scope button saves
    }
};

TEST_F(ChartBuildTest, AChartTypedThroughTheEditorsIsStoredAndItsLinksDecideTheAllowedAccounts)
{
    with_one_use<TfrmGrp>("frmGrp", [this](TfrmGrp& f) {
        define_group(f, "6", "Current assets", f.rbTaraznameh);
        define_group(f, "7", "Sales", f.rbSood);
    });
    with_one_use<TfrmTg>("frmTg", [this](TfrmTg& f) {
        define_tg(f, "1", "customers");
        define_tg(f, "2", "people");
        define_tg(f, "3", "projects");
    });

    prog->frmKol.show();
    define_kol("6100", "Debtors", "Current assets", prog->frmKol.RadioButton4);
    define_kol("6200", "Revenue", "Sales", prog->frmKol.RadioButton5);
    prog->frmKol.close();

    // Riz tafsils first, so the level-1 accounts can relate to their group.
    prog->frmTafsil.intTLevel = 2;
    // The level is set in both the field and the label before show(), as the layout checked below
    // differs by level. The fixture sets two levels, so level 2 is the last one.
    prog->frmTafsil.lblLevel.set_caption("2");
    prog->frmTafsil.show();
    EXPECT_EQ(prog->frmTafsil.cmbTno.text(), "1");   // only the placeholder so far
    EXPECT_FALSE(prog->frmTafsil.GroupBox2.visible());
    EXPECT_FALSE(prog->frmTafsil.chkTafsil.enabled());   // the last level in use
    define_tafsil("501", "Project A", { "projects" });
    prog->frmTafsil.close();

    prog->frmTafsil.intTLevel = 1;
    prog->frmTafsil.lblLevel.set_caption("1");
    prog->frmTafsil.show();
    EXPECT_TRUE(prog->frmTafsil.GroupBox2.visible());
    define_tafsil("101", "Customer A", { "customers" }, { "projects" });
    define_tafsil("102", "Customer B", { "customers", "people" });
    // One above the highest code at this level: 102 gives 103.
    EXPECT_EQ(prog->frmTafsil.cmbTno.text(), "103");
    prog->frmTafsil.close();

    TfrmMoein& m = prog->frmMoein;
    m.show();
    // Entering the code brings up the account's title and proposes the first subsidiary code.
    type_enter(m.cmbKNo, "6100");
    EXPECT_EQ(m.cmbKName.text(), "Debtors");
    EXPECT_EQ(m.cmbMNo.text(), "1");
    define_moein("Trade debtors", { "customers" }, m.rbTeydoreh);
    EXPECT_EQ(m.cmbMNo.text(), "2");   // the general account stays, the next code is proposed
    define_moein("Staff", { "people" }, m.rbPayandoreh);
    // Codes are counted per general account, so the first one under 6200 is 1 again, although 6100
    // already has 1 and 2.
    type_enter(m.cmbKNo, "6200");
    define_moein("Goods", {}, m.rbTeydoreh);
    m.close();
    expect_no_errors();

    // The installation brings chart rows of its own; the lower bounds here and in the next two
    // queries keep them out of the comparison.
    EXPECT_EQ(rows("select \"g#\", \"gname\", \"gtype\" from \"groups\" where \"g#\" >= 6 order by \"g#\""),
              (Rows { { "6", "Current assets", "0" }, { "7", "Sales", "1" } }));
    EXPECT_EQ(rows("select \"K#\", \"KName\", \"mah\", \"g#\" from \"Kol\" where \"K#\" >= 6000 order by \"K#\""),
              (Rows { { "6100", "Debtors", "1", "6" }, { "6200", "Revenue", "2", "7" } }));
    EXPECT_EQ(rows("select \"K#\", \"M#\", \"MName\", \"Have\", \"scope\", \"active\", \"expire\" from \"Moein\" "
                   "where \"K#\" >= 6000 order by \"K#\", \"M#\""),
              (Rows { { "6100", "1", "Trade debtors", chart::has_yes, "0", "1", "0" },
                      { "6100", "2", "Staff", chart::has_yes, "1", "1", "0" },
                      { "6200", "1", "Goods", chart::has_no, "0", "1", "0" } }));
    // Code 0 is the placeholder row and is left out.
    EXPECT_EQ(rows("select \"tl\", \"T#\", \"TName\", \"Have\", \"active\" from \"Tafsil\" where \"T#\" <> 0 order by \"tl\", \"T#\""),
              (Rows { { "1", "101", "Customer A", chart::has_yes, "1" },
                      { "1", "102", "Customer B", chart::has_no, "1" },
                      { "2", "501", "Project A", chart::has_no, "1" } }));
    EXPECT_EQ(rows("select \"id\", \"tgname\" from \"tg\" order by \"id\""),
              (Rows { { "1", "customers" }, { "2", "people" }, { "3", "projects" } }));
    // One row per account and ticked group: 102 is in customers and people, so it appears twice.
    // The relation of 101 to projects goes to tgr2 instead, and the groups a subsidiary account
    // accepts go to mgr.
    EXPECT_EQ(rows("select \"id\", \"T#\", \"tl\" from \"tgr\" order by \"tl\", \"T#\", \"id\""),
              (Rows { { "1", "101", "1" }, { "1", "102", "1" }, { "2", "102", "1" }, { "3", "501", "2" } }));
    EXPECT_EQ(rows("select \"id\", \"T#\", \"tl\" from \"tgr2\""), (Rows { { "3", "101", "1" } }));
    EXPECT_EQ(rows("select \"K#\", \"M#\", \"id\" from \"mgr\" order by \"K#\", \"M#\""),
              (Rows { { "6100", "1", "1" }, { "6100", "2", "2" } }));

    // What voucher entry will allow on these accounts.
    auto& c = prog->dmHoruf.ADOConnection;
    // Sorted, so the comparison does not depend on the order in which the query returns the
    // accounts.
    auto codes = [](const std::vector<chart::Account>& accounts) {
        std::vector<std::int64_t> out;
        for (const auto& a : accounts) out.push_back(a.code);
        std::sort(out.begin(), out.end());
        return out;
    };
    // Subsidiary account 1 accepts group 1, which holds 101 and 102; account 2 accepts group 2,
    // which holds only 102. Detail account 101 relates to group 3, whose member is 501.
    EXPECT_EQ(codes(chart::tafsils_of_moein(c, "6100", "1")), (std::vector<std::int64_t> { 101, 102 }));
    EXPECT_EQ(codes(chart::tafsils_of_moein(c, "6100", "2")), (std::vector<std::int64_t> { 102 }));
    EXPECT_EQ(codes(chart::riz_tafsils_of_tafsil(c, "101")), (std::vector<std::int64_t> { 501 }));

    // Every insert was logged under voucher number 0.
    const Rows log = log_rows();
    ASSERT_FALSE(log.empty());
    for (const auto& r : log) EXPECT_EQ(r[1], "0") << r[0];
    // The rows come oldest first, so this is the first group typed above; nothing was logged
    // before it.
    EXPECT_EQ(log.front()[0], std::string(tx::grpLog) + "6" + tx::withTitle + "Current assets" + tx::stored);
}

TEST_F(ChartBuildTest, SavingAnExistingAccountEditsItAndReplacesItsLinks)
{
    // The account is seeded in group 1 with a relation to group 2, so that after the edit both the
    // replaced membership and the dropped relation can be seen.
    exec("insert into \"tg\" (\"id\", \"tgname\") values (1, 'a'), (2, 'b')");
    exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (101, 'old', '" + std::string(chart::has_yes) + "', 1, 1)");
    exec("insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 101, 1)");
    exec("insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (2, 101, 1)");
    TfrmTafsil& f = prog->frmTafsil;
    f.show();
    // A code that exists loads the stored account, with its flag and the ticks of both lists,
    // instead of starting a new one.
    type_enter(f.cmbTno, "101");
    EXPECT_EQ(f.cmbTname.text(), "old");
    EXPECT_TRUE(f.chkTafsil.checked());
    EXPECT_TRUE(f.clbTg.checked(f.clbTg.items().index_of("a")));
    EXPECT_TRUE(f.clbTg2.checked(f.clbTg2.items().index_of("b")));
    type_into(f.cmbTname, "new");
    f.chkTafsil.user_click();   // off: its relations go
    // Clears the loaded tick on "a"; with "b" ticked next, tgr must end with group 2 alone.
    f.btnTgNone.user_click();
    tick(f.clbTg, "b");
    f.press(forms::Key::F10);
    expect_no_errors();
    EXPECT_EQ(services.last_message().text, tx::dataSaved);
    EXPECT_EQ(rows("select \"TName\", \"Have\" from \"Tafsil\" where \"T#\" = 101"), (Rows { { "new", chart::has_no } }));
    EXPECT_EQ(rows("select \"id\" from \"tgr\" where \"T#\" = 101"), (Rows { { "2" } }));
    EXPECT_TRUE(rows("select 1 from \"tgr2\"").empty());
    EXPECT_EQ(log_rows().back()[0], std::string(tx::t1UpdA) + "101" + tx::t1UpdB + "new" + tx::t1UpdC);
}

// With three levels a level-2 account may take detail: its layout shows no relation list,
// so none is asked for; the level-1 layout still asks for one.
TEST_F(ChartBuildTest, WithThreeLevelsTheHasFlagAsksForRelationsOnlyWhereTheyAreShown)
{
    prog->frmMain.intLevels = 3;
    exec("insert into \"tg\" (\"id\", \"tgname\") values (1, 'a'), (2, 'b')");
    // One save at a given level: the relations to tick, the message expected, and the rows
    // expected in tgr2 for that code.
    struct Case {
        int level;
        const char* code;
        std::vector<std::string> relations;
        const char* message;
        Rows tgr2;
    };
    // Level 2 saves without a relation, level 1 without one is refused with needRiz, and level 1
    // with "b" ticked is saved with a link to group 2.
    const Case cases[] = {
        { 2, "501", {}, tx::dataSaved, {} },
        { 1, "101", {}, tx::needRiz, {} },
        { 1, "102", { "b" }, tx::dataSaved, { { "2", "102", "1" } } },
    };
    for (const Case& c : cases) {
        TfrmTafsil& f = prog->frmTafsil;
        f.intTLevel = c.level;
        f.lblLevel.set_caption(std::to_string(c.level));
        f.show();
        EXPECT_EQ(f.GroupBox2.visible(), c.level == 1) << c.code;
        // With three levels, level 2 is no longer the last, so the flag that was disabled in the
        // two-level test can be used here.
        ASSERT_TRUE(f.chkTafsil.enabled()) << c.code;
        f.type_text(c.code);
        f.press(forms::Key::Enter);
        f.type_text("account");
        tick(f.clbTg, "a");
        f.chkTafsil.user_click();
        for (const auto& g : c.relations) tick(f.clbTg2, g);
        f.press(forms::Key::F10);
        EXPECT_EQ(services.last_message().text, c.message) << c.code;
        // The expected message also decides whether a row must exist: a refused save leaves no
        // account behind.
        const bool saved = std::string(c.message) == tx::dataSaved;
        EXPECT_EQ(rows("select \"Have\" from \"Tafsil\" where \"T#\" = " + std::string(c.code)),
                  saved ? (Rows { { chart::has_yes } }) : Rows {}) << c.code;
        EXPECT_EQ(rows("select \"id\", \"T#\", \"tl\" from \"tgr2\" where \"T#\" = " + std::string(c.code)), c.tgr2) << c.code;
        // Closed so that the next pass shows the window anew at its own level.
        f.close();
    }
    expect_no_errors();
}

}  // namespace

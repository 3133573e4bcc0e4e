/*
 * Checks what the chart editors refuse: deleting accounts or groups in use, duplicate titles and
 * codes, codes and titles out of range, and bulk assignments that fail halfway. The usual pattern
 * is to seed rows by SQL, work an editor through its keys, then compare the message and the tables
 * with what was there before. Answers to questions are queued before the key or click that raises
 * them. Tests also cover the codes the editors propose and the relations removed along with a
 * detail group.
 */
#include "chart_editors_fixture.h"

#include "accounts/Chart.h"
#include "accounts/ChartTexts.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "accounts/tafsil_Unit.h"
#include "accounts/Grp_Unit.h"
#include "accounts/Tg_Unit.h"

#include <functional>

using chart_editors_test::ChartEditorsTest;
using chart_editors_test::Rows;
namespace tx = chart_texts;

namespace {

// The wrappers are public because the delete cases hold lambdas that take a ChartGuardTest
// reference, and protected members of the fixture could not be reached through it from a test's
// own class.
class ChartGuardTest : public ChartEditorsTest {
public:
    Program& program() { return *prog; }
    // The answer waits for the next question, so call this before the key or click that asks.
    void answer_yes() { services.answer_next(ui::ModalResult::Yes); }
    static void key_in(forms::Edit& box, const std::string& text) { type_enter(box, text); }
    void one_use_grp(std::function<void(TfrmGrp&)> script) { with_one_use<TfrmGrp>("frmGrp", std::move(script)); }
    void delete_tg(const std::string& code)
    {
        // Capturing the code by reference is fine here: the script runs while the editor is open,
        // before this call returns. No answer is queued, so a caller that expects a question must
        // queue one first.
        with_one_use<TfrmTg>("frmTg", [&code](TfrmTg& f) {
            key_in(f.txtId, code);
            f.press(forms::Key::F7);
        });
    }
    void delete_kol(const std::string& code)
    {
        prog->frmKol.show();
        key_in(prog->frmKol.txtKNo, code);
        // Queued after the code is entered and just before the click, so it is there for the
        // delete.
        answer_yes();
        prog->frmKol.btnDelet.user_click();
    }
};

// One refused delete: SQL to run first, the action, the message expected with its kind, and a
// query that must still return exactly one row afterwards.
struct DeleteCase {
    const char* what;
    std::vector<std::string> setup;
    std::function<void(ChartGuardTest&)> delete_it;
    const char* refusal;
    ui::MessageKind kind;
    const char* still_there;
};

TEST_F(ChartGuardTest, AnAccountInUseIsNeverDeleted)
{
    // The cases share one database and their setup is not undone, so rows pile up from case to
    // case. That is why the detail groups use different ids: 1, 4 and 5.
    const std::vector<DeleteCase> cases {
        { "general account on a voucher row of another year",
          { "insert into \"bs\" (\"s#\", \"syear\", \"k#\", \"m#\") values (7, '03', 1111, 1)" },
          [](ChartGuardTest& t) { t.delete_kol("1111"); }, tx::kolInUse, ui::MessageKind::Warning,
          "select 1 from \"Kol\" where \"K#\" = 1111" },
        { "general account with subsidiary accounts and no voucher rows", {},
          [](ChartGuardTest& t) { t.delete_kol("1112"); }, tx::kolHasMoein, ui::MessageKind::Warning,
          "select 1 from \"Kol\" where \"K#\" = 1112" },
        { "subsidiary account on a voucher row",
          { "insert into \"bs\" (\"s#\", \"syear\", \"k#\", \"m#\") values (7, '03', 1111, 1)",
            "insert into \"tg\" (\"id\", \"tgname\") values (1, 'g')",
            "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1111, 1, 1)" },
          [](ChartGuardTest& t) {
              // The query for this case looks at the mgr link rather than the account itself, so a
              // refusal that had already removed the account's groups would be caught.
              TfrmMoein& m = t.program().frmMoein;
              m.show();
              ChartGuardTest::key_in(m.cmbKNo, "1111");
              ChartGuardTest::key_in(m.cmbMNo, "1");
              t.answer_yes();
              m.press(forms::Key::F7);
          },
          tx::moeinInUse, ui::MessageKind::Error, "select 1 from \"mgr\" where \"K#\" = 1111 and \"M#\" = 1" },
        { "level-7 detail account held in t#7",
          { "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (9, 'x', '" + std::string(chart::has_no) + "', 7, 1)",
            "insert into \"bs\" (\"s#\", \"syear\", \"k#\", \"m#\", \"t#7\") values (7, '02', 1111, 1, 9)" },
          [](ChartGuardTest& t) {
              // The level picks the voucher column that matters: the only voucher row holding code
              // 9 has it in t#7.
              TfrmTafsil& f = t.program().frmTafsil;
              f.intTLevel = 7;
              f.lblLevel.set_caption("7");
              f.show();
              ChartGuardTest::key_in(f.cmbTno, "9");
              f.press(forms::Key::F7);
          },
          tx::tInUse, ui::MessageKind::Error, "select 1 from \"Tafsil\" where \"T#\" = 9 and \"tl\" = 7" },
        { "account group of a general account", {},
          [](ChartGuardTest& t) {
              // Nothing is seeded for this case; group 1 and the general account that uses it come
              // with the installation.
              t.one_use_grp([&t](TfrmGrp& f) {
                  ChartGuardTest::key_in(f.cmbNo, "1");
                  f.press(forms::Key::F7);
              });
          },
          tx::grpInUse, ui::MessageKind::Warning, "select 1 from \"groups\" where \"g#\" = 1" },
        { "detail group a subsidiary account accepts, without members",
          { "insert into \"tg\" (\"id\", \"tgname\") values (4, 'g')", "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1111, 1, 4)" },
          [](ChartGuardTest& t) { t.delete_tg("4"); }, tx::tgInUse, ui::MessageKind::Warning, "select 1 from \"tg\" where \"id\" = 4" },
        { "detail group with members that no subsidiary account accepts",
          { "insert into \"tg\" (\"id\", \"tgname\") values (5, 'h')", "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (5, 0, 1)" },
          [](ChartGuardTest& t) { t.delete_tg("5"); }, tx::tgInUse, ui::MessageKind::Warning, "select 1 from \"tg\" where \"id\" = 5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& sql : c.setup) exec(sql);
        // Drops what earlier cases recorded, so the last message read below belongs to this
        // delete.
        services.clear_record();
        c.delete_it(*this);
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.last_message().text, c.refusal);
        EXPECT_EQ(services.last_message().kind, c.kind);
        EXPECT_EQ(rows(c.still_there).size(), 1u);
        expect_no_errors();
        // These windows belong to the program and stay open after a case; they are closed so the
        // next case can show them again.
        for (forms::Form* f : std::vector<forms::Form*> { &prog->frmKol, &prog->frmMoein, &prog->frmTafsil })
            if (f->visible()) f->close();
        EXPECT_TRUE(services.script_done());
    }
}

TEST_F(ChartGuardTest, DuplicatesAreRefusedAndNothingChanges)
{
    // The short insert (F10 in the code box) never overwrites an account.
    prog->frmKol.show();
    key_in(prog->frmKol.txtKNo, "1111");
    // Taken before the title is changed on screen; the comparison after F10 shows that "another"
    // did not reach the row of 1111.
    const Rows before = rows("select \"K#\", \"KName\", \"mah\", \"g#\" from \"Kol\" order by \"K#\"");
    type_into(prog->frmKol.txtKName, "another");
    prog->frmKol.txtKNo.set_focus();
    prog->frmKol.press(forms::Key::F10);
    EXPECT_EQ(services.last_message().text, tx::kolExists);
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
    EXPECT_EQ(rows("select \"K#\", \"KName\", \"mah\", \"g#\" from \"Kol\" order by \"K#\""), before);
    prog->frmKol.close();

    // A detail group's title names one group only, itself included.
    exec("insert into \"tg\" (\"id\", \"tgname\") values (1, 'same')");
    // The whole list of message texts is compared below, so the message about the general account
    // must be gone first.
    services.clear_record();
    with_one_use<TfrmTg>("frmTg", [](TfrmTg& f) {
        // Code 2 is new but its title belongs to group 1, so the save is refused and the code box
        // is emptied.
        key_in(f.txtId, "2");
        f.type_text("same");
        f.press(forms::Key::Enter);
        EXPECT_EQ(f.txtId.text(), "");
        // Code 1 is loaded and saved unchanged; its own title counts as taken too, which gives the
        // second of the two messages expected.
        key_in(f.txtId, "1");
        EXPECT_EQ(f.txtTgname.text(), "same");
        f.press(forms::Key::F10);
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::tgSameTitle, tx::tgSameTitle }));
    EXPECT_EQ(rows("select \"id\", \"tgname\" from \"tg\""), (Rows { { "1", "same" } }));
    expect_no_errors();
}

// A Persian keyboard types keheh and the Persian yeh where the chart holds the Arabic kaf
// and yeh: the editors find such a title, and count it as the same title on a save.
TEST_F(ChartGuardTest, TitlesThatDifferOnlyInLetterFormsAreOneTitle)
{
    // Typed with keheh U+06A9 where the stored title has the Arabic kaf U+0643. The search must
    // find account 1112 and replace the typed text with the stored one.
    const std::string banks_typed = "\u0628\u0627\u0646\u06A9 \u0647\u0627";   // stored with the Arabic kaf
    TfrmMoein& m = prog->frmMoein;
    m.show();
    type_enter(m.cmbKName, banks_typed);
    EXPECT_EQ(m.cmbKNo.text(), "1112");
    EXPECT_EQ(m.cmbKName.text(), "\u0628\u0627\u0646\u0643 \u0647\u0627");   // shown as stored
    // The same for a subsidiary account's title, here with the Persian yeh U+06CC as well.
    type_enter(m.cmbMName, "\u0628\u0627\u0646\u06A9 \u0645\u0644\u06CC");
    EXPECT_EQ(m.cmbMNo.text(), "1");
    m.close();

    prog->frmKol.show();
    key_in(prog->frmKol.txtKNo, "6100");
    type_into(prog->frmKol.txtKName, banks_typed);
    prog->frmKol.txtKNo.set_focus();
    // For a general account the same title raises a question, and No keeps 6100 out of the table.
    // The detail group further down is refused without any answer being queued.
    services.answer_next(ui::ModalResult::No);
    prog->frmKol.press(forms::Key::F10);
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::kolSameTitle }));
    EXPECT_TRUE(rows("select 1 from \"Kol\" where \"K#\" = 6100").empty());
    prog->frmKol.close();

    exec("insert into \"tg\" (\"id\", \"tgname\") values (1, '\u0643\u0627\u0644\u0627')");
    services.clear_record();
    with_one_use<TfrmTg>("frmTg", [](TfrmTg& f) {
        key_in(f.txtId, "2");
        f.type_text("\u06A9\u0627\u0644\u0627");
        f.press(forms::Key::Enter);
    });
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { tx::tgSameTitle }));
    EXPECT_EQ(rows("select \"id\", \"tgname\" from \"tg\""), (Rows { { "1", "\u0643\u0627\u0644\u0627" } }));
    expect_no_errors();
}

TEST_F(ChartGuardTest, ProposedCodesAreFree)
{
    // Account 6100 gets subsidiary codes 1, 2 and 7, while 6200 stays without any.
    exec("insert into \"Kol\" (\"K#\", \"KName\", \"mah\", \"g#\") values (6100, 'k', 0, 1), (6200, 'empty', 0, 1)");
    for (const char* m : { "1", "2", "7" })
        exec(std::string("insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") values (")
             + m + ", 'm', 6100, '" + std::string(chart::has_no) + "', 0, 1, 0)");
    TfrmMoein& m = prog->frmMoein;
    m.show();
    key_in(m.cmbKNo, "6100");
    // The proposal is one above the highest code, 7 + 1 = 8; the gap at 3 is not filled.
    EXPECT_EQ(m.cmbMNo.text(), "8");
    key_in(m.cmbKNo, "6200");
    // With no subsidiary accounts the numbering starts at 1.
    EXPECT_EQ(m.cmbMNo.text(), "1");
    m.close();

    for (const char* t : { "12", "125", "1301" })
        exec(std::string("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (") + t + ", 't', '" + std::string(chart::has_no) + "', 1, 1)");
    TfrmTafsil& f = prog->frmTafsil;
    f.show();
    // Without a prefix the highest code at the level counts: 1301 + 1 = 1302.
    EXPECT_EQ(f.cmbTno.text(), "1302");
    f.chkPrefix.user_click();
    // F2 asks for the prefix, so the answer is queued before the key is pressed.
    services.answer_input("12");
    f.press(forms::Key::F2);
    EXPECT_EQ(services.dialogs().back().prompt, tx::prefixPrompt);
    // Codes 12 and 125 begin with 12, and the highest of them plus one is 126; 1301 does not
    // count.
    EXPECT_EQ(f.cmbTno.text(), "126");
    services.answer_input("9");   // no code begins with it yet
    f.press(forms::Key::F2);
    // With no code to count from, the proposal is the prefix followed by 1.
    EXPECT_EQ(f.cmbTno.text(), "91");
    f.close();
    // The prefix option outlives the window.
    f.show();
    EXPECT_TRUE(f.chkPrefix.checked());
    expect_no_errors();
}

TEST_F(ChartGuardTest, BadCodesAndTitlesNeverReachTheTables)
{
    // Letters never enter a code box.
    prog->frmKol.show();
    type_into(prog->frmKol.txtKNo, "6a1b0");
    // The letters are dropped one by one and the digits kept, so "6a1b0" becomes 610.
    EXPECT_EQ(prog->frmKol.txtKNo.text(), "610");
    // A typed title stops at its column's width.
    type_into(prog->frmKol.txtKName, std::string(151, 'x'));
    EXPECT_EQ(prog->frmKol.txtKName.text().size(), 150u);
    prog->frmKol.close();

    // These copies are taken before the bad saves and compared whole at the end, so a changed row
    // would show as well as an added one.
    const Rows groups = rows("select * from \"groups\" order by \"g#\"");
    const Rows tafsils = rows("select * from \"Tafsil\" order by \"tl\", \"T#\"");
    const Rows kols = rows("select * from \"Kol\" order by \"K#\"");
    // The detail account below needs a group to tick, so that its code 0 is the only thing wrong
    // with it.
    exec("insert into \"tg\" (\"id\", \"tgname\") values (1, 'g')");
    // Beyond the tinyint column and the placeholder code 0 of a group.
    for (const char* code : { "300", "0" })
        with_one_use<TfrmGrp>("frmGrp", [code](TfrmGrp& f) {
            key_in(f.cmbNo, code);
            f.type_text("title");
            f.rbTaraznameh.user_click();
            f.press(forms::Key::Enter);
        });
    // Detail code 0 is the placeholder of rows without a detail account.
    prog->frmTafsil.show();
    key_in(prog->frmTafsil.cmbTno, "0");
    prog->frmTafsil.type_text("zero");
    tick(prog->frmTafsil.clbTg, "g");
    prog->frmTafsil.press(forms::Key::F10);
    prog->frmTafsil.close();
    // A title set around the box's limit (pasted) is refused as well.
    prog->frmKol.show();
    key_in(prog->frmKol.txtKNo, "6100");
    // set_text does not go through typing, so the 151 characters stay in the box and the save
    // itself has to refuse them.
    prog->frmKol.txtKName.set_text(std::string(151, 'y'));
    prog->frmKol.RadioButton3.user_click();
    prog->frmKol.btnSave.user_click();
    prog->frmKol.close();

    // Four bad saves, four errors: group codes 300 and 0, detail code 0 and the overlong title.
    const auto errors = services.take_errors();
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors) << ::testing::PrintToString(services.message_texts());
    EXPECT_EQ(rows("select * from \"groups\" order by \"g#\""), groups);
    EXPECT_EQ(rows("select * from \"Tafsil\" order by \"tl\", \"T#\""), tafsils);
    EXPECT_EQ(rows("select * from \"Kol\" order by \"K#\""), kols);
    EXPECT_TRUE(rows("select * from \"tgr\"").empty());
    // A refused save must not leave an entry in the activity log either.
    EXPECT_TRUE(log_rows().empty());
}

TEST_F(ChartGuardTest, AFailedBulkAssignmentLeavesEveryAccountsGroupsAsTheyWere)
{
    exec("insert into \"tg\" (\"id\", \"tgname\") values (1, 'a'), (2, 'b')");
    exec("insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1111, 1, 1)");
    // A second subsidiary account under 1111 gives the bulk assignment more than one row to
    // insert, which the failure below depends on.
    exec("insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\") "
         "values (2, 'second', 1111, '" + std::string(chart::has_no) + "', 0, 1, 0)");
    const Rows before = rows("select * from \"mgr\" order by \"K#\", \"M#\", \"id\"");
    // One subsidiary account per group: the second insert of the assignment fails.
    exec("create unique index \"one_per_group\" on \"mgr\" (\"id\")");
    TfrmMoein& m = prog->frmMoein;
    m.show();
    key_in(m.cmbKNo, "1111");
    m.chkTafsil.user_click();
    tick(m.clbTg, "b");
    // Gives the ticked groups to the subsidiary accounts of 1111. The first link to group 2 fits
    // the index and the next one breaks it, so the first link and the removal of the old link to
    // group 1 must both be undone.
    m.BitBtn1.user_click();
    EXPECT_EQ(services.last_message().text, tx::bulkFailed);
    EXPECT_EQ(rows("select * from \"mgr\" order by \"K#\", \"M#\", \"id\""), before);

    exec("drop index \"one_per_group\"");
    // Entering the code again starts the form over, so the flag and the tick are set a second
    // time.
    key_in(m.cmbKNo, "1111");
    m.chkTafsil.user_click();
    tick(m.clbTg, "b");
    m.BitBtn1.user_click();
    EXPECT_EQ(services.last_message().text, tx::dataSaved);
    // Compared with the number of subsidiary accounts under 1111, however many the installation
    // brings.
    EXPECT_EQ(count("select 1 from \"mgr\" where \"K#\" = 1111 and \"id\" = 2"), count("select 1 from \"Moein\" where \"K#\" = 1111"));
    // The assignment replaces earlier groups instead of adding to them, so the seeded link to
    // group 1 is gone.
    EXPECT_EQ(count("select 1 from \"mgr\" where \"id\" = 1"), 0);
    expect_no_errors();
}

// A group goes with its relations to level-1 accounts; a new group of the same code starts
// with none of them.
TEST_F(ChartGuardTest, DeletingAGroupTakesItsRelationsWithIt)
{
    // No comes first and must change nothing; Yes comes last, because the steps after the loop
    // need group 5 to be deleted.
    for (const ui::ModalResult answer : { ui::ModalResult::No, ui::ModalResult::Yes }) {
        // Both tables are emptied for each pass, since rows left by the first would clash with the
        // inserts below.
        exec("delete from \"tg\"");
        exec("delete from \"tgr2\"");
        exec("insert into \"tg\" (\"id\", \"tgname\") values (5, 'old'), (6, 'other')");
        // Both groups relate to the same account, so a delete that went by account instead of by
        // group would lose the row of group 6 as well.
        exec("insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (5, 101, 1), (6, 101, 1)");
        services.answer_next(answer);
        delete_tg("5");
        const bool gone = answer == ui::ModalResult::Yes;
        EXPECT_EQ(count("select 1 from \"tg\" where \"id\" = 5"), gone ? 0 : 1);
        EXPECT_EQ(rows("select \"id\" from \"tgr2\" order by \"id\""), gone ? (Rows { { "6" } }) : (Rows { { "5" }, { "6" } }));
    }
    // Code 5 is free again and is stored as a new group; had its old relation survived the delete,
    // the new group would have taken it over.
    with_one_use<TfrmTg>("frmTg", [](TfrmTg& f) {
        key_in(f.txtId, "5");
        f.type_text("new");
        f.press(forms::Key::Enter);
    });
    EXPECT_EQ(rows("select \"tgname\" from \"tg\" where \"id\" = 5"), (Rows { { "new" } }));
    EXPECT_EQ(rows("select \"id\" from \"tgr2\""), (Rows { { "6" } }));
    expect_no_errors();
}

}  // namespace

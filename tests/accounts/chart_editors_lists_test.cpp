/*
 * Drives the list dialogs of the chart editors: the subsidiaries and members linked to a group,
 * the subsidiary and detail account lists, and the general account picker. A handler is scripted
 * with services.on_modal before the click or key that opens its dialog, because the dialog runs
 * modally inside that call and the handler acts as the user while it is up. Values chosen in a
 * dialog are then checked in the editor that opened it, and printed lists are checked through the
 * report form's IRep. The group tests rest on the rows that SetUp inserts.
 */
#include "chart_editors_fixture.h"

#include "accounts/Chart.h"
#include "accounts/ChartTexts.h"
#include "accounts/MoeinGrid2_Unit.h"
#include "accounts/Subtafsil_Unit.h"
#include "accounts/kol_Unit.h"
#include "accounts/moein_Unit.h"
#include "accounts/tafsil_Unit.h"
#include "accounts/TgRelatedMoeins_Unit.h"
#include "accounts/TgrelatedTafsils_Unit.h"
#include "reports/report_Unit.h"
#include "accounts/Tg_Unit.h"

#include <functional>

using chart_editors_test::ChartEditorsTest;
using chart_editors_test::Rows;
namespace tx = chart_texts;

namespace {

// The three groups cover the cases the tests need: group 1 has a subsidiary and level-1 members,
// group 2 has no links, and group 3 has just a level-2 member. Changing these rows changes the
// record counts expected below.
class ChartListsTest : public ChartEditorsTest {
protected:
    void SetUp() override
    {
        ChartEditorsTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be tested here before the inserts run.
        if (IsSkipped() || HasFatalFailure()) return;
        const std::string no = chart::has_no;
        exec("insert into \"tg\" (\"id\", \"tgname\") values (1, 'customers'), (2, 'empty'), (3, 'projects')");
        // Account 102 differs from 101 in being inactive; it is there to prove that the member
        // list leaves it out. Account 501 sits on level 2.
        exec("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values "
             "(101, 'A', '" + no + "', 1, 1), (102, 'B', '" + no + "', 1, 0), (501, 'P', '" + no + "', 2, 1)");
        exec("insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 101, 1), (1, 102, 1), (3, 501, 2)");
        exec("insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1111, 1, 1)");
    }
    // The groups editor with a group in its boxes and one of its list buttons clicked.
    void open_list(const std::string& code, forms::Button TfrmTg::*button)
    {
        // The button arrives as a pointer to member and is applied to the open form here, so one
        // helper serves the subsidiary, member and level-2 lists.
        with_one_use<TfrmTg>("frmTg", [&](TfrmTg& f) {
            type_enter(f.txtId, code);
            (f.*button).user_click();
        });
    }
};

TEST_F(ChartListsTest, TheListsShowTheGroupsLinksAndPrintThem)
{
    // Expectations about the list belong inside the handler, since open_list does not return until
    // the dialog has been dealt with.
    services.on_modal("frmTgRelatedMoeins", [this](forms::Form&) {
        EXPECT_EQ(prog->frmTgRelatedMoeins.lblGroup.caption(), "customers");
        EXPECT_EQ(prog->frmTgRelatedMoeins.adoqList.record_count(), 1);
        // Printing opens the report form from within this handler, so its closing must be scripted
        // before the print button is clicked.
        services.close_modal_with("frmReport", ui::ModalResult::Cancel);
        prog->frmTgRelatedMoeins.btnPrint.user_click();
        return ui::ModalResult::Cancel;
    });
    open_list("1", &TfrmTg::btnMoein);
    // A fatal check, because the lines after it dereference IRep.
    ASSERT_TRUE(prog->frmReport.IRep);
    EXPECT_EQ(prog->frmReport.IRep->name(), "mgr");
    EXPECT_EQ(prog->frmReport.IRep->parameter("repname"), tx::repMgr);
    EXPECT_EQ(prog->frmReport.IRep->rows().rows.size(), 1u);

    // Inactive members are not listed.
    services.on_modal("frmTgrelatedTafsils", [this](forms::Form&) {
        TfrmTgrelatedTafsils& l = prog->frmTgrelatedTafsils;
        EXPECT_TRUE(l.DBGrid1.visible());
        EXPECT_FALSE(l.DBGrid2.visible());
        // Group 1 has two member links, 101 and 102; with 102 inactive, one row is left and it
        // must be 101.
        EXPECT_EQ(l.adoqList.record_count(), 1);
        EXPECT_EQ(l.adoqList.field("T#").as_string(), "101");
        return ui::ModalResult::Cancel;
    });
    open_list("1", &TfrmTg::btnTafsil);

    // The level-2 print lists the members of every group.
    services.on_modal("frmTgrelatedTafsils", [this](forms::Form&) {
        TfrmTgrelatedTafsils& l = prog->frmTgrelatedTafsils;
        EXPECT_TRUE(l.DBGrid2.visible());
        services.close_modal_with("frmReport", ui::ModalResult::Cancel);
        l.btnPrint2.user_click();
        return ui::ModalResult::Cancel;
    });
    open_list("3", &TfrmTg::btnRiztafsil);
    // IRep still held "mgr" from the first print, so "rtgr" shows that this click produced a new
    // report.
    EXPECT_EQ(prog->frmReport.IRep->name(), "rtgr");
    EXPECT_EQ(prog->frmReport.IRep->parameter("repname"), tx::repRtgr);
    expect_no_errors();
}

TEST_F(ChartListsTest, AGroupWithoutLinksOrUnknownShowsNoList)
{
    open_list("2", &TfrmTg::btnMoein);
    open_list("2", &TfrmTg::btnRiztafsil);
    with_one_use<TfrmTg>("frmTg", [](TfrmTg& f) {
        // Code 9 is not among the inserted groups. The name box gets a text as well, so the
        // refusal is about the code and not about an empty name.
        f.type_text("9");
        f.txtTgname.set_focus();
        f.type_text("x");
        f.btnTafsil.user_click();
        f.txtId.clear();
        f.btnMoein.user_click();
    });
    // Four clicks give four messages in click order: group 2 without subsidiaries, group 2 without
    // members, unknown group 9, and the emptied code box.
    EXPECT_EQ(services.message_texts(),
              (std::vector<std::string> { tx::tgNoMoein, tx::tgNoMembers, tx::tgUnknown, tx::tgNeedMoein }));
    // The three entries are the three openings of the groups editor; a list dialog shown by
    // mistake would add a fourth.
    EXPECT_EQ(services.shown_forms(), (std::vector<std::string> { "frmTg", "frmTg", "frmTg" }));
}

TEST_F(ChartListsTest, TheSubsidiaryListDialogLoadsTheChosenAccountIntoTheEditor)
{
    TfrmMoein& m = prog->frmMoein;
    m.show();
    services.on_modal("frmMoeinGrid2", [this](forms::Form& f) -> ui::ModalResult {
        TfrmMoeinGrid2& d = prog->frmMoeinGrid2;
        EXPECT_GT(d.adoqList.record_count(), 1);
        // The name is read from the database rather than written out, so the test does not depend
        // on the wording of the installed chart.
        const std::string title = rows("select \"MName\" from \"Moein\" where \"K#\" = 1111 and \"M#\" = 1").at(0).at(0);
        d.cmbMname.set_focus();
        f.type_text(title);
        EXPECT_EQ(d.adoqList.field("MName").as_string(), title);
        f.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    m.press(forms::Key::F8);
    EXPECT_EQ(m.cmbKNo.text(), "1111");
    EXPECT_EQ(m.cmbMNo.text(), "1");
    // The "customers" box is ticked because SetUp linked subsidiary 1 of 1111 to group 1 in "mgr".
    EXPECT_TRUE(m.clbTg.checked(m.clbTg.items().index_of("customers")));
    EXPECT_TRUE(m.DBGrid1.enabled());
    expect_no_errors();
}

// Names are found as a Persian keyboard types them (keheh, Persian yeh) though the chart
// holds the Arabic kaf and yeh: in the general-account picker and in the list dialogs.
TEST_F(ChartListsTest, ThePickersFindANameTypedWithThePersianLetters)
{
    prog->frmKol.show();
    services.on_modal("frmKolGrid", [](forms::Form& f) {
        f.type_text("\u0628\u0627\u0646\u06A9");   // بانک
        f.press(forms::Key::Enter);
        return ui::ModalResult::Cancel;
    });
    prog->frmKol.btnSelect.user_click();
    EXPECT_EQ(prog->frmKol.txtKNo.text(), "1112");
    prog->frmKol.close();

    services.on_modal("frmMoeinGrid2", [this](forms::Form& f) {
        TfrmMoeinGrid2& d = prog->frmMoeinGrid2;
        d.cmbMname.set_focus();
        f.type_text("\u0628\u0627\u0646\u06A9 \u0645\u0644\u06CC");   // بانک ملی
        EXPECT_EQ(d.adoqList.record_count(), 1);
        // The stored name has U+0643 and U+064A where the typed one had U+06A9 and U+06CC, so a
        // plain comparison of the two would find no row.
        EXPECT_EQ(d.adoqList.field("MName").as_string(), "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A");
        return ui::ModalResult::Cancel;
    });
    prog->frmMoein.show();
    prog->frmMoein.press(forms::Key::F8);
    prog->frmMoein.close();
    EXPECT_TRUE(services.script_done());
    expect_no_errors();
}

// Both list dialogs walk, filter and close alike: Down from the name box into the grid, Up
// on its first row back, Ctrl+Delete does nothing, Ctrl+A lifts the filter, Escape closes.
TEST_F(ChartListsTest, TheListDialogsKeysWalkFilterAndClose)
{
    // The two dialogs are unrelated classes with differently named controls. The functions hand
    // them out under their common base types, which lets a single loop body test both; the casts
    // hold as long as `dialog` names the matching form.
    struct Case {
        std::string dialog;
        std::function<void()> open;
        std::function<forms::Edit&(forms::Form&)> name_box;
        std::function<forms::DBGrid&(forms::Form&)> grid;
        std::function<db::Query&(forms::Form&)> rows;
        std::string name_field;
    };
    const std::vector<Case> cases = {
        { "frmMoeinGrid2",
          [this] {
              prog->frmMoein.show();
              prog->frmMoein.press(forms::Key::F8);
              prog->frmMoein.close();
          },
          [](forms::Form& f) -> forms::Edit& { return static_cast<TfrmMoeinGrid2&>(f).cmbMname; },
          [](forms::Form& f) -> forms::DBGrid& { return static_cast<TfrmMoeinGrid2&>(f).DBGrid1; },
          [](forms::Form& f) -> db::Query& { return static_cast<TfrmMoeinGrid2&>(f).adoqList; }, "MName" },
        { "frmSubtafsil",
          [this] {
              // The editor is opened directly here, so its level is set before it is shown. Level
              // 1 is where SetUp put accounts 101 and 102.
              prog->frmTafsil.intTLevel = 1;
              prog->frmTafsil.lblLevel.set_caption("1");
              prog->frmTafsil.show();
              prog->frmTafsil.press(forms::Key::F8);
              prog->frmTafsil.close();
          },
          [](forms::Form& f) -> forms::Edit& { return static_cast<TfrmSubtafsil&>(f).txtName; },
          [](forms::Form& f) -> forms::DBGrid& { return static_cast<TfrmSubtafsil&>(f).DBGrid1; },
          [](forms::Form& f) -> db::Query& { return static_cast<TfrmSubtafsil&>(f).adoqSub; }, "TName" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Set from inside the handler. If the dialog never opens, it stays false and the check
        // after open() fails.
        bool closed = false;
        services.on_modal(c.dialog, [&](forms::Form& f) -> ui::ModalResult {
            forms::Edit& name = c.name_box(f);
            forms::DBGrid& grid = c.grid(f);
            db::Query& rows = c.rows(f);
            const int all = rows.record_count();
            EXPECT_GT(all, 1);
            name.set_focus();
            f.press(forms::Key::Down);
            EXPECT_TRUE(grid.focused());
            f.press(forms::Key::Delete, { .ctrl = true });
            EXPECT_EQ(rows.record_count(), all);
            f.press(forms::Key::Up);
            EXPECT_TRUE(name.focused());

            // Up has just returned the focus to the name box, so the title typed next lands there
            // and narrows the list.
            rows.first();
            const std::string title = rows.field(c.name_field).as_string();
            f.type_text(title);
            EXPECT_LT(rows.record_count(), all);
            f.press(forms::Key::A, { .ctrl = true });
            EXPECT_EQ(rows.record_count(), all);

            grid.set_focus();
            f.press(forms::Key::Escape);
            // Visibility has to be read before the handler returns, while Escape is the one thing
            // that can have closed the dialog.
            closed = !f.visible();
            return ui::ModalResult::Cancel;
        });
        c.open();
        EXPECT_TRUE(services.script_done());
        EXPECT_TRUE(closed);
    }
    expect_no_errors();
}

}  // namespace

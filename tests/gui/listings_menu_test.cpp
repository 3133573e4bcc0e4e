// The account-title listings as a menu of the program: one item per detail level in use,
// each opening the report dialog at its level when the user chooses it.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/menu_builder.h"
#include "reports/OrderReport_Unit.h"
#include "session/main_Unit.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ListingsMenu : public gui_test::ProgramOnScreen {
protected:
    // The captions of the menu's items, top to bottom.
    static std::vector<std::string> captions(const QMenu& menu)
    {
        std::vector<std::string> out;
        for (const QAction* action : menu.actions())
            out.push_back(action->text().toStdString());
        return out;
    }
};

TEST_F(ListingsMenu, ShowsOneListingPerDetailLevelInUseAndOpensItsLevel)
{
    TfrmMain& main = prog->frmMain;
    TfrmOR& dialog = prog->frmOR;
    std::vector<std::string> all;
    for (const forms::MenuItem* item : { &main.N47, &main.N48, &main.N49, &main.RizTafsil1, &main.RizTafsil2,
                                         &main.RizTafsil3, &main.RizTafsil4, &main.RizTafsil5, &main.RizTafsil6 })
        all.push_back(item->caption());
    QMenu menu;
    menu.setLayoutDirection(Qt::RightToLeft);
    // The group as a menu for that many detail levels, its picture kept.
    auto lay_out = [&](int levels) {
        SCOPED_TRACE("levels in use: " + std::to_string(levels));
        main.init_menues(levels);
        gui::fill_menu(menu, main.N46, [](const std::function<void()>& fn) { fn(); });
        menu.popup(QPoint(400, 200));
        ASSERT_TRUE(gui_test::wait_until([&] { return menu.isVisible(); }));
        gui_test::screenshot(&menu, "listings_menu_levels_" + std::to_string(levels));
        // Titles of general and subsidiary accounts, then one listing per detail level.
        const auto count = static_cast<long>(1 + (levels == 1 ? 1 : levels));
        EXPECT_EQ(captions(menu), std::vector<std::string>(all.begin(), all.begin() + count));
    };

    gui_test::Script script;
    log_in(script);
    script.step("the deepest listing", [this] { return usable(&window(prog->frmMain)); }, [&] {
        lay_out(8);
        gui_test::user_click(&menu, menu.actionGeometry(menu.actions().back()).center());
    });
    script.step("the dialog at level 8", [&] { return usable(&window(dialog)); }, [&] {
        EXPECT_TRUE(dialog.pnlT.visible());
        EXPECT_FALSE(dialog.pnlKM.visible());
        EXPECT_EQ(dialog.strTL, "8");
        gui_test::screenshot(&window(dialog), "listings_dialog_level_8");
        gui_test::user_key(&window(dialog), Qt::Key_Escape);
    });
    // A run lays out its menus once, so each smaller count here only hides more.
    script.step("fewer levels", [&] { return !dialog.visible() && usable(&window(prog->frmMain)); }, [&] {
        for (const int levels : { 5, 2, 1 }) {
            lay_out(levels);
            menu.hide();
        }
    });
    play(script, 60000);
    for (const auto& box : boxes)
        ADD_FAILURE() << "message box: " << box;
}

}  // namespace

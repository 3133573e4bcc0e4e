/*
 * Turns a tree of model menu items into Qt actions and submenus. Both public functions first clear
 * what an earlier call built and then share one template, which calls fill_menu again for each
 * submenu. The result is a snapshot, so later changes in the model show after the menu is filled
 * again.
 */
#include "gui/menu_builder.h"

#include "gui/palette.h"
#include "platform/forms/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace gui {

namespace {

template <class Target>
void add_items(Target& target, const forms::MenuItems& items, const std::function<void(std::function<void()>)>& run)
{
    for (forms::MenuItem* item : items.items()) {
        if (!item->visible()) continue;
        if (item->caption() == "-") {
            target.addSeparator();
            continue;
        }
        if (item->item_count() > 0) {
            QMenu* sub = target.addMenu(qstr(item->caption()));
            sub->setObjectName(qstr(item->name()));
            sub->setEnabled(item->enabled());
            // The item is passed as the list of its own children, which carries the recursion down
            // one level.
            fill_menu(*sub, *item, run);
            continue;
        }
        QString text = qstr(item->caption());
        // Qt menus show the text after a tab in the shortcut column, and no key is registered with
        // the action.
        if (!item->shortcut().empty()) text += QStringLiteral("\t") + qstr(item->shortcut().to_string());
        QAction* action = target.addAction(text);
        action->setObjectName(qstr(item->name()));
        action->setEnabled(item->enabled());
        action->setCheckable(item->checked());
        action->setChecked(item->checked());
        // The action holds a plain pointer to the item, so the item must outlive it. The
        // connection ends with the action.
        QObject::connect(action, &QAction::triggered, action, [item, run] { run([item] { item->click(); }); });
    }
}

}  // namespace

void fill_menu(QMenu& menu, const forms::MenuItems& items, const std::function<void(std::function<void()>)>& run)
{
    // clear() does not delete submenus, so they are released first, while their actions can still
    // be listed. Deletion is deferred in case one of them is still handling an event.
    for (QAction* action : menu.actions())
        if (action->menu()) action->menu()->deleteLater();
    menu.clear();
    add_items(menu, items, run);
}

void fill_menu_bar(QMenuBar& bar, const forms::MenuItems& items, const std::function<void(std::function<void()>)>& run)
{
    for (QAction* action : bar.actions())
        if (action->menu()) action->menu()->deleteLater();
    bar.clear();
    add_items(bar, items, run);
}

}  // namespace gui

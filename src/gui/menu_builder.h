#pragma once

#include <functional>

class QMenu;
class QMenuBar;

namespace forms {
class MenuItems;
}

namespace gui {

// Fills a menu (or a menu bar) with the visible items of a model menu: a caption "-" is
// a separator, items with items of their own open a submenu. Choosing an item runs
// run(item.click()); the shortcut is shown beside the caption, while the key itself
// reaches the item through the form's key routing.
void fill_menu(QMenu& menu, const forms::MenuItems& items, const std::function<void(std::function<void()>)>& run);
void fill_menu_bar(QMenuBar& bar, const forms::MenuItems& items, const std::function<void(std::function<void()>)>& run);

}  // namespace gui

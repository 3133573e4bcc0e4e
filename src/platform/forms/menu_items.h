#pragma once

#include <memory>
#include <string>
#include <vector>

namespace forms {

class Form;
class MenuItem;

// Holds menu items in order: a main menu, a popup menu or an item with a submenu.
// Items are either members of the window (they register themselves) or made at run
// time with add_item (then the holder owns them).
class MenuItems {
public:
    virtual ~MenuItems();
    MenuItems(const MenuItems&) = delete;
    MenuItems& operator=(const MenuItems&) = delete;

    const std::vector<MenuItem*>& items() const { return m_items; }
    int item_count() const { return static_cast<int>(m_items.size()); }
    MenuItem& item(int index) const;   // std::out_of_range outside
    MenuItem& add_item(std::string name, std::string caption = {});
    void remove_item(MenuItem& item);   // frees it when this holder made it
    // Searches the whole tree below.
    MenuItem* find_item(const std::string& name) const;
    virtual Form& menu_form() const = 0;
    virtual MenuItem* as_item() { return nullptr; }

protected:
    MenuItems() = default;
    void free_owned();

private:
    friend class MenuItem;
    std::vector<MenuItem*> m_items;
    std::vector<std::unique_ptr<MenuItem>> m_owned;
};

}  // namespace forms

// Menus: the holders of items, the items, the main menu and popup menus.
#include "platform/forms/form.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/popup_menu.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

// Finds nothing left when the derived destructor has already called free_owned().
MenuItems::~MenuItems() { free_owned(); }

void MenuItems::free_owned()
{
    // Items made here unregister themselves as they go.
    while (!m_owned.empty()) m_owned.pop_back();
}

MenuItem& MenuItems::item(int index) const
{
    if (index < 0 || index >= item_count())
        throw std::out_of_range("Menu index out of range (" + std::to_string(index) + ")");
    return *m_items[static_cast<std::size_t>(index)];
}

MenuItem& MenuItems::add_item(std::string name, std::string caption)
{
    // The constructor puts the item in m_items; m_owned adds the ownership. The returned reference
    // survives growth of either vector, as the item is on the heap.
    auto item = std::make_unique<MenuItem>(*this, std::move(name));
    if (!caption.empty()) item->set_caption(std::move(caption));
    MenuItem& ref = *item;
    m_owned.push_back(std::move(item));
    return ref;
}

void MenuItems::remove_item(MenuItem& item)
{
    auto owned = std::find_if(m_owned.begin(), m_owned.end(), [&](const auto& p) { return p.get() == &item; });
    // Erasing an owned item destroys it, and its destructor takes it out of m_items. A member item
    // is just taken off the list and lives on.
    if (owned != m_owned.end()) m_owned.erase(owned);
    else std::erase(m_items, &item);
}

MenuItem* MenuItems::find_item(const std::string& name) const
{
    // Goes depth first, so among equal names an item comes before those in its own submenu, and
    // those before its later siblings.
    for (MenuItem* item : m_items) {
        if (item->name() == name) return item;
        if (MenuItem* inner = item->find_item(name)) return inner;
    }
    return nullptr;
}

MenuItem::MenuItem(MenuItems& parent, std::string name) : Component(parent.menu_form(), std::move(name)), m_parent(&parent)
{
    // The holder must outlive the item, whose destructor writes to this list again.
    parent.m_items.push_back(this);
}

MenuItem::~MenuItem()
{
    // The submenu goes first, while this item is still whole for its children to unregister from.
    free_owned();
    std::erase(m_parent->m_items, this);
}

void MenuItem::set_caption(std::string caption)
{
    if (m_caption == caption) return;
    m_caption = std::move(caption);
    changed(Property::Caption);
}

void MenuItem::set_shortcut(Shortcut sc)
{
    // Unlike the other setters here, this announces an equal value too.
    m_shortcut = sc;
    changed(Property::Shortcut);
}

void MenuItem::set_shortcut(std::string_view text) { set_shortcut(Shortcut::parse(text)); }

void MenuItem::set_visible(bool on)
{
    if (m_visible == on) return;
    m_visible = on;
    changed(Property::Visible);
}

void MenuItem::set_enabled(bool on)
{
    if (m_enabled == on) return;
    m_enabled = on;
    changed(Property::Enabled);
}

void MenuItem::set_checked(bool on)
{
    if (m_checked == on) return;
    m_checked = on;
    changed(Property::Checked);
}

bool MenuItem::is_reachable() const
{
    // The walk ends at the main or popup menu, whose as_item() is null, so a menu's own shown
    // state plays no part.
    for (const MenuItem* item = this; item; item = item->m_parent->as_item())
        if (!item->m_visible || !item->m_enabled) return false;
    return true;
}

void MenuItem::click()
{
    owner().run_guarded([this] {
        // Looks at this item's own flag; a disabled parent doesn't stop the click.
        if (m_enabled && on_click) on_click();
    });
}

MainMenu::MainMenu(Form& owner, std::string name) : Component(owner, std::move(name)) {}

MainMenu::~MainMenu()
{
    free_owned();
    // Detached so that the form doesn't keep a pointer to a destroyed menu.
    if (owner().menu() == this) owner().set_menu(nullptr);
}

void MainMenu::set_shown(bool on)
{
    m_shown = on;
    changed(Property::Visible);
}

PopupMenu::PopupMenu(Form& owner, std::string name) : Component(owner, std::move(name)) {}

PopupMenu::~PopupMenu() { free_owned(); }

void PopupMenu::set_auto_popup(bool on)
{
    m_auto_popup = on;
    changed(Property::Popup);
}

void PopupMenu::popup(int x, int y)
{
    owner().run_guarded([&] {
        // Runs before the menu counts as open, so the handler can still change the items;
        // popped_up() and popup_count() have their old values during it.
        if (on_popup) on_popup();
        m_popped_up = true;
        m_popup_point = {x, y};
        ++m_popup_count;
        changed(Property::Popup);
    });
}

void PopupMenu::close_popup()
{
    if (!m_popped_up) return;
    m_popped_up = false;
    changed(Property::Popup);
}

}  // namespace forms

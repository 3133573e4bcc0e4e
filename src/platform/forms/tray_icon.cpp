/*
 * Keeps a tray icon's state and reports changes as properties, and turns the user's mouse actions
 * into handler calls. The handlers run inside the owner's run_guarded.
 */
#include "platform/forms/tray_icon.h"

#include "platform/forms/form.h"
#include "platform/forms/popup_menu.h"

namespace forms {

TrayIcon::TrayIcon(Form& owner, std::string name) : Component(owner, std::move(name)) {}

void TrayIcon::set_visible(bool on)
{
    if (m_visible == on) return;
    m_visible = on;
    changed(Property::Visible);
}

void TrayIcon::set_hint(std::string hint)
{
    m_hint = std::move(hint);
    changed(Property::Hint);
}

void TrayIcon::set_icon(std::string name)
{
    m_icon = std::move(name);
    changed(Property::Icon);
}

void TrayIcon::set_popup_menu(PopupMenu* menu)
{
    // The pointer is kept without ownership and used on later right presses, so clear it with null
    // before the menu is destroyed.
    m_popup_menu = menu;
    changed(Property::PopupMenu);
}

void TrayIcon::show_balloon(std::string title, std::string text, int timeout, BalloonIcon icon)
{
    m_balloon = Balloon{std::move(title), std::move(text), timeout, icon};
    // The history gets its own copy, so hiding or clicking the balloon leaves the entry there.
    m_balloons.push_back(*m_balloon);
    changed(Property::Balloon);
}

void TrayIcon::hide_balloon()
{
    if (!m_balloon) return;
    m_balloon.reset();
    changed(Property::Balloon);
}

void TrayIcon::user_click()
{
    owner().run_guarded([this] {
        if (on_click) on_click();
    });
}

void TrayIcon::user_dbl_click()
{
    owner().run_guarded([this] {
        if (on_dbl_click) on_dbl_click();
    });
}

void TrayIcon::mouse_down(MouseButton button, int x, int y)
{
    owner().run_guarded([&] {
        MouseEvent e{button, {}, x, y};
        if (on_mouse_down) on_mouse_down(e);
        // Comes after on_mouse_down, so a handler can still change the menu or its auto_popup for
        // this very press.
        if (button == MouseButton::Right && m_popup_menu && m_popup_menu->auto_popup()) m_popup_menu->popup(x, y);
    });
}

void TrayIcon::balloon_click()
{
    owner().run_guarded([this] {
        // Cleared before the handler runs, so a new balloon shown from on_balloon_click survives.
        m_balloon.reset();
        changed(Property::Balloon);
        if (on_balloon_click) on_balloon_click();
    });
}

}  // namespace forms

#pragma once

#include "platform/forms/component.h"
#include "platform/forms/keys.h"

#include <functional>
#include <optional>

namespace forms {

class PopupMenu;

enum class BalloonIcon { None, Info, Warning, Error };

struct Balloon {
    std::string title;
    std::string text;
    int timeout = 0;   // as the caller gave it
    BalloonIcon icon = BalloonIcon::None;
    bool operator==(const Balloon&) const = default;
};

// An icon in the desktop's notification area.
class TrayIcon final : public Component {
public:
    TrayIcon(Form& owner, std::string name);
    ComponentKind kind() const override { return ComponentKind::TrayIcon; }

    bool visible() const { return m_visible; }
    void set_visible(bool on);
    const std::string& hint() const { return m_hint; }
    void set_hint(std::string hint);
    const std::string& icon() const { return m_icon; }
    void set_icon(std::string name);
    PopupMenu* popup_menu() const { return m_popup_menu; }
    void set_popup_menu(PopupMenu* menu);

    void show_balloon(std::string title, std::string text, int timeout, BalloonIcon icon);
    void hide_balloon();
    // The balloon on show now, and every balloon shown so far.
    const std::optional<Balloon>& balloon() const { return m_balloon; }
    const std::vector<Balloon>& balloons() const { return m_balloons; }

    // The user's mouse on the icon; a right button opens the popup menu when it pops up
    // on its own.
    void user_click();
    void user_dbl_click();
    void mouse_down(MouseButton button, int x = 0, int y = 0);
    void balloon_click();

    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    std::function<void(MouseEvent&)> on_mouse_down;
    std::function<void()> on_balloon_click;

private:
    bool m_visible = false;
    std::string m_hint;
    std::string m_icon;
    PopupMenu* m_popup_menu = nullptr;
    std::optional<Balloon> m_balloon;
    std::vector<Balloon> m_balloons;
};

}  // namespace forms

#pragma once

#include "platform/forms/component.h"
#include "platform/forms/geometry.h"
#include "platform/forms/menu_items.h"

#include <functional>

namespace forms {

// A context menu. Its shortcuts act while the focus is on a control that names it (or
// inside a container or form that names it); a right click opens it when auto_popup.
class PopupMenu final : public Component, public MenuItems {
public:
    PopupMenu(Form& owner, std::string name);
    ~PopupMenu() override;
    ComponentKind kind() const override { return ComponentKind::PopupMenu; }
    Form& menu_form() const override { return owner(); }

    bool auto_popup() const { return m_auto_popup; }
    void set_auto_popup(bool on);
    // Opens at a screen point: on_popup, then the front end shows the items.
    void popup(int x = 0, int y = 0);
    void close_popup();
    bool popped_up() const { return m_popped_up; }
    Point popup_point() const { return m_popup_point; }
    int popup_count() const { return m_popup_count; }

    std::function<void()> on_popup;

private:
    bool m_auto_popup = true;
    bool m_popped_up = false;
    Point m_popup_point;
    int m_popup_count = 0;
};

}  // namespace forms

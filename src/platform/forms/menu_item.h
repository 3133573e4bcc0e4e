#pragma once

#include "platform/forms/component.h"
#include "platform/forms/keys.h"
#include "platform/forms/menu_items.h"

#include <functional>

namespace forms {

class MenuItem final : public Component, public MenuItems {
public:
    MenuItem(MenuItems& parent, std::string name);
    ~MenuItem() override;
    ComponentKind kind() const override { return ComponentKind::MenuItem; }
    Form& menu_form() const override { return owner(); }
    MenuItem* as_item() override { return this; }

    MenuItems& parent() const { return *m_parent; }
    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    const Shortcut& shortcut() const { return m_shortcut; }
    void set_shortcut(Shortcut sc);
    void set_shortcut(std::string_view text);   // "Ctrl+F2"
    bool visible() const { return m_visible; }
    void set_visible(bool on);
    bool enabled() const { return m_enabled; }
    void set_enabled(bool on);
    bool checked() const { return m_checked; }
    void set_checked(bool on);
    // Visible and enabled, and so is every item above it.
    bool is_reachable() const;

    // The platform's Click: on_click when the item is enabled (visible or not).
    // Under the owner's guard when it is the outermost dispatch.
    void click();

    std::function<void()> on_click;

private:
    MenuItems* m_parent;
    std::string m_caption;
    Shortcut m_shortcut;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_checked = false;
};

}  // namespace forms

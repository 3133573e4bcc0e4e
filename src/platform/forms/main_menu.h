#pragma once

#include "platform/forms/component.h"
#include "platform/forms/menu_items.h"

namespace forms {

// A form's menu bar (or a table of commands that is never shown); its shortcuts act
// while the form has the keyboard.
class MainMenu final : public Component, public MenuItems {
public:
    MainMenu(Form& owner, std::string name);
    ~MainMenu() override;
    ComponentKind kind() const override { return ComponentKind::MainMenu; }
    Form& menu_form() const override { return owner(); }

    // Shown as the form's menu bar; a hidden one keeps its shortcuts.
    bool shown() const { return m_shown; }
    void set_shown(bool on);

private:
    bool m_shown = true;
};

}  // namespace forms

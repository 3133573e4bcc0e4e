#pragma once

#include "platform/forms/list_box.h"

namespace forms {

// A list box with a check mark per item.
class CheckListBox final : public ListBox {
public:
    CheckListBox(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::CheckListBox; }

    bool checked(int index) const;
    void set_checked(int index, bool on);   // no handlers
    // The user clicks an item's box: it toggles, then on_click_check.
    void toggle(int index);

    std::function<void()> on_click_check;

protected:
    void key_press_event(KeyPressEvent& e) override;   // Space toggles the current item
    void items_changed() override;

private:
    std::vector<bool> m_checked;
};

}  // namespace forms

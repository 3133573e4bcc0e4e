#pragma once

#include "platform/forms/edit.h"
#include "platform/forms/string_list.h"

namespace forms {

enum class ComboStyle { DropDown, DropDownList };

// A drop-down list; DropDown also takes typed text, DropDownList only its items.
class ComboBox final : public Edit {
public:
    ComboBox(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::ComboBox; }

    StringList& items() { return m_items; }
    const StringList& items() const { return m_items; }
    int item_index() const { return m_item_index; }
    // The item that a text names: itself, else the first that differs from it only in the
    // forms of yeh, kaf and the digits; -1 for none. The box's own text when none is given.
    int item_named(const std::string& name) const;
    int item_named() const { return item_named(m_text); }
    // Selects an item (and its text) without running handlers, as the platform does.
    void set_item_index(int index);
    void set_text(std::string text, AllowCallback allow = AllowCallback::No) override;
    ComboStyle style() const { return m_style; }
    void set_style(ComboStyle style);
    // A list-only box takes its items, never typed text.
    bool takes_typed_text() const override { return m_style == ComboStyle::DropDown && Edit::takes_typed_text(); }
    // Typing at the end of a DropDown box's text completes it from the first item that
    // starts with what was typed, the completed rest selected so the next key replaces it.
    bool auto_complete() const { return m_auto_complete; }
    void set_auto_complete(bool on) { m_auto_complete = on; }
    int drop_down_count() const { return m_drop_down_count; }
    void set_drop_down_count(int n) { m_drop_down_count = n; }

    // The user opens and closes the list, or picks an item from it: on_click, then
    // on_select (or on_change when there is no on_select).
    void drop_down();
    void close_up();
    bool dropped_down() const { return m_dropped_down; }
    void choose(int index);

    std::function<void()> on_select;
    std::function<void()> on_drop_down;
    std::function<void()> on_close_up;

protected:
    bool wants_key(Key key, Shift shift) const override;
    void key_down_event(KeyEvent& e) override;
    void key_press_event(KeyPressEvent& e) override;

private:
    void items_changed();
    void complete_from_items();
    StringList m_items;
    int m_item_index = -1;
    ComboStyle m_style = ComboStyle::DropDown;
    int m_drop_down_count = 8;
    bool m_dropped_down = false;
    bool m_auto_complete = false;
};

}  // namespace forms

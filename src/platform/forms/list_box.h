#pragma once

#include "platform/forms/control.h"
#include "platform/forms/string_list.h"

namespace forms {

class ListBox : public Control {
public:
    ListBox(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::ListBox; }

    StringList& items() { return m_items; }
    const StringList& items() const { return m_items; }
    int item_index() const { return m_item_index; }
    void set_item_index(int index);   // -1 for none; no handlers
    // The user clicks an item: it becomes current, then on_click.
    void choose(int index);

protected:
    bool wants_key(Key key, Shift shift) const override;
    void key_down_event(KeyEvent& e) override;   // Up/Down/Home/End move, then on_click
    virtual void items_changed();

private:
    StringList m_items;
    int m_item_index = -1;
};

}  // namespace forms

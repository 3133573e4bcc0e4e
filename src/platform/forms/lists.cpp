// List boxes and check list boxes.
#include "platform/forms/check_list_box.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

// The list's callback goes through the virtual items_changed, so a CheckListBox gets to adjust its
// flags too.
ListBox::ListBox(Container& parent, std::string name)
    : Control(parent, std::move(name)), m_items([this] { items_changed(); })
{
}

void ListBox::items_changed()
{
    // Only an index past the new end is dropped: index 4 with 4 items left becomes -1.
    if (m_item_index >= m_items.count()) m_item_index = -1;
    changed(Property::Items);
}

void ListBox::set_item_index(int index)
{
    if (index < -1 || index >= m_items.count()) index = -1;
    if (index == m_item_index) return;
    m_item_index = index;
    changed(Property::ItemIndex);
}

void ListBox::choose(int index)
{
    if (index < 0 || index >= m_items.count() || !is_showing() || !enabled()) return;
    owner().run_guarded([&] {
        // Focus moves first, so a failing exit handler of the old control leaves the index
        // unchanged. on_click runs even if the item was already current.
        if (can_focus() && !focused()) owner().set_focus(*this);
        set_item_index(index);
        if (on_click) on_click();
    });
}

bool ListBox::wants_key(Key key, Shift) const
{
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

void ListBox::key_down_event(KeyEvent& e)
{
    if (m_items.empty()) return;
    const int last = m_items.count() - 1;
    int index = m_item_index;
    switch (e.key) {
    // With nothing selected (-1), Up gives max(0, -2) and Down min(last, 0), so both land on item
    // 0.
    case Key::Up: index = std::max(0, m_item_index - 1); break;
    case Key::Down: index = std::min(last, m_item_index + 1); break;
    case Key::Home: index = 0; break;
    case Key::End: index = last; break;
    case Key::PageUp: index = std::max(0, m_item_index - 10); break;
    case Key::PageDown: index = std::min(last, m_item_index + 10); break;
    default: return;
    }
    // A key that cannot move the index, such as Down on the last item, raises no on_click.
    if (index == m_item_index) return;
    set_item_index(index);
    if (on_click) on_click();
}

CheckListBox::CheckListBox(Container& parent, std::string name) : ListBox(parent, std::move(name)) {}

void CheckListBox::items_changed()
{
    // The flags are resized before the base class announces the change, so observers calling
    // checked() find one for every item. Added entries start unchecked.
    m_checked.resize(static_cast<std::size_t>(items().count()), false);
    ListBox::items_changed();
}

bool CheckListBox::checked(int index) const
{
    if (index < 0 || index >= items().count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return m_checked[static_cast<std::size_t>(index)];
}

void CheckListBox::set_checked(int index, bool on)
{
    // checked() also does the range check, so a bad index throws before the write below.
    if (checked(index) == on) return;
    m_checked[static_cast<std::size_t>(index)] = on;
    changed(Property::Checked);
}

void CheckListBox::toggle(int index)
{
    if (index < 0 || index >= items().count() || !is_showing() || !enabled()) return;
    owner().run_guarded([&] {
        set_checked(index, !checked(index));
        if (on_click_check) on_click_check();
    });
}

void CheckListBox::key_press_event(KeyPressEvent& e)
{
    // Going through toggle gives the keyboard the same showing and enabled checks, and
    // on_click_check runs.
    if (e.ch == " " && item_index() >= 0) toggle(item_index());
}

}  // namespace forms

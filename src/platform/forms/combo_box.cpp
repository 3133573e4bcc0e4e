/*
 * Keeps a combo box's text and its item index in step, whichever of the two changes. Setting the
 * text looks up the matching item, setting the index copies the item's text, and a user's pick
 * goes through choose, which also runs the handlers. Keys take separate paths by style: an
 * editable box passes typing to Edit and then completes it from the list, while a list-only box
 * jumps between items.
 */
#include "platform/forms/combo_box.h"

#include "platform/forms/form.h"
#include "platform/forms/utf8.h"
#include "platform/text/letters.h"

#include <algorithm>
#include <cctype>

namespace forms {

namespace {

// What a typed text and an item are compared as when the list is searched.
std::string list_key(std::string_view s)
{
    std::string key = text::folded_letters(s);
    // The cast matters because tolower is undefined for negative values, which the bytes of
    // non-Latin UTF-8 letters can be where char is signed.
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

ComboBox::ComboBox(Container& parent, std::string name)
    : Edit(parent, std::move(name)), m_items([this] { items_changed(); })
{
    set_auto_select(true);
}

void ComboBox::items_changed()
{
    // Only an index past the new end is dropped; the shown text stays as it was.
    if (m_item_index >= m_items.count()) m_item_index = -1;
    changed(Property::Items);
}

void ComboBox::set_item_index(int index)
{
    // Any index out of range means no item, which also empties the text.
    if (index < -1 || index >= m_items.count()) index = -1;
    m_item_index = index;
    // Written directly, since set_text would search by name: with equal items at 0 and 3, index 3
    // would turn into 0.
    m_text = index >= 0 ? m_items[index] : std::string();
    m_sel_start = 0;
    m_sel_length = 0;
    changed(Property::ItemIndex);
    changed(Property::Text);
}

int ComboBox::item_named(const std::string& name) const
{
    // The exact search goes first, so an item written just like the name wins over an earlier one
    // that matches only loosely.
    if (const int exact = m_items.index_of(name); exact >= 0) return exact;
    const text::TypedText typed(name);
    for (int i = 0; i < m_items.count(); ++i)
        if (typed.is(m_items[i])) return i;
    return -1;
}

void ComboBox::set_text(std::string text, AllowCallback allow)
{
    int index = item_named(text);
    // A list-only box shows nothing but its items, as they are written.
    if (m_style == ComboStyle::DropDownList) text = index < 0 ? std::string() : m_items[index];
    Edit::set_text(std::move(text), allow);
    if (m_item_index != index) {
        m_item_index = index;
        changed(Property::ItemIndex);
    }
}

void ComboBox::set_style(ComboStyle style)
{
    m_style = style;
    changed(Property::Style);
}

void ComboBox::drop_down()
{
    // Opening an open list does nothing, so on_drop_down runs once for each opening.
    if (m_dropped_down) return;
    m_dropped_down = true;
    changed(Property::DroppedDown);
    fire(on_drop_down);
}

void ComboBox::close_up()
{
    if (!m_dropped_down) return;
    m_dropped_down = false;
    changed(Property::DroppedDown);
    fire(on_close_up);
}

// The path of a user's pick. The list is closed here without close_up, so on_close_up does not
// run; on_change runs only where no on_select is set.
void ComboBox::choose(int index)
{
    if (index < 0 || index >= m_items.count()) return;
    owner().run_guarded([&] {
        if (m_dropped_down) {
            m_dropped_down = false;
            changed(Property::DroppedDown);
        }
        set_item_index(index);
        set_modified(true);
        if (on_click) on_click();
        if (on_select) on_select();
        else if (on_change) on_change();
    });
}

void ComboBox::complete_from_items()
{
    if (m_text.empty()) return;
    // Latin letters match in either case, as the platform's list search does, and the
    // Persian and Arabic forms of a letter or digit as one.
    const std::string wanted = list_key(m_text);
    for (int i = 0; i < m_items.count(); ++i) {
        const std::string& item = m_items[i];
        const std::string key = list_key(item);
        // The item must be longer than the typed text, or there would be nothing to add.
        if (key.size() <= wanted.size() || !key.starts_with(wanted)) continue;
        // Measured before the text is replaced. If "te" finds "Tehran", the text becomes "Tehran"
        // with the four characters from position 2 selected, so further typing can replace the
        // added part.
        const int typed = length();
        m_text = item;
        changed(Property::Text);
        set_selection(typed, length() - typed);
        fire_change(AllowCallback::Yes);
        return;
    }
}

bool ComboBox::wants_key(Key key, Shift shift) const
{
    if (key == Key::Up || key == Key::Down) return true;
    // Enter and Escape are claimed only while the list is down, when they close it.
    if ((key == Key::Enter || key == Key::Escape) && m_dropped_down) return true;
    return Edit::wants_key(key, shift);
}

void ComboBox::key_down_event(KeyEvent& e)
{
    // Must come before the arrow branch, which would take Alt+Down as a move to the next item.
    if (e.key == Key::Down && e.shift.alt) {
        drop_down();
        return;
    }
    if ((e.key == Key::Enter || e.key == Key::Escape) && m_dropped_down) {
        close_up();
        e.clear();
        return;
    }
    if (e.key == Key::Up || e.key == Key::Down || e.key == Key::Home || e.key == Key::End) {
        if (m_items.empty()) return;
        // In an editable box Home and End belong to the text; in a list-only box they pick the
        // first and last item.
        if (m_style == ComboStyle::DropDown && (e.key == Key::Home || e.key == Key::End)) {
            Edit::key_down_event(e);
            return;
        }
        // With no item chosen the index is -1, and both Up and Down then give 0, the first item.
        int index = e.key == Key::Home ? 0
                  : e.key == Key::End  ? m_items.count() - 1
                  : e.key == Key::Up   ? std::max(0, m_item_index - 1)
                                       : std::min(m_items.count() - 1, m_item_index + 1);
        if (index != m_item_index) choose(index);
        return;
    }
    if (m_style == ComboStyle::DropDown) Edit::key_down_event(e);
}

void ComboBox::key_press_event(KeyPressEvent& e)
{
    if (m_style == ComboStyle::DropDown) {
        if (read_only()) return;
        const bool printable = !e.ch.empty() && !is_control_char(e.ch);
        Edit::key_press_event(e);
        // Completes only after a printable character with the caret at the end and nothing
        // selected, so Backspace does not bring back the part just deleted.
        if (m_auto_complete && printable && m_sel_length == 0 && m_sel_start == length()) complete_from_items();
        int index = item_named();
        if (index != m_item_index) {
            m_item_index = index;
            changed(Property::ItemIndex);
        }
        return;
    }
    // A list-only box jumps to the next item that starts with the typed character.
    if (e.ch.empty() || is_control_char(e.ch)) return;
    const std::string wanted = list_key(e.ch);
    const int n = m_items.count();
    for (int i = 1; i <= n; ++i) {
        // Starts after the current item and wraps round: with 5 items and index 3 the order is 4,
        // 0, 1, 2, 3. Repeating a letter thus walks through its items, and index -1 starts at 0.
        // An empty list never reaches the division.
        int index = (m_item_index + i + n) % n;
        if (list_key(utf8::mid(m_items[index], 0, 1)) == wanted) {
            if (index != m_item_index) choose(index);
            return;
        }
    }
}

}  // namespace forms

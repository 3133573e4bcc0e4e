/*
 * Implements a text box whose text and selection change together. Typed characters and deletions
 * go through replace_selection, which splices whole UTF-8 characters, marks the box modified and
 * runs the change handler. set_text replaces everything instead, puts the caret at the start and
 * leaves the modified flag alone. The public selection setters meet in set_selection, which clamps
 * to the current length.
 */
#include "platform/forms/edit.h"

#include "platform/forms/utf8.h"

#include <algorithm>

namespace forms {

Edit::Edit(Container& parent, std::string name) : Control(parent, std::move(name)) {}

void Edit::set_text(std::string text, AllowCallback allow)
{
    if (m_text == text) return;
    m_text = std::move(text);
    m_sel_start = 0;
    m_sel_length = 0;
    changed(Property::Text);
    fire_change(allow);
}

void Edit::set_max_length(int n)
{
    m_max_length = std::max(0, n);
    changed(Property::MaxLength);
}

void Edit::set_password_char(std::string ch)
{
    m_password_char = std::move(ch);
    changed(Property::PasswordChar);
}

void Edit::set_read_only(bool on)
{
    if (m_read_only == on) return;
    m_read_only = on;
    changed(Property::ReadOnly);
}

void Edit::set_alignment(Alignment a)
{
    m_alignment = a;
    changed(Property::Alignment);
}

int Edit::length() const { return utf8::length(text()); }

void Edit::set_selection(int start, int length)
{
    int n = this->length();
    start = std::clamp(start, 0, n);
    // start is clamped first, so n - start cannot be negative. In a text of 5 characters a request
    // for (3, 10) becomes (3, 2).
    length = std::clamp(length, 0, n - start);
    if (start == m_sel_start && length == m_sel_length) return;
    m_sel_start = start;
    m_sel_length = length;
    changed(Property::Selection);
}

void Edit::set_sel_start(int pos) { set_selection(pos, 0); }
void Edit::set_sel_length(int length) { set_selection(m_sel_start, length); }
void Edit::select_all() { set_selection(0, length()); }

std::string Edit::sel_text() const { return utf8::mid(text(), m_sel_start, m_sel_length); }

std::string Edit::display_text() const
{
    if (m_password_char.empty()) return text();
    std::string out;
    for (int i = 0, n = length(); i < n; ++i) out += m_password_char;
    return out;
}

void Edit::replace_selection(const std::string& s)
{
    auto chars = utf8::split(m_text);
    // Clamped again because set_selection measures the virtual length(), which a derived class may
    // override, while the splice here works on m_text.
    std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(m_sel_start), chars.size());
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(m_sel_length), chars.size() - start);
    auto inserted = utf8::split(s);
    chars.erase(chars.begin() + static_cast<long>(start), chars.begin() + static_cast<long>(start + count));
    chars.insert(chars.begin() + static_cast<long>(start), inserted.begin(), inserted.end());
    m_text = utf8::join(chars);
    m_sel_start = static_cast<int>(start + inserted.size());
    m_sel_length = 0;
    m_modified = true;
    changed(Property::Text);
    changed(Property::Selection);
    fire_change(AllowCallback::Yes);
}

bool Edit::wants_key(Key key, Shift) const
{
    // Form::key_down asks this before dialog_key, so arrow keys stay in the box instead of moving
    // the focus.
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

void Edit::key_down_event(KeyEvent& e)
{
    // Ctrl+A selects the whole text; a window's own Ctrl+A command has run before this.
    if (e.key == Key::A && e.shift == Shift{false, true, false}) {
        select_all();
        e.clear();
        return;
    }
    switch (e.key) {
    case Key::Delete:
        if (m_read_only) return;
        if (m_sel_length == 0) {
            if (m_sel_start >= length()) return;
            // With nothing selected, the character after the caret becomes the selection, so one
            // path does both kinds of delete. Backspace does the same with the character before
            // it.
            m_sel_length = 1;
        }
        replace_selection({});
        break;
    case Key::Left: set_sel_start(m_sel_start - 1); break;
    // A selection collapses to its right end, otherwise the caret moves one on: start 2 goes to 5
    // with length 3, and to 3 with length 0.
    case Key::Right: set_sel_start(m_sel_start + m_sel_length + (m_sel_length ? 0 : 1)); break;
    case Key::Home: set_sel_start(0); break;
    case Key::End: set_sel_start(length()); break;
    default: break;
    }
}

void Edit::key_press_event(KeyPressEvent& e)
{
    if (e.ch == "\b") {
        if (m_read_only) return;
        if (m_sel_length == 0) {
            if (m_sel_start == 0) return;
            m_sel_start -= 1;
            m_sel_length = 1;
        }
        replace_selection({});
        return;
    }
    if (is_control_char(e.ch) || m_read_only) return;
    // The selected characters are about to go, so they do not count: with a limit of 5, a full box
    // with 2 selected gives 5 - 2 + 1 = 4 and takes the character.
    if (m_max_length > 0 && length() - m_sel_length + utf8::length(e.ch) > m_max_length) return;
    replace_selection(e.ch);
}

void Edit::enter_event()
{
    if (m_auto_select) select_all();
}

}  // namespace forms

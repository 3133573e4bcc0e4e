/*
 * Keeps a multi-line text in two forms, the string m_text and the list m_lines, and carries each
 * change from one to the other. A change to the list arrives in lines_changed(), which rebuilds
 * the string; set_text() and key presses write the list from the string. While they do, m_syncing
 * is on, so that the list's callback doesn't answer with a second update.
 */
#include "platform/forms/memo.h"

namespace forms {

namespace {
std::string joined(const StringList& lines)
{
    std::string out;
    for (int i = 0; i < lines.count(); ++i) {
        // Breaks go between lines, with none after the last: "a" and "b" give "a\r\nb".
        if (i) out += "\r\n";
        out += lines[i];
    }
    return out;
}
}  // namespace

Memo::Memo(Container& parent, std::string name) : Edit(parent, std::move(name)), m_lines([this] { lines_changed(); })
{
    set_auto_select(false);
}

void Memo::lines_changed()
{
    if (m_syncing) return;
    m_text = joined(m_lines);
    changed(Property::Lines);
    changed(Property::Text);
    fire_change(AllowCallback::Yes);
}

std::string Memo::text() const { return m_text; }

void Memo::set_text(std::string text, AllowCallback allow)
{
    m_syncing = true;
    m_lines.set_text(text);
    m_syncing = false;
    // The text is rejoined from the list before it is compared and stored.
    std::string normal = joined(m_lines);
    // A trailing line break is kept as the text has it.
    if (text.size() >= 1 && text.back() == '\n') normal += "\r\n";
    if (normal == m_text) return;
    m_text = normal;
    m_sel_start = 0;
    m_sel_length = 0;
    changed(Property::Lines);
    changed(Property::Text);
    fire_change(allow);
}

void Memo::set_word_wrap(bool on)
{
    m_word_wrap = on;
    changed(Property::Lines);
}

bool Memo::wants_key(Key key, Shift shift) const
{
    return (key == Key::Enter && m_want_returns) || Edit::wants_key(key, shift);
}

void Memo::key_press_event(KeyPressEvent& e)
{
    const std::string before = m_text;
    if (e.ch == "\r") {
        if (!m_want_returns || read_only()) return;
        // The break counts as two characters, less the selection it replaces: at 9 of 10 with
        // nothing selected, 11 is too many and Enter is refused.
        if (max_length() > 0 && length() - m_sel_length + 2 > max_length()) return;
        m_syncing = true;
        replace_selection("\r\n");
    } else {
        m_syncing = true;
        Edit::key_press_event(e);
    }
    // Set again because code run during the edit may have called set_text(), which leaves the flag
    // off.
    m_syncing = true;
    if (m_text != before) m_lines.set_text(m_text);
    m_syncing = false;
    if (m_text != before) changed(Property::Lines);
}

}  // namespace forms

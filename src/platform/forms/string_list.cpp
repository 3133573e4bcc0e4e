/*
 * Edits a list of lines and calls the change callback after the new content is in place, so the
 * callback can read it. Indexed access goes through check, which throws before anything is
 * altered; set_text builds its lines first and hands them to assign, giving one notification for
 * the whole text.
 */
#include "platform/forms/string_list.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

void StringList::check(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& StringList::operator[](int index) const
{
    check(index);
    return m_items[static_cast<std::size_t>(index)];
}

int StringList::index_of(const std::string& s) const
{
    auto it = std::find(m_items.begin(), m_items.end(), s);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void StringList::add(std::string s)
{
    m_items.push_back(std::move(s));
    if (m_changed) m_changed();
}

void StringList::insert(int index, std::string s)
{
    // An index equal to count() is allowed and appends; beyond that, check is called just to
    // throw.
    if (index < 0 || index > count()) check(index);
    m_items.insert(m_items.begin() + index, std::move(s));
    if (m_changed) m_changed();
}

void StringList::set(int index, std::string s)
{
    check(index);
    m_items[static_cast<std::size_t>(index)] = std::move(s);
    if (m_changed) m_changed();
}

void StringList::remove(int index)
{
    check(index);
    m_items.erase(m_items.begin() + index);
    if (m_changed) m_changed();
}

void StringList::clear()
{
    // An already empty list stays silent, unlike assign, which notifies even when nothing differs.
    if (m_items.empty()) return;
    m_items.clear();
    if (m_changed) m_changed();
}

void StringList::assign(std::vector<std::string> items)
{
    m_items = std::move(items);
    if (m_changed) m_changed();
}

std::string StringList::text() const
{
    std::string out;
    for (const auto& s : m_items) out += s + "\r\n";
    return out;
}

void StringList::set_text(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string::npos ? text.size() : nl;
        // Drops the '\r' of a "\r\n" pair. In "a\r\nb" the '\n' is at 2, stop is 1 and "a" is
        // stored; the next line starts at 3.
        std::size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(start, stop - start));
        if (nl == std::string::npos) break;
        // After a final line break start equals the size and the loop ends, so "a\r\n" gives one
        // line and no empty second one.
        start = nl + 1;
    }
    assign(std::move(lines));
}

}  // namespace forms

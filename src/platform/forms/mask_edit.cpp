/*
 * Runs an edit box through a mask, keeping what was typed in one cell per mask position rather
 * than in m_text. text() and display_text() build their strings from the cells and the mask's
 * fixed characters, and set_text() spreads a string back over them. Keys either extend an entry
 * begun at the start of the box, which type_in_entry() lays out afresh with each key, or go singly
 * into the next free position. Other changes to the cells call end_entry() first or soon after, so
 * that a stale entry can't be laid over them. With an empty mask the work passes to Edit.
 */
#include "platform/forms/mask_edit.h"

#include "platform/forms/utf8.h"

namespace forms {

MaskEdit::MaskEdit(Container& parent, std::string name) : Edit(parent, std::move(name)) {}

void MaskEdit::set_edit_mask(const std::string& mask)
{
    // Windows set their mask again on every activation: the same mask keeps what was typed.
    if (mask == m_mask.source()) return;
    // The new mask comes first, since the cells are sized from it. The change is announced to
    // observers, but fire_change is not called.
    m_mask = EditMask(mask);
    end_entry();
    m_cells.assign(static_cast<std::size_t>(m_mask.size()), std::string());
    m_text.clear();
    m_sel_start = 0;
    m_sel_length = 0;
    changed(Property::EditMask);
    changed(Property::Text);
}

std::string MaskEdit::text() const
{
    if (m_mask.empty()) return Edit::text();
    std::string out;
    for (int i = 0; i < m_mask.size(); ++i) {
        const auto& p = m_mask.positions()[static_cast<std::size_t>(i)];
        if (p.slot == EditMask::Slot::Literal) {
            // A mask that doesn't save its fixed characters gives a shorter text: six characters
            // for the eight positions of "99/99/00".
            if (m_mask.save_literals()) out += p.literal;
        } else {
            const auto& cell = m_cells[static_cast<std::size_t>(i)];
            out += cell.empty() ? std::string(" ") : cell;
        }
    }
    return out;
}

std::string MaskEdit::display_text() const
{
    if (m_mask.empty()) return Edit::display_text();
    std::string out;
    for (int i = 0; i < m_mask.size(); ++i) {
        const auto& p = m_mask.positions()[static_cast<std::size_t>(i)];
        const auto& cell = m_cells[static_cast<std::size_t>(i)];
        // Unlike text(), this shows the fixed characters whether or not they are saved.
        out += p.slot == EditMask::Slot::Literal ? p.literal : cell.empty() ? m_mask.blank() : cell;
    }
    return out;
}

void MaskEdit::set_text(std::string text, AllowCallback allow)
{
    if (m_mask.empty()) {
        Edit::set_text(std::move(text), allow);
        return;
    }
    const std::string before = this->text();
    auto chars = utf8::split(text);
    std::vector<std::string> cells(m_cells.size());
    auto take = [&](int pos, const std::string& ch) {
        // A space or a refused character leaves its cell empty, but still uses up its place in the
        // text.
        if (ch != " " && m_mask.accepts(pos, ch)) cells[static_cast<std::size_t>(pos)] = ch;
    };
    if (static_cast<int>(chars.size()) == m_mask.size()) {
        // The text carries the fixed characters: position by position.
        for (int i = 0; i < m_mask.size(); ++i) take(i, chars[static_cast<std::size_t>(i)]);
    } else {
        std::size_t next = 0;
        for (int i = 0; i < m_mask.size() && next < chars.size(); ++i) {
            const auto& p = m_mask.positions()[static_cast<std::size_t>(i)];
            if (p.slot == EditMask::Slot::Literal) {
                // A fixed character may be present or left out: for "99/99/00", "050925" puts 0
                // and 5 in the first two cells, finds 0 instead of the slash, and keeps that 0 for
                // the next cell.
                if (chars[next] == p.literal) ++next;
                continue;
            }
            take(i, chars[next++]);
        }
    }
    m_cells = std::move(cells);
    m_sel_start = 0;
    m_sel_length = 0;
    end_entry();
    // The caret and the entry are reset even when the text comes out the same; only the notices
    // are skipped.
    if (this->text() == before) return;
    changed(Property::Text);
    fire_change(allow);
}

bool MaskEdit::is_blank() const
{
    for (int i = 0; i < m_mask.size(); ++i)
        if (m_mask.positions()[static_cast<std::size_t>(i)].slot != EditMask::Slot::Literal &&
            !m_cells[static_cast<std::size_t>(i)].empty())
            return false;
    return m_mask.empty() ? Edit::text().empty() : true;
}

bool MaskEdit::is_complete() const
{
    // An untouched box counts as complete, even where the mask has required positions.
    if (is_blank()) return true;
    for (int i = 0; i < m_mask.size(); ++i)
        if (m_mask.positions()[static_cast<std::size_t>(i)].required && m_cells[static_cast<std::size_t>(i)].empty())
            return false;
    return true;
}

int MaskEdit::length() const { return m_mask.empty() ? Edit::length() : m_mask.size(); }

int MaskEdit::next_free(int from) const
{
    // Returns from itself when it is already free, and -1 when only fixed characters or nothing
    // remain.
    for (int i = std::max(0, from); i < m_mask.size(); ++i)
        if (m_mask.positions()[static_cast<std::size_t>(i)].slot != EditMask::Slot::Literal) return i;
    return -1;
}

void MaskEdit::clear_range(int start, int length)
{
    for (int i = start; i < start + length && i < m_mask.size(); ++i)
        if (m_mask.positions()[static_cast<std::size_t>(i)].slot != EditMask::Slot::Literal)
            m_cells[static_cast<std::size_t>(i)].clear();
}

void MaskEdit::changed_by_user()
{
    // Callers set the cells and the caret beforehand, because fire_change may run a handler that
    // reads them or sets the text again.
    set_modified(true);
    changed(Property::Text);
    changed(Property::Selection);
    fire_change(AllowCallback::Yes);
}

void MaskEdit::key_down_event(KeyEvent& e)
{
    if (m_mask.empty() || e.key != Key::Delete) {
        Edit::key_down_event(e);
        return;
    }
    if (read_only()) return;
    end_entry();
    // With nothing selected, one position is cleared at the caret, and the caret stays there.
    clear_range(m_sel_start, std::max(1, m_sel_length));
    m_sel_length = 0;
    changed_by_user();
}

void MaskEdit::key_press_event(KeyPressEvent& e)
{
    if (m_mask.empty()) {
        Edit::key_press_event(e);
        return;
    }
    if (read_only()) return;
    if (e.ch == "\b") {
        end_entry();
        if (m_sel_length > 0) {
            clear_range(m_sel_start, m_sel_length);
        } else {
            // Steps left over fixed characters: in "12/34" with the caret at 3, position 2 is the
            // slash, so the 2 at position 1 is cleared and the caret lands there.
            int p = m_sel_start - 1;
            while (p >= 0 && !is_free(p)) --p;
            if (p < 0) return;
            m_cells[static_cast<std::size_t>(p)].clear();
            m_sel_start = p;
        }
        m_sel_length = 0;
        changed_by_user();
        return;
    }
    if (is_control_char(e.ch)) return;
    const std::string ch = latin_digit(e.ch).value_or(e.ch);

    int pos = m_sel_start;
    const bool replacing = m_sel_length > 0;
    // The caret must still be where the last key left it; a selection or a moved caret starts
    // afresh.
    const bool continues = !m_entry.empty() && !replacing && pos == m_entry_caret;
    if (!continues) end_entry();
    // Cleared before m_entry_base is copied below, so the selected characters don't come back when
    // the entry is laid out again.
    if (replacing) clear_range(m_sel_start, m_sel_length);
    m_sel_length = 0;
    // From the start a key is always the first of an entry, even where it equals a fixed
    // character there: the fixed year "05" must not swallow the 0 of month 09.
    const int first = next_free(0);
    if (continues || (first >= 0 && pos <= first)) {
        if (!continues) m_entry_base = m_cells;
        if (!type_in_entry(ch)) changed(Property::Text);   // a cleared selection shows even when the key is refused
        return;
    }
    // Typing the fixed character itself steps over it.
    if (!replacing && pos < m_mask.size()) {
        const auto& p = m_mask.positions()[static_cast<std::size_t>(pos)];
        if (p.slot == EditMask::Slot::Literal && p.literal == ch) {
            m_sel_start = pos + 1;
            changed(Property::Selection);
            return;
        }
    }
    // From a caret on a fixed character the key goes to the next free position: in "99/99/00" a 4
    // typed at 2 lands at 3 and the caret moves to 4.
    int target = next_free(pos);
    if (target < 0 || !m_mask.accepts(target, ch)) {
        changed(Property::Text);
        return;
    }
    m_cells[static_cast<std::size_t>(target)] = ch;
    int after = next_free(target + 1);
    m_sel_start = after < 0 ? m_mask.size() : after;
    changed_by_user();
}

bool MaskEdit::type_in_entry(const std::string& ch)
{
    // Works on copies, so a refused key leaves the entry and the cells as they were.
    auto entry = m_entry;
    entry.push_back(ch);
    const std::size_t n = entry.size();
    // The free positions, and the whole text's: the free ones and the fixed digits.
    std::vector<int> free, whole;
    // Fixed characters that aren't digits, such as a slash, are in neither list, so an entry is
    // counted without them.
    for (int i = 0; i < m_mask.size(); ++i) {
        if (is_free(i)) {
            free.push_back(i);
            whole.push_back(i);
        } else if (latin_digit(m_mask.positions()[static_cast<std::size_t>(i)].literal)) {
            whole.push_back(i);
        }
    }
    // Starts from the cells before the first key, because a longer entry can move earlier keys.
    // With the year 05 fixed in front, "0509" fills month 05 and day 09; a following 2 makes the
    // 05 the year, 09 the month and 2 the first day digit, and the old 9 must not stay behind it.
    auto cells = m_entry_base;
    auto put = [&](int position, const std::string& c) {
        if (!m_mask.accepts(position, c)) return false;
        cells[static_cast<std::size_t>(position)] = c;
        return true;
    };
    int last = -1;
    if (n <= free.size()) {
        for (std::size_t i = 0; i < n; ++i)
            if (!put(free[i], entry[i])) return false;
        last = free[n - 1];
    } else if (n <= whole.size()) {
        bool fits = true;
        for (std::size_t i = 0; i < n; ++i) {
            const int position = whole[i];
            if (is_free(position)) {
                if (!put(position, entry[i])) return false;
            } else if (m_mask.positions()[static_cast<std::size_t>(position)].literal != entry[i]) {
                fits = false;
            }
        }
        // Typed for other fixed digits (a date of another year): the box holds nothing
        // rather than a date nobody typed.
        if (!fits)
            for (int position : free) cells[static_cast<std::size_t>(position)].clear();
        last = whole[n - 1];
    } else {
        return false;
    }
    // Stored before changed_by_user(), so that a handler which sets the text can end this entry
    // without its state being written back.
    m_entry = std::move(entry);
    m_cells = std::move(cells);
    const int after = next_free(last + 1);
    m_sel_start = after < 0 ? m_mask.size() : after;
    m_entry_caret = m_sel_start;
    changed_by_user();
    return true;
}

void MaskEdit::end_entry()
{
    m_entry.clear();
    m_entry_base.clear();
    m_entry_caret = -1;
}

void MaskEdit::enter_event()
{
    // Coming back to the box begins a new entry, even with the caret where the last key left it.
    end_entry();
    Edit::enter_event();
}

bool MaskEdit::is_free(int position) const
{
    // The position must lie within the mask; callers check the range.
    return m_mask.positions()[static_cast<std::size_t>(position)].slot != EditMask::Slot::Literal;
}

}  // namespace forms

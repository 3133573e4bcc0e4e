/*
 * Steps the number in an associated edit box, reading it afresh from the box's text on each step
 * and storing no position of its own.
 */
#include "platform/forms/up_down.h"

#include "platform/forms/edit.h"
#include "platform/forms/form.h"

#include <algorithm>
#include <charconv>

namespace forms {

UpDown::UpDown(Container& parent, std::string name) : Control(parent, std::move(name)) {}

void UpDown::set_range(int min, int max)
{
    m_min = min;
    // A max below min is raised to it, which keeps the std::clamp in step valid.
    m_max = std::max(min, max);
}

int UpDown::position() const
{
    if (!m_associate) return m_min;
    const std::string text = m_associate->text();
    int n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number that fits int: "12a" or "1,000" stops early and gives min.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return m_min;
    return n;
}

void UpDown::step(Arrow arrow)
{
    if (!m_associate || !m_associate->enabled()) return;
    const int delta = arrow == Arrow::Up ? m_increment : -m_increment;
    // With max 100, 98 plus 5 lands on 100.
    const int next = std::clamp(position() + delta, m_min, m_max);
    m_associate->set_text(std::to_string(next));
    if (on_arrow) on_arrow(arrow);
}

void UpDown::user_press(Arrow arrow)
{
    if (!is_showing() || !enabled()) return;
    owner().run_guarded([&] { step(arrow); });
}

}  // namespace forms

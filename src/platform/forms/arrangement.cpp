/*
 * Builds the tree that describes a window's layout: the factories make a node of one kind and move
 * its child nodes in, and a leaf points to a control. The tree owns its nodes but not the
 * controls, which must outlive it.
 */
#include "platform/forms/arrangement.h"

#include <algorithm>

namespace forms {

Arrangement::Arrangement(Control& control) : m_kind(Kind::Control), m_control(&control) {}

Arrangement Arrangement::fill(Control& control)
{
    Arrangement a(control);
    a.m_fill = true;
    return a;
}

Arrangement Arrangement::column(std::vector<Arrangement> items)
{
    Arrangement a(Kind::Column);
    a.m_items = std::move(items);
    return a;
}

Arrangement Arrangement::row(std::vector<Arrangement> items)
{
    Arrangement a(Kind::Row);
    a.m_items = std::move(items);
    return a;
}

Arrangement Arrangement::fields(std::vector<Field> pairs, int per_row)
{
    Arrangement a(Kind::Fields);
    a.m_per_row = std::max(1, per_row);
    for (auto& pair : pairs) {
        // Caption and field are appended together, so the same index in both lists names one pair.
        a.m_captions.push_back(&pair.caption);
        a.m_items.push_back(std::move(pair.field));
    }
    return a;
}

Arrangement Arrangement::buttons(std::vector<Arrangement> items)
{
    Arrangement a(Kind::Buttons);
    a.m_items = std::move(items);
    return a;
}

Arrangement Arrangement::stretch() { return Arrangement(Kind::Stretch); }

std::vector<Control*> Arrangement::controls() const
{
    std::vector<Control*> out;
    collect(out);
    return out;
}

void Arrangement::collect(std::vector<Control*>& out) const
{
    // A node's own control comes first, then its captions, then its items depth first, so all
    // captions of a fields node precede its fields.
    if (m_control) out.push_back(m_control);
    for (Control* caption : m_captions)
        if (caption) out.push_back(caption);
    for (const auto& item : m_items) item.collect(out);
}

}  // namespace forms

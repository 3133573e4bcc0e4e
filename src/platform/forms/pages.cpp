// Page controls and their tab sheets.
#include "platform/forms/form.h"
#include "platform/forms/page_control.h"
#include "platform/forms/tab_sheet.h"

#include <algorithm>

namespace forms {

PageControl::PageControl(Container& parent, std::string name) : Control(parent, std::move(name))
{
    set_color(clBtnFace);
}

std::vector<TabSheet*> PageControl::pages() const
{
    std::vector<TabSheet*> out;
    // Keeps the order of the children, which is what page indexes count by.
    for (Control* c : children())
        if (auto sheet = dynamic_cast<TabSheet*>(c)) out.push_back(sheet);
    return out;
}

void PageControl::sheet_added(TabSheet& sheet)
{
    // The first sheet becomes active as it is constructed, with no notice and no on_show.
    if (!m_active_page) m_active_page = &sheet;
}

int PageControl::active_page_index() const { return m_active_page ? m_active_page->page_index() : -1; }

void PageControl::set_active_page(TabSheet* page)
{
    // A sheet of another page control is ignored; null is accepted and leaves no page active.
    if (page == m_active_page || (page && &page->page_control() != this)) return;
    TabSheet* old = m_active_page;
    // The form is told while the old page is still the active one. The new page is then set before
    // any notice, so on_hide and on_show both see it; on_changing and on_change belong to
    // choose_page().
    if (old) owner().control_going(*old);
    m_active_page = page;
    changed(Property::ActivePage);
    if (old) {
        old->changed(Property::Visible);
        fire(old->on_hide);
    }
    if (page) {
        page->changed(Property::Visible);
        fire(page->on_show);
    }
}

void PageControl::set_active_page_index(int index)
{
    auto all = pages();
    // An index out of range, such as -1, leaves no page active.
    set_active_page(index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr);
}

void PageControl::choose_page(TabSheet& page)
{
    if (&page == m_active_page || !page.tab_visible() || !is_showing() || !enabled()) return;
    owner().run_guarded([&] {
        // Starts true, so without an on_changing handler the change goes ahead.
        bool allow = true;
        if (on_changing) on_changing(allow);
        if (!allow) return;
        set_active_page(&page);
        if (on_change) on_change();
    });
}

bool PageControl::wants_key(Key key, Shift shift) const
{
    return key == Key::Left || key == Key::Right || (key == Key::Tab && shift.ctrl);
}

void PageControl::key_down_event(KeyEvent& e)
{
    bool next = (e.key == Key::Tab && e.shift.ctrl && !e.shift.shift) || e.key == Key::Left;
    bool prior = (e.key == Key::Tab && e.shift.ctrl && e.shift.shift) || e.key == Key::Right;
    if (!next && !prior) return;
    // Right to left: the next tab lies to the left.
    std::vector<TabSheet*> tabs;
    // Hidden tabs are skipped here, though page_index() counts them.
    for (TabSheet* p : pages())
        if (p->tab_visible()) tabs.push_back(p);
    if (tabs.empty()) return;
    auto it = std::find(tabs.begin(), tabs.end(), m_active_page);
    // When the active page isn't among the visible tabs, counting starts from the first of them.
    int pos = it == tabs.end() ? 0 : static_cast<int>(it - tabs.begin());
    int n = static_cast<int>(tabs.size());
    // Wraps at both ends. Adding n keeps the remainder from going negative: with 3 tabs, prior
    // from 0 gives -1, then 2.
    choose_page(*tabs[static_cast<std::size_t>(((pos + (next ? 1 : -1)) % n + n) % n)]);
    // The key is used up even when on_changing refuses the page.
    e.clear();
}

TabSheet::TabSheet(PageControl& pages, std::string name) : Control(pages, std::move(name)), m_pages(pages)
{
    set_tab_stop(false);
    set_color(clBtnFace);
    pages.sheet_added(*this);
}

void TabSheet::set_caption(std::string caption)
{
    if (m_caption == caption) return;
    m_caption = std::move(caption);
    changed(Property::Caption);
}

void TabSheet::set_tab_visible(bool on)
{
    if (m_tab_visible == on) return;
    m_tab_visible = on;
    changed(Property::TabVisible);
}

int TabSheet::page_index() const
{
    auto all = m_pages.pages();
    auto it = std::find(all.begin(), all.end(), this);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

}  // namespace forms

/*
 * Holds a control's common state and turns clicks and mouse events into calls of its hooks and
 * slots. A setter stores the value before it reports the property, so observers read the new
 * state. Visibility, enabling and text direction are worked out by walking the parent chain up to
 * the form. Handlers called from here run inside the owner form's run_guarded. The parent
 * container and the form must both outlive the control, since its destructor uses them.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/page_control.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/tab_sheet.h"

#include <algorithm>

namespace forms {

Control::Control(Container& parent, std::string name)
    : Component(parent.container_form(), std::move(name)), m_parent(&parent)
{
    parent.m_children.push_back(this);
    m_font = owner().font();
}

Control::~Control()
{
    std::erase(m_parent->m_children, this);
    owner().control_going(*this);
}

void Control::set_visible(bool visible)
{
    if (m_visible == visible) return;
    m_visible = visible;
    // The form hears of it after m_visible is false, so can_focus() already refuses this control,
    // and before the observers are told.
    if (!visible) owner().control_going(*this);
    changed(Property::Visible);
}

void Control::set_enabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (!enabled) owner().control_going(*this);
    changed(Property::Enabled);
}

bool Control::is_showing() const
{
    for (const Control* c = this; c; c = c->parent_control()) {
        if (!c->m_visible) return false;
        // A sheet's own visible flag is not enough: a control on a page that is not active counts
        // as hidden, however deep it sits.
        if (auto sheet = dynamic_cast<const TabSheet*>(c); sheet && sheet->page_control().active_page() != sheet)
            return false;
    }
    return true;
}

bool Control::can_focus() const
{
    if (!accepts_focus() || !owner().visible() || !is_showing()) return false;
    for (const Control* c = this; c; c = c->parent_control())
        if (!c->m_enabled) return false;
    return true;
}

bool Control::focused() const { return owner().active_control() == this; }

void Control::set_focus() { owner().set_focus(*this); }

void Control::set_color(Color color)
{
    if (m_color == color) return;
    m_color = color;
    changed(Property::Color);
}

void Control::set_font(const Font& font)
{
    if (m_font == font) return;
    m_font = font;
    changed(Property::Font);
}

void Control::set_font_color(Color color)
{
    if (m_font.color == color) return;
    m_font.color = color;
    changed(Property::Font);
}

void Control::set_hint(std::string hint)
{
    if (m_hint == hint) return;
    m_hint = std::move(hint);
    changed(Property::Hint);
}

BidiMode Control::bidi_mode() const
{
    // The nearest setting wins: a control without one inside a right-to-left panel reads right to
    // left even on a left-to-right form.
    for (const Control* c = this; c; c = c->parent_control())
        if (c->m_bidi_mode) return *c->m_bidi_mode;
    return owner().bidi_mode();
}

void Control::set_bidi_mode(BidiMode mode)
{
    m_bidi_mode = mode;
    changed(Property::BidiMode);
}

int Control::tab_order() const
{
    const auto& siblings = m_parent->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Control::set_tab_order(int order)
{
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The control is already out of the list, so the upper bound is the end position. With A, B,
    // C, D, moving A to 9 clamps to 3 and gives B, C, D, A.
    order = std::clamp(order, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + order, this);
    changed(Property::TabOrder);
}

void Control::set_tab_stop(bool tab_stop)
{
    if (m_tab_stop == tab_stop) return;
    m_tab_stop = tab_stop;
    changed(Property::TabStop);
}

// The four edge setters go through set_bounds, so an unchanged value stays silent and a changed
// one is reported once as Bounds.
void Control::set_left(int v) { set_bounds({v, m_bounds.top, m_bounds.width, m_bounds.height}); }
void Control::set_top(int v) { set_bounds({m_bounds.left, v, m_bounds.width, m_bounds.height}); }
void Control::set_width(int v) { set_bounds({m_bounds.left, m_bounds.top, v, m_bounds.height}); }
void Control::set_height(int v) { set_bounds({m_bounds.left, m_bounds.top, m_bounds.width, v}); }

void Control::set_bounds(Bounds b)
{
    if (m_bounds == b) return;
    m_bounds = b;
    changed(Property::Bounds);
}

void Control::set_popup_menu(PopupMenu* menu)
{
    m_popup_menu = menu;
    changed(Property::PopupMenu);
}

void Control::click()
{
    owner().run_guarded([this] { click_event(); });
}

void Control::user_click()
{
    // Tests the chain itself instead of calling can_focus(), so a kind that takes no focus, such
    // as a label, can still be clicked.
    if (!is_showing() || !owner().visible()) return;
    for (const Control* c = this; c; c = c->parent_control())
        if (!c->m_enabled) return;
    owner().run_guarded([this] {
        // The focus is requested before the click behaviour, and not again when the control
        // already has it.
        if (can_focus() && !focused()) owner().set_focus(*this);
        click_event();
    });
}

void Control::user_dbl_click()
{
    if (!is_showing() || !owner().visible()) return;
    user_click();
    fire(on_dbl_click);
}

void Control::user_dbl_click_after_click()
{
    if (!is_showing() || !owner().visible()) return;
    fire(on_dbl_click);
}

void Control::mouse_down(MouseButton button, Shift shift, int x, int y)
{
    if (!is_showing() || !m_enabled) return;
    owner().run_guarded([&] {
        if (button == MouseButton::Left && can_focus() && !focused()) owner().set_focus(*this);
        // The slot and the hook share one event object, so what on_mouse_down changes in it
        // reaches mouse_down_event.
        MouseEvent e{button, shift, x, y};
        if (on_mouse_down) on_mouse_down(e);
        mouse_down_event(e);
    });
}

void Control::mouse_up(MouseButton button, Shift shift, int x, int y)
{
    if (!is_showing() || !m_enabled) return;
    owner().run_guarded([&] {
        MouseEvent e{button, shift, x, y};
        if (on_mouse_up) on_mouse_up(e);
    });
}

void Control::mouse_move(Shift shift, int x, int y)
{
    owner().run_guarded([&] {
        // The button field reads Left for every move, so a handler cannot tell from it whether a
        // button is held.
        MouseEvent e{MouseButton::Left, shift, x, y};
        if (on_mouse_move) on_mouse_move(e);
    });
}

void Control::mouse_enter() { fire(on_mouse_enter); }
void Control::mouse_leave() { fire(on_mouse_leave); }

bool Control::wants_key(Key, Shift) const { return false; }

void Control::click_event()
{
    if (on_click) on_click();
}

void Control::mouse_down_event(MouseEvent& e)
{
    if (e.button != MouseButton::Right) return;
    // Without a menu of its own a control offers its container's, up to the form's.
    PopupMenu* menu = nullptr;
    for (const Control* c = this; c && !menu; c = c->parent_control()) menu = c->m_popup_menu;
    if (!menu) menu = owner().popup_menu();
    // The first menu found ends the search: if its auto_popup is off nothing opens, and menus
    // further out are not tried.
    if (menu && menu->auto_popup()) menu->popup(e.x, e.y);
}

void Control::fire_change(AllowCallback allow)
{
    if (allow == AllowCallback::Yes) fire(on_change);
}

void Control::fire(const std::function<void()>& slot)
{
    // An empty slot returns without entering the guard; calling an empty std::function would
    // throw.
    if (slot) owner().run_guarded([&] { slot(); });
}

}  // namespace forms

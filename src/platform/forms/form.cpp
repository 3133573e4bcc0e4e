/*
 * Runs a window: its lifecycle, focus, keyboard routing and modal state. Event handlers run inside
 * run_guarded, which counts nesting in m_dispatch_depth; the outermost level reports exceptions
 * and carries out a modal close that set_modal_result left pending. A key enters through key_down,
 * and press and type_text send its character on to key_press only if key_down did not consume it.
 * A focus move goes through set_focus, where the old control's exit handler can still redirect or
 * stop it. Timers are armed by create() before on_create and disarmed by destroy() before
 * on_destroy.
 */
#include "platform/forms/form.h"

#include "platform/forms/button.h"
#include "platform/forms/control.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/popup_menu.h"
#include "platform/forms/timer.h"
#include "platform/forms/utf8.h"
#include "platform/ui/unexpected_prompt.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

void swallow_errors(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const ui::UnexpectedPrompt&) {
        // This clause stands before the std::exception one because handlers are tried in order.
        // Exceptions not derived from std::exception get through as well.
        throw;
    } catch (const std::exception&) {
        // Ignored on purpose: the caller names this place as one where failures do not matter.
    }
}

Form::Form(ui::Services& services, std::string name) : Component(std::move(name)), m_services(services)
{
    m_owner = this;
}

Form::~Form()
{
    // Controls are gone by now; the timers stopped with them. A window freed while shown
    // is gone for the front end too, which must not keep it as its active window.
    if (m_visible) m_services.hide(*this);
    // The Component destructor runs after this body and must not find m_owner pointing at a form
    // that is already torn down.
    m_owner = nullptr;
}

Component* Form::find_component(const std::string& name) const
{
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](Component* c) { return c->name() == name; });
    return it == m_components.end() ? nullptr : *it;
}

int Form::subscribe_all(Observer observer)
{
    int id = m_next_all_observer++;
    m_all_observers.emplace_back(id, std::move(observer));
    return id;
}

void Form::unsubscribe_all(int id)
{
    std::erase_if(m_all_observers, [id](const auto& o) { return o.first == id; });
}

void Form::register_component(Component& c) { m_components.push_back(&c); }

void Form::unregister_component(Component& c)
{
    std::erase(m_components, &c);
    if (static_cast<Component*>(m_active_control) == &c) {
        // Drops the pointer before it can dangle. Unlike control_going(), this sends no
        // notification.
        m_active_control = nullptr;
        m_focus_entered = false;
    }
}

void Form::notify_all(const Component& source, Property property)
{
    // Works on a copy, so an observer may subscribe or unsubscribe during the loop. One removed
    // midway still gets this notification.
    auto observers = m_all_observers;
    for (const auto& [id, observer] : observers) observer(source, property);
}

void Form::control_going(Control& control)
{
    // The focus leaves a control that is hidden, disabled or destroyed (no exit event).
    for (Control* c = m_active_control; c; c = c->parent_control()) {
        // Walking up from the focused control also catches a container that is going: hiding a
        // panel takes the focus from a box inside it.
        if (c == &control) {
            m_active_control = nullptr;
            m_focus_entered = false;
            changed(Property::ActiveControl);
            return;
        }
    }
}

// ---- lifecycle ----

void Form::create()
{
    if (m_created) return;
    // Set before the handler runs, so a create() called from on_create returns at once.
    m_created = true;
    for (Component* c : m_components)
        if (auto timer = dynamic_cast<Timer*>(c)) {
            timer->m_armed = true;
            timer->update();
        }
    run_guarded([this] {
        if (on_create) on_create();
    });
}

void Form::destroy()
{
    for (Component* c : m_components)
        if (auto timer = dynamic_cast<Timer*>(c)) {
            timer->m_armed = false;
            timer->update();
        }
    run_guarded([this] {
        if (on_destroy) on_destroy();
    });
    // Once this is reset, a later create() arms the timers and runs on_create again.
    m_created = false;
    m_services.forget(*this);
}

void Form::do_show()
{
    // Set before on_show, so that a hide() called from the handler takes effect.
    m_visible = true;
    changed(Property::Visible);
    run_guarded([this] {
        if (on_show) on_show();
    });
}

void Form::do_hide()
{
    // Cleared first, so the handlers below see a hidden window and a hide() called from them
    // returns at once.
    m_visible = false;
    changed(Property::Visible);
    deactivate();
    run_guarded([this] {
        if (on_hide) on_hide();
    });
    m_services.hide(*this);
}

void Form::show()
{
    if (!m_visible) do_show();
    if (!m_visible) return;   // a show handler may hide it again
    m_services.show(*this);
    activate();
}

void Form::hide()
{
    if (!m_visible) return;
    // show_modal() returns m_modal_result, so hiding a modal window that has no result yet counts
    // as Cancel rather than None.
    if (m_modal && m_modal_result == ui::ModalResult::None) m_modal_result = ui::ModalResult::Cancel;
    do_hide();
}

ui::ModalResult Form::show_modal()
{
    if (m_visible) throw std::logic_error("Cannot make a visible window modal");
    m_modal = true;
    m_modal_result = ui::ModalResult::None;
    m_modal_close_pending = false;
    changed(Property::Modal);
    // A modal form runs a loop of its own: its events are outermost dispatches.
    int saved_depth = m_dispatch_depth;
    // Say a click handler at depth 1 opens this window. If the depth stayed 1, a result set in
    // here would leave the close pending until that outer handler ended, and that handler is
    // itself waiting for show_modal() to return.
    m_dispatch_depth = 0;
    auto finish = [&] {
        m_dispatch_depth = saved_depth;
        m_modal = false;
        m_modal_close_pending = false;
        changed(Property::Modal);
    };
    try {
        do_show();
        // on_show may have hidden the window, or set a result that closed it as run_guarded
        // unwound. The loop is then skipped.
        if (m_visible) {
            activate();
            m_services.show_modal(*this);
        }
        if (m_visible) {
            // The front end ended the loop without a close (e.g. the application quit).
            if (m_modal_result == ui::ModalResult::None) m_modal_result = ui::ModalResult::Cancel;
            m_visible = false;
            changed(Property::Visible);
            deactivate();
        }
    } catch (...) {
        if (m_visible) {
            m_visible = false;
            // Cleared directly rather than through deactivate(), so no on_deactivate handler runs
            // while the exception is on its way out.
            m_active = false;
            changed(Property::Visible);
        }
        finish();
        throw;
    }
    finish();
    return m_modal_result;
}

void Form::close()
{
    if (m_modal) {
        // For a modal window the close handlers are asked in close_modal(), which
        // set_modal_result() reaches at once or after the running dispatch.
        set_modal_result(ui::ModalResult::Cancel);
        return;
    }
    run_guarded([this] {
        bool can_close = true;
        if (on_close_query) on_close_query(can_close);
        if (!can_close) return;
        CloseAction action = CloseAction::Hide;
        if (on_close) on_close(action);
        if (action == CloseAction::None) return;
        if (action == CloseAction::Minimize) set_window_state(WindowState::Minimized);
        else hide();
    });
}

void Form::close_modal()
{
    run_guarded([this] {
        bool can_close = true;
        if (on_close_query) on_close_query(can_close);
        if (!can_close) {
            // A refused close takes the result back. Left in place, it would be what show_modal()
            // returns if the window were hidden later for another reason.
            m_modal_result = ui::ModalResult::None;
            return;
        }
        CloseAction action = CloseAction::Hide;
        if (on_close) on_close(action);
        if (action == CloseAction::None) {
            m_modal_result = ui::ModalResult::None;
            return;
        }
        // Any action but None hides a modal window, Minimize included. The test covers a handler
        // that has already hidden it.
        if (m_visible) do_hide();
    });
}

void Form::set_modal_result(ui::ModalResult result)
{
    m_modal_result = result;
    changed(Property::ModalResult);
    if (!m_modal || result == ui::ModalResult::None || !m_visible) return;
    // Inside a handler the close waits, so the rest of the handler still runs with the window
    // open. run_guarded calls close_modal() when the outermost dispatch ends.
    if (m_dispatch_depth > 0) m_modal_close_pending = true;
    else close_modal();
}

void Form::activate()
{
    if (m_active || !m_visible) return;
    m_active = true;
    changed(Property::Active);
    run_guarded([this] {
        Control* target = m_active_control;
        // The remembered control is kept if it can still take the focus; otherwise the first
        // focusable tab stop in tab order replaces it.
        if (!target || !target->can_focus()) {
            target = nullptr;
            m_focus_entered = false;
            std::vector<Control*> order;
            collect_tab_order(*this, order);
            for (Control* c : order)
                if (c->can_focus() && c->tab_stop()) {
                    target = c;
                    break;
                }
        }
        // deactivate() leaves m_focus_entered set, so returning to a window does not enter its
        // focused control a second time.
        if (target && !m_focus_entered) set_focus(*target);
        if (on_activate) on_activate();
    });
}

void Form::deactivate()
{
    if (!m_active) return;
    m_active = false;
    changed(Property::Active);
    run_guarded([this] {
        if (on_deactivate) on_deactivate();
    });
}

// ---- properties ----

void Form::set_caption(std::string caption)
{
    if (m_caption == caption) return;
    m_caption = std::move(caption);
    changed(Property::Caption);
}

void Form::set_color(Color color)
{
    if (m_color == color) return;
    m_color = color;
    changed(Property::Color);
}

void Form::set_font(const Font& font)
{
    m_font = font;
    changed(Property::Font);
}

void Form::set_bidi_mode(BidiMode mode)
{
    m_bidi_mode = mode;
    changed(Property::BidiMode);
}

void Form::set_alpha_blend(bool on)
{
    if (m_alpha_blend == on) return;
    m_alpha_blend = on;
    changed(Property::AlphaBlend);
}

void Form::set_alpha_blend_value(int value)
{
    value = std::clamp(value, 0, 255);
    if (m_alpha_blend_value == value) return;
    m_alpha_blend_value = value;
    changed(Property::AlphaBlendValue);
}

void Form::set_region(std::vector<Point> polygon)
{
    m_region = std::move(polygon);
    changed(Property::Region);
}

void Form::set_border_style(BorderStyle style)
{
    m_border_style = style;
    changed(Property::BorderStyle);
}

void Form::set_form_style(FormStyle style)
{
    m_form_style = style;
    changed(Property::FormStyle);
}

void Form::set_position(Position position)
{
    m_position = position;
    changed(Property::Position);
}

void Form::set_window_state(WindowState state)
{
    if (m_window_state == state) return;
    m_window_state = state;
    changed(Property::WindowState);
}

void Form::set_left(int v) { set_bounds({v, m_bounds.top, m_bounds.width, m_bounds.height}); }
void Form::set_top(int v) { set_bounds({m_bounds.left, v, m_bounds.width, m_bounds.height}); }
void Form::set_width(int v) { set_bounds({m_bounds.left, m_bounds.top, v, m_bounds.height}); }
void Form::set_height(int v) { set_bounds({m_bounds.left, m_bounds.top, m_bounds.width, v}); }

void Form::set_bounds(Bounds b)
{
    // Also ends the recursion when on_resize sets the bounds itself: once it asks for the values
    // already stored, nothing more runs.
    if (m_bounds == b) return;
    bool resized = b.width != m_bounds.width || b.height != m_bounds.height;
    if (resized) m_size_given = true;
    m_bounds = b;
    changed(Property::Bounds);
    // Runs after the new bounds are stored and announced, and a pure move does not trigger it.
    if (resized && on_resize) run_guarded([this] { on_resize(); });
}

// Changes no state: the notification itself carries the request to the observers.
void Form::start_system_move() { changed(Property::SystemMove); }

void Form::set_key_preview(bool on)
{
    m_key_preview = on;
    changed(Property::KeyPreview);
}

void Form::set_menu(MainMenu* menu)
{
    m_menu = menu;
    changed(Property::PopupMenu);
}

void Form::set_popup_menu(PopupMenu* menu)
{
    m_popup_menu = menu;
    changed(Property::PopupMenu);
}

// ---- focus ----

void Form::set_focus(Control& control)
{
    if (&control.owner() != this || !control.can_focus())
        throw std::logic_error("Cannot focus a disabled or invisible window");
    // Counted even when the control already has the focus. That is how an exit handler that calls
    // set_focus on its own control is told apart from one that did nothing.
    ++m_focus_requests;
    if (&control == m_active_control && m_focus_entered) return;
    run_guarded([&] {
        // Null when the active control was only assigned and never entered; such a control gets no
        // exit event.
        Control* old = m_focus_entered ? m_active_control : nullptr;
        // A move asked for by the old control's own exit handler does not exit it again.
        if (old && old != m_exiting) {
            const int requests = m_focus_requests;
            // The destructor also resets m_exiting when an exit handler throws. Left set, it would
            // make later moves away from that control skip its exit events.
            struct Exiting {
                Control*& slot;
                Exiting(Control*& s, Control* c) : slot(s) { slot = c; }
                ~Exiting() { slot = nullptr; }
            } exiting(m_exiting, old);
            // Suppose the focus goes from A to B and A's exit handler focuses C. The nested call
            // finds A in m_exiting, skips its exit and makes C active; back here the active
            // control is no longer A, so the move to B is dropped.
            old->exit_event();
            if (old->on_exit) old->on_exit();
            // An exit handler that moved the focus elsewhere, or kept it in its own box,
            // has the last word; the front end, which moved its focus already, follows.
            if (m_active_control != old) return;
            // The focus is still on old, yet set_focus was called meanwhile: the handler asked to
            // stay.
            if (m_focus_requests != requests) {
                changed(Property::ActiveControl);
                return;
            }
        }
        // Both fields are set before the notifications and the enter handlers, so whoever they
        // call sees the new focus.
        m_active_control = &control;
        m_focus_entered = true;
        if (old) old->changed(Property::Focus);
        control.changed(Property::Focus);
        changed(Property::ActiveControl);
        control.enter_event();
        if (control.on_enter) control.on_enter();
    });
}

void Form::set_active_control(Control* control)
{
    if (m_visible && control && control->can_focus()) {
        set_focus(*control);
        return;
    }
    // The control is only noted here. With m_focus_entered false, activate() enters it later if it
    // can take the focus by then; null leaves no active control.
    m_active_control = control;
    m_focus_entered = false;
    changed(Property::ActiveControl);
}

void Form::collect_tab_order(Container& container, std::vector<Control*>& out) const
{
    for (Control* c : container.children()) {
        // Depth first: a container comes before its contents, and these before its next sibling.
        // Hidden and disabled controls are listed too, so callers filter the result.
        out.push_back(c);
        if (auto inner = dynamic_cast<Container*>(c)) collect_tab_order(*inner, out);
    }
}

Control* Form::find_next(Control& from, bool forward) const
{
    std::vector<Control*> order;
    collect_tab_order(const_cast<Form&>(*this), order);
    if (order.empty()) return nullptr;
    const int n = static_cast<int>(order.size());
    int pos = static_cast<int>(std::find(order.begin(), order.end(), &from) - order.begin());
    // A control that is not in the list starts the search at an end: the first step forward then
    // gives index 0, the first step back n - 1.
    if (pos == n) pos = forward ? n - 1 : 0;
    // Running i up to n tries the starting control last, so it is returned when no other tab stop
    // can take the focus.
    for (int i = 1; i <= n; ++i) {
        // The remainder of a negative number is negative in C++, hence the second step: with n =
        // 4, going back from 0 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3.
        int idx = ((pos + (forward ? i : -i)) % n + n) % n;
        Control* c = order[static_cast<std::size_t>(idx)];
        if (c->can_focus() && c->tab_stop()) return c;
    }
    return nullptr;
}

void Form::select_next(Control& from, bool forward)
{
    if (Control* next = find_next(from, forward); next && next != m_active_control) set_focus(*next);
}

// ---- keys ----

namespace {

MenuItem* find_shortcut(const MenuItems& items, const Shortcut& sc)
{
    for (MenuItem* item : items.items()) {
        // A hidden or disabled item also shuts off its whole submenu, since the search does not
        // descend into it.
        if (!item->visible() || !item->enabled()) continue;
        if (!item->shortcut().empty() && item->shortcut() == sc) return item;
        if (MenuItem* inner = find_shortcut(*item, sc)) return inner;
    }
    return nullptr;
}

// A control the window hid on purpose that would take the focus were it shown: enabled,
// in enabled containers that are showing.
bool reachable_behind(const Control& control)
{
    if (!control.enabled()) return false;
    for (const Control* c = control.parent_control(); c; c = c->parent_control())
        if (!c->enabled()) return false;
    const Control* parent = control.parent_control();
    // Without a parent control the button sits directly on the window, and only its own enabled
    // state counts.
    return !parent || parent->is_showing();
}

}  // namespace

bool Form::try_shortcut(PopupMenu* menu, const Shortcut& sc)
{
    if (!menu) return false;
    MenuItem* item = find_shortcut(*menu, sc);
    if (!item) return false;
    item->click();
    return true;
}

bool Form::try_main_menu_shortcut(const Shortcut& sc)
{
    if (!m_menu) return false;
    MenuItem* item = find_shortcut(*m_menu, sc);
    if (!item) return false;
    item->click();
    return true;
}

bool Form::open_help_topic(Control* control)
{
    int topic = 0;
    // The nearest nonzero topic wins, from the control outward through its containers and then the
    // window's own. With topic 12 and help file "guide.chm" the request carries "guide.chm#12".
    for (Control* c = control; c && !topic; c = c->parent_control()) topic = c->help_context();
    if (!topic) topic = help_context();
    if (!topic || m_services.help_file().empty()) return false;
    m_services.desktop(ui::DesktopRequest::Help, m_services.help_file() + "#" + std::to_string(topic));
    return true;
}

bool Form::dialog_key(Control* control, Key key, Shift shift)
{
    switch (key) {
    case Key::Tab:
        if (shift.ctrl || shift.alt) return false;
        if (control) select_next(*control, !shift.shift);
        else if (!m_components.empty()) {
            std::vector<Control*> order;
            collect_tab_order(*this, order);
            for (Control* c : order)
                if (c->can_focus() && c->tab_stop()) {
                    set_focus(*c);
                    break;
                }
        }
        // Consumed even if no control could take the focus, so press() does not go on to send a
        // character for Tab.
        return true;
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
        if (!control || !shift.none()) return false;
        select_next(*control, key == Key::Right || key == Key::Down);
        return true;
    case Key::Enter: {
        if (!shift.none() && !shift.shift) return false;
        // A focused button takes Enter itself; the default button gets it when the focus is
        // elsewhere.
        if (auto button = dynamic_cast<Button*>(control)) {
            button->click();
            return true;
        }
        for (Component* c : m_components)
            if (auto b = dynamic_cast<Button*>(c); b && b->default_() && b->can_focus()) {
                b->click();
                return true;
            }
        return false;
    }
    case Key::Escape: {
        // Windows keep a cancel button out of sight only to give Escape its close; a showing
        // one goes first. One in a hidden panel, or disabled, takes no key.
        Button* out_of_sight = nullptr;
        for (Component* c : m_components)
            if (auto b = dynamic_cast<Button*>(c); b && b->cancel()) {
                if (b->can_focus()) {
                    b->click();
                    return true;
                }
                if (!out_of_sight && !b->visible() && reachable_behind(*b)) out_of_sight = b;
            }
        if (!out_of_sight) return false;
        out_of_sight->click();
        return true;
    }
    default:
        return false;
    }
}

// Offers the key to one stage after another until one handles it: popup menu shortcuts from the
// focused control outward, the window's popup and main menus, the window's handler, the control's
// handler, the control's built-in behaviour, F1 help and last the dialog keys. The result tells
// the caller whether to drop the character that belongs to the key.
bool Form::key_down(Key key, Shift shift)
{
    bool consumed = false;
    run_guarded([&] {
        const Shortcut sc{key, shift};
        Control* control = m_active_control;
        if (key != Key::Other) {
            for (Control* c = control; c; c = c->parent_control())
                if (try_shortcut(c->popup_menu(), sc)) {
                    consumed = true;
                    return;
                }
            if (try_shortcut(m_popup_menu, sc) || try_main_menu_shortcut(sc)) {
                consumed = true;
                return;
            }
        }
        // The handlers share this one event, and the later stages read e.key and e.shift rather
        // than the parameters, so a handler that changes the key changes what follows.
        KeyEvent e{key, shift};
        if ((m_key_preview || !control) && on_key_down) {
            on_key_down(e);
            if (e.handled) {
                consumed = true;
                return;
            }
        }
        // If the window's handler moved the focus, neither the old nor the new control gets this
        // key in its own handlers.
        if (control && control == m_active_control) {
            if (control->on_key_down) control->on_key_down(e);
            if (e.handled) {
                consumed = true;
                return;
            }
            control->key_down_event(e);
            if (e.handled) {
                consumed = true;
                return;
            }
        }
        control = m_active_control;   // a handler may have moved the focus
        if (e.key == Key::F1 && e.shift == Shift {} && open_help_topic(control)) {
            consumed = true;
            return;
        }
        // Leaves consumed false, so a key the control wants can still produce its character.
        if (control && control->wants_key(e.key, e.shift)) return;
        consumed = dialog_key(control, e.key, e.shift);
    });
    return consumed;
}

void Form::key_up(Key key, Shift shift)
{
    run_guarded([&] {
        KeyEvent e{key, shift};
        Control* control = m_active_control;
        if ((m_key_preview || !control) && on_key_up) {
            on_key_up(e);
            if (e.handled) return;
        }
        if (control && control->on_key_up) control->on_key_up(e);
    });
}

void Form::key_press(std::string ch)
{
    run_guarded([&] {
        KeyPressEvent e{std::move(ch)};
        Control* control = m_active_control;
        if ((m_key_preview || !control) && on_key_press) {
            on_key_press(e);
            if (e.cleared()) return;
        }
        // If the window's handler moved the focus, the character is dropped rather than typed into
        // either control.
        if (!control || control != m_active_control) return;
        if (control->on_key_press) control->on_key_press(e);
        if (e.cleared() || control != m_active_control) return;
        control->key_press_event(e);
    });
}

void Form::press(Key key, Shift shift)
{
    if (!key_down(key, shift))
        if (auto ch = char_for_key(key, shift)) key_press(*ch);
    key_up(key, shift);
}

void Form::type_text(const std::string& utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xD9 >> 5 is 6, so two bytes; 0xE2 >> 4 is 0xE, so
        // three. A stray continuation byte counts as one, so the loop still advances.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        std::string ch = utf8.substr(i, n);
        i += n;
        Key key = key_for_char(ch);
        Shift shift{};
        // Shift is reported for the letters A to Z alone; other characters, such as "!", go
        // without it.
        shift.shift = ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'Z';
        if (!key_down(key, shift)) key_press(ch);
        key_up(key, shift);
    }
}

void Form::insert_text(const std::string& text)
{
    run_guarded([&] {
        if (m_active_control && m_active_control->takes_typed_text()) put_text(text);
    });
}

void Form::insert_composed_text(const std::string& text)
{
    // Unlike insert_text(), this does not ask takes_typed_text(): the key press handlers run in
    // either case and the control decides. A read-only Edit drops the characters in
    // key_press_event.
    run_guarded([&] { put_text(text); });
}

void Form::put_text(const std::string& text)
{
    // Remembered so that the loop can stop when a handler moves the focus; the rest of the text
    // must not land in another control.
    Control* const control = m_active_control;
    if (!control) return;
    for (const std::string& ch : utf8::split(text)) {
        // A line break ends the input: "ab\ncd" types "a" and "b". Each character goes to
        // key_press without a key_down, so inserted text triggers no shortcuts or dialog keys.
        if (ch == "\r" || ch == "\n" || m_active_control != control) return;
        if (!is_control_char(ch)) key_press(ch);
    }
}

// ---- the guard ----

void Form::run_guarded(const std::function<void()>& fn)
{
    // Nested calls run bare, so an exception unwinds through all the handlers in between and is
    // reported once, at the outermost level.
    if (m_dispatch_depth > 0) {
        fn();
        return;
    }
    // Restores the depth on each way out, including the rethrow of UnexpectedPrompt.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(m_dispatch_depth);
        try {
            fn();
        } catch (const ui::UnexpectedPrompt&) {
            throw;
        } catch (const std::exception& e) {
            m_services.show_exception(e);
        }
    }
    // Placed after the block so that the depth is back to 0: close_modal() then runs as an
    // outermost dispatch of its own.
    if (m_modal_close_pending) {
        // Cleared before close_modal(), whose own run_guarded would otherwise find it set and
        // close a second time.
        m_modal_close_pending = false;
        // Checked afresh, because code that ran after set_modal_result() may have hidden the
        // window or put the result back to None.
        if (m_modal && m_visible && m_modal_result != ui::ModalResult::None) close_modal();
    }
}

// ---- mouse on the form ----

void Form::mouse_down(MouseButton button, Shift shift, int x, int y)
{
    run_guarded([&] {
        MouseEvent e{button, shift, x, y};
        if (on_mouse_down) on_mouse_down(e);
        // The handler runs first, so what it changes on the menu is in place before the menu
        // opens.
        if (button == MouseButton::Right && m_popup_menu && m_popup_menu->auto_popup()) m_popup_menu->popup(x, y);
    });
}

void Form::mouse_up(MouseButton button, Shift shift, int x, int y)
{
    run_guarded([&] {
        MouseEvent e{button, shift, x, y};
        if (on_mouse_up) on_mouse_up(e);
    });
}

void Form::user_click()
{
    run_guarded([this] {
        if (on_click) on_click();
    });
}

}  // namespace forms

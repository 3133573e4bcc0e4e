#pragma once

#include "platform/forms/color.h"
#include "platform/forms/component.h"
#include "platform/forms/container.h"
#include "platform/forms/font.h"
#include "platform/forms/geometry.h"
#include "platform/forms/keys.h"
#include "platform/ui/services.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Control;
class MainMenu;
class PopupMenu;
class Timer;

enum class CloseAction { None, Hide, Free, Minimize };
enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum class WindowState { Normal, Minimized, Maximized };
enum class FormStyle { Normal, StayOnTop };
enum class Position { Designed, ScreenCenter, DesktopCenter, MainFormCenter, OwnerFormCenter };

// Swallows every failure of fn on purpose: for the few places where errors are ignored.
// A script failure of the test front end still gets through.
void swallow_errors(const std::function<void()>& fn);

// A window: its controls are members of the deriving class and register themselves here.
// The form holds the focus, routes keys and runs every event under its guard.
class Form : public Component, public Container {
public:
    Form(ui::Services& services, std::string name);
    ~Form() override;

    ComponentKind kind() const override { return ComponentKind::Form; }
    Form& container_form() override { return *this; }
    Control* as_control() override { return nullptr; }
    ui::Services& services() const { return m_services; }

    // Every component of the form in declaration order (controls, menus, timers, ...).
    const std::vector<Component*>& components() const { return m_components; }
    Component* find_component(const std::string& name) const;
    // Every change of the form or of any of its components; the id unsubscribes.
    int subscribe_all(Observer observer);
    void unsubscribe_all(int id);

    // Lifecycle. create() runs on_create; the program calls it once, right after
    // constructing the window, and destroy() before it frees the window.
    void create();
    void destroy();
    void show();
    void hide();
    // Shows the form and waits (through the services) until it is closed; returns the
    // modal result. A visible form cannot be made modal (std::logic_error).
    ui::ModalResult show_modal();
    // on_close_query, then on_close; a modal form then ends its modal loop with its modal
    // result (Cancel unless one was set).
    void close();
    // The front end reports that the window became (or stopped being) the active one.
    void activate();
    void deactivate();

    bool visible() const { return m_visible; }
    bool is_modal() const { return m_modal; }
    bool active() const { return m_active; }
    bool created() const { return m_created; }

    ui::ModalResult modal_result() const { return m_modal_result; }
    // A non-None result on a modal form closes it once the current event returns.
    void set_modal_result(ui::ModalResult result);

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    Color color() const { return m_color; }
    void set_color(Color color);
    const Font& font() const { return m_font; }
    void set_font(const Font& font);
    BidiMode bidi_mode() const { return m_bidi_mode; }
    void set_bidi_mode(BidiMode mode);

    bool alpha_blend() const { return m_alpha_blend; }
    void set_alpha_blend(bool on);
    int alpha_blend_value() const { return m_alpha_blend_value; }
    void set_alpha_blend_value(int value);   // 0..255, clamped
    // The window's outline as a polygon in window coordinates; empty = rectangular.
    const std::vector<Point>& region() const { return m_region; }
    void set_region(std::vector<Point> polygon);
    BorderStyle border_style() const { return m_border_style; }
    void set_border_style(BorderStyle style);
    FormStyle form_style() const { return m_form_style; }
    void set_form_style(FormStyle style);
    Position position() const { return m_position; }
    void set_position(Position position);
    WindowState window_state() const { return m_window_state; }
    void set_window_state(WindowState state);

    int left() const { return m_bounds.left; }
    int top() const { return m_bounds.top; }
    int width() const { return m_bounds.width; }
    int height() const { return m_bounds.height; }
    const Bounds& bounds() const { return m_bounds; }
    void set_left(int v);
    void set_top(int v);
    void set_width(int v);
    void set_height(int v);
    void set_bounds(Bounds b);
    // Whether the window was given a size of its own; otherwise it takes its content's.
    bool size_given() const { return m_size_given; }

    // Asks the front end to let the user drag the window (the system move command).
    void start_system_move();

    bool key_preview() const { return m_key_preview; }
    void set_key_preview(bool on);
    MainMenu* menu() const { return m_menu; }
    void set_menu(MainMenu* menu);
    PopupMenu* popup_menu() const { return m_popup_menu; }
    void set_popup_menu(PopupMenu* menu);

    // Focus.
    Control* active_control() const { return m_active_control; }
    // Moves the focus (on_exit of the old control, then on_enter of the new). A control
    // that cannot take the focus raises std::logic_error, as the platform does.
    void set_focus(Control& control);
    // Names the control to focus without checks, for a form that is not shown yet.
    void set_active_control(Control* control);
    // The next (or previous) control in tab order that is showing, enabled and a tab
    // stop, wrapping around; nothing when there is none.
    void select_next(Control& from, bool forward = true);
    Control* find_next(Control& from, bool forward = true) const;

    // The user's keyboard: one routing for every key.
    //   key_down: shortcuts of the focused control's popup menu (and its containers'),
    //   then of the form's main menu and popup menu (a visible, enabled item runs and the
    //   key is consumed); then the form's on_key_down if key_preview; then the control's
    //   on_key_down and own behaviour; then the form's navigation (Tab, arrows on
    //   controls that do not keep them, Enter to the default button, Escape to the cancel
    //   button). Returns true when the key was consumed (no key press follows).
    bool key_down(Key key, Shift shift = {});
    void key_up(Key key, Shift shift = {});
    //   key_press: the form's on_key_press if key_preview, then the control's, then the
    //   control's own behaviour (an edit inserts the character) unless cleared.
    void key_press(std::string ch);
    // key_down, then key_press with the key's character when it was not consumed.
    void press(Key key, Shift shift = {});
    // Each UTF-8 character in turn: key_down of its key, key_press unless consumed, key_up.
    void type_text(const std::string& utf8);
    // Text the user pastes rather than types key by key: its characters reach the focused
    // control one by one through key_press, so a box's limit and its window's character
    // checks hold for it as for typing. It ends at its first line break (which would be
    // Enter to the window) or where the focus leaves the control; other control characters
    // are dropped. A control that takes no typed text (Control::takes_typed_text) takes
    // none of it.
    void insert_text(const std::string& text);
    // A word an input method composed: typed keys the keyboard gave at once, so it goes
    // wherever a typed key goes (a memo and a list-only box too), on the same terms.
    void insert_composed_text(const std::string& text);

    // Runs fn as one event dispatch: the outermost dispatch catches std::exception and
    // hands it to services().show_exception(); nested calls let it through to the
    // outermost one, as a handler's failure aborts the whole event. A pending modal
    // close happens when the outermost dispatch returns.
    void run_guarded(const std::function<void()>& fn);
    bool in_dispatch() const { return m_dispatch_depth > 0; }

    // Slots for the window's handlers.
    std::function<void()> on_create;
    std::function<void()> on_show;
    std::function<void()> on_activate;
    std::function<void()> on_deactivate;
    std::function<void()> on_hide;
    std::function<void(CloseAction&)> on_close;
    std::function<void(bool&)> on_close_query;
    std::function<void()> on_destroy;
    std::function<void()> on_resize;
    std::function<void(KeyEvent&)> on_key_down;
    std::function<void(KeyEvent&)> on_key_up;
    std::function<void(KeyPressEvent&)> on_key_press;
    std::function<void(MouseEvent&)> on_mouse_down;
    std::function<void(MouseEvent&)> on_mouse_up;
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;

    // The user's mouse on the form's own background.
    void mouse_down(MouseButton button, Shift shift = {}, int x = 0, int y = 0);
    void mouse_up(MouseButton button, Shift shift = {}, int x = 0, int y = 0);
    void user_click();

private:
    friend class Component;
    friend class Control;
    friend class PageControl;
    void register_component(Component& c);
    void unregister_component(Component& c);
    void notify_all(const Component& source, Property property);
    void control_going(Control& control);
    // What insert_text and insert_composed_text share: the focused control's keys.
    void put_text(const std::string& text);

    void do_show();
    void do_hide();
    void close_modal();
    bool try_shortcut(PopupMenu* menu, const Shortcut& sc);
    bool try_main_menu_shortcut(const Shortcut& sc);
    bool dialog_key(Control* control, Key key, Shift shift);
    // F1: the topic of the focused control's help context, else its containers', else the
    // form's, in the application's help file; false when there is none.
    bool open_help_topic(Control* control);
    void collect_tab_order(Container& container, std::vector<Control*>& out) const;

    ui::Services& m_services;
    std::vector<Component*> m_components;
    std::vector<std::pair<int, Observer>> m_all_observers;
    int m_next_all_observer = 1;

    std::string m_caption;
    Color m_color = clBtnFace;
    Font m_font;
    BidiMode m_bidi_mode = BidiMode::RightToLeft;
    Bounds m_bounds{0, 0, 640, 480};
    bool m_size_given = false;
    bool m_alpha_blend = false;
    int m_alpha_blend_value = 255;
    std::vector<Point> m_region;
    BorderStyle m_border_style = BorderStyle::Sizeable;
    FormStyle m_form_style = FormStyle::Normal;
    Position m_position = Position::Designed;
    WindowState m_window_state = WindowState::Normal;
    bool m_key_preview = false;
    MainMenu* m_menu = nullptr;
    PopupMenu* m_popup_menu = nullptr;

    bool m_created = false;
    bool m_visible = false;
    bool m_active = false;
    bool m_modal = false;
    bool m_modal_close_pending = false;
    ui::ModalResult m_modal_result = ui::ModalResult::None;
    Control* m_active_control = nullptr;
    bool m_focus_entered = false;   // the active control's enter event has run
    int m_focus_requests = 0;       // set_focus calls so far, to see what an exit handler asked
    Control* m_exiting = nullptr;   // the control whose exit handlers are running
    int m_dispatch_depth = 0;
};

}  // namespace forms

#pragma once

#include "platform/forms/color.h"
#include "platform/forms/component.h"
#include "platform/forms/container.h"
#include "platform/forms/font.h"
#include "platform/forms/geometry.h"
#include "platform/forms/keys.h"

#include <functional>
#include <optional>
#include <string>

namespace forms {

class PopupMenu;

// A visible element of a form. Its own behaviour lives in the protected *_event hooks;
// the window's handlers are the public on_* slots.
class Control : public Component {
public:
    // Registers with the parent (the form or a panel, group box, tab sheet) in declaration
    // order, which is the default tab order.
    Control(Container& parent, std::string name);
    ~Control() override;

    Container& parent() const { return *m_parent; }
    Control* parent_control() const { return m_parent->as_control(); }

    bool visible() const { return m_visible; }
    void set_visible(bool visible);
    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);
    // Visible itself and every container up to the form (the form itself not included);
    // a tab sheet shows only while it is its page control's active page.
    bool is_showing() const;
    // Showing, enabled up the chain, on a visible form, and of a kind that takes the focus.
    bool can_focus() const;
    bool focused() const;
    void set_focus();   // the form's set_focus(*this)
    // Takes a line of text put in at once (a paste, a composed word) as typed keys: the
    // one-line boxes that can be typed in, and the grids. The form's insert_text asks it.
    virtual bool takes_typed_text() const { return false; }

    Color color() const { return m_color; }
    void set_color(Color color);
    const Font& font() const { return m_font; }
    void set_font(const Font& font);
    Color font_color() const { return m_font.color; }
    void set_font_color(Color color);
    const std::string& hint() const { return m_hint; }
    void set_hint(std::string hint);
    // Inherited from the parent (and the form) unless set.
    BidiMode bidi_mode() const;
    void set_bidi_mode(BidiMode mode);

    int tab_order() const;
    void set_tab_order(int order);   // moves it among its siblings, as the platform renumbers
    bool tab_stop() const { return m_tab_stop; }
    void set_tab_stop(bool tab_stop);

    // Layout hints for the front end.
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

    PopupMenu* popup_menu() const { return m_popup_menu; }
    void set_popup_menu(PopupMenu* menu);   // may belong to another form

    // The platform's Click: the control's own click behaviour, then on_click. Runs under
    // the owner's guard when it is the outermost dispatch.
    void click();
    // A user's click: ignored unless the control can be reached (showing and enabled);
    // takes the focus when it can, then click().
    void user_click();
    void user_dbl_click();
    // The second press of a double click whose first click already reached the control:
    // only the double-click event, so a rendered double click is click then double-click.
    void user_dbl_click_after_click();
    void mouse_down(MouseButton button, Shift shift = {}, int x = 0, int y = 0);
    void mouse_up(MouseButton button, Shift shift = {}, int x = 0, int y = 0);
    void mouse_move(Shift shift = {}, int x = 0, int y = 0);
    void mouse_enter();
    void mouse_leave();

    // Slots for the window's handlers.
    std::function<void()> on_enter;
    std::function<void()> on_exit;
    std::function<void()> on_click;
    std::function<void()> on_dbl_click;
    std::function<void()> on_change;
    std::function<void(KeyEvent&)> on_key_down;
    std::function<void(KeyEvent&)> on_key_up;
    std::function<void(KeyPressEvent&)> on_key_press;
    std::function<void(MouseEvent&)> on_mouse_down;
    std::function<void(MouseEvent&)> on_mouse_up;
    std::function<void(MouseEvent&)> on_mouse_move;
    std::function<void()> on_mouse_enter;
    std::function<void()> on_mouse_leave;

protected:
    // A control kind that never takes the focus (labels, images, frames) says so here.
    virtual bool accepts_focus() const { return true; }
    // Keys the control keeps for itself instead of letting the form use them for
    // navigation, default and cancel buttons (Tab, arrows, Enter, Escape).
    virtual bool wants_key(Key key, Shift shift) const;

    virtual void click_event();
    virtual void key_down_event(KeyEvent&) {}
    virtual void key_press_event(KeyPressEvent&) {}
    virtual void enter_event() {}
    virtual void exit_event() {}
    virtual void mouse_down_event(MouseEvent& e);

    // Runs the on_change slot (under the caller's guard) unless told not to.
    void fire_change(AllowCallback allow);
    void fire(const std::function<void()>& slot);

private:
    friend class Form;
    Container* m_parent;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_tab_stop = true;
    Color m_color = clWindow;
    Font m_font;
    std::string m_hint;
    std::optional<BidiMode> m_bidi_mode;
    Bounds m_bounds;
    PopupMenu* m_popup_menu = nullptr;
};

}  // namespace forms

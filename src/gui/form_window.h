#pragma once

#include "platform/forms/form.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QBoxLayout;
class QEventLoop;
class QKeyEvent;
class QLayout;
class QMenu;
class QMenuBar;

namespace forms {
class Arrangement;
class Component;
class Container;
class Control;
class PopupMenu;
}

namespace gui {

class ControlView;
class QtServices;
class TrayView;

// The desktop window of one form: a widget per control, laid out right to left by the
// arrangement each container declares (or at the controls' bounds where it declares none),
// kept in step with the model through its observers. Every key, click and choice goes to the model's
// entry points; the window itself decides nothing.
class FormWindow final : public QWidget {
    Q_OBJECT
public:
    FormWindow(QtServices& services, forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return m_form; }
    // The widget of a control (or of the whole window for the form's own name).
    QWidget* widget_of(const std::string& name) const;
    ControlView* view_of(const forms::Component& component) const;
    QMenuBar* menu_bar() const { return m_menu_bar; }
    QMenu* open_popup() const { return m_open_popup; }
    const std::vector<std::unique_ptr<TrayView>>& trays() const { return m_trays; }

    // Shows the window as the model says (flags, size, place, state, outline, opacity).
    void present();
    // Hides it for the model, ending its modal loop if it has one.
    void conceal();
    void set_modal_loop(QEventLoop* loop) { m_modal_loop = loop; }
    // The window this one opens over: it is centred on it and, while modal, blocks it.
    void set_owner(FormWindow* owner) { m_owner = owner; }
    FormWindow* owner() const { return m_owner; }

    // A model entry point run for the user; a failure that escapes the model's own guard
    // goes to the error box.
    void dispatch(const std::function<void()>& fn);
    const QFont& base_font() const { return m_base_font; }
    // Places every child after a change of bounds, visibility or size.
    void relayout();
    // The title bar: the form's caption alone, the program's name where it has none.
    void show_title();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A view for the control in parent, known to the window and watched for input.
    ControlView& add_view(forms::Control& control, QWidget* parent);
    void build(forms::Container& container, QWidget* parent);
    // Qt layouts for every container that declares its arrangement.
    void install_layouts();
    void install_layout(const forms::Container& container, QWidget* client);
    // Views for the controls made after the window was built; true when a container got one.
    bool adopt(forms::Container& container, QWidget* client);
    void adopt_new_controls();
    QLayout* make_layout(const forms::Arrangement& arrangement);
    void add_to(QBoxLayout& box, const forms::Arrangement& item);
    QWidget* arranged_widget(const forms::Arrangement& item);
    bool is_arranged(const forms::Container& container) const;
    void place_first_time();
    // Gives back what the filling controls were given beyond their own least size, until
    // the window's least size fits in room.
    void yield_to(const QSize& room);
    // A placed window that outgrew the screen's work area comes back inside it.
    void keep_on_screen();
    void place_at_bounds(const forms::Container& container, QWidget* client);
    void watch(QWidget* widget);
    void model_changed(const forms::Component& component, forms::Property property);
    void sync_form(forms::Property property);
    void apply_flags();
    void apply_outline();
    void focus_active_control();
    void rebuild_menu_bar();
    void show_popup(forms::PopupMenu& menu);
    // The topmost modal window that keeps the user's input from this one, if any.
    QWidget* blocking_modal() const;
    void route_key(QKeyEvent& event);
    void paste_selection(forms::Control& control);
    ControlView* view_for_widget(QObject* object) const;

    QtServices& m_services;
    forms::Form& m_form;
    QFont m_base_font;
    QMenuBar* m_menu_bar = nullptr;
    QWidget* m_client = nullptr;
    QMenu* m_open_popup = nullptr;
    std::vector<std::unique_ptr<ControlView>> m_views;
    std::map<const forms::Component*, ControlView*> m_by_component;
    std::vector<std::unique_ptr<TrayView>> m_trays;
    QEventLoop* m_modal_loop = nullptr;
    QPointer<FormWindow> m_owner;
    bool m_placed = false;
    // The controls that take the room a layout has left over.
    std::vector<QPointer<QWidget>> m_fills;
    int m_observer = 0;
    bool m_concealing = false;
    bool m_building = false;
    // The release that ends a double click is no click of its own.
    bool m_release_after_dbl_click = false;
    const forms::Component* m_dbl_clicked = nullptr;
};

}  // namespace gui

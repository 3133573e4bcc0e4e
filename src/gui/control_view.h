#pragma once

#include "platform/forms/control.h"
#include "platform/forms/property.h"

#include <memory>

class QWidget;

namespace gui {

class FormWindow;

// The widget that shows one control of a form and keeps it in step with the model:
// sync() re-reads the model; what the user does goes back through the control's own
// entry points (the window routes keys; the view forwards clicks and choices).
class ControlView {
public:
    ControlView(FormWindow& window, forms::Control& control, QWidget* widget);
    virtual ~ControlView();
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    forms::Control& control() const { return m_control; }
    QWidget* widget() const { return m_widget; }
    // Where the child controls of a container go; nullptr for other kinds.
    virtual QWidget* client() const { return nullptr; }
    // The widget that holds the keyboard focus for the control.
    virtual QWidget* focus_widget() const { return m_widget; }
    // Whether a click on the widget is the control's own click (widgets with a click
    // signal of their own report it themselves).
    virtual bool clicks_by_mouse() const { return true; }
    // Whether a double click on the widget is the control's own: also for lists and grids,
    // whose single clicks choose an item or a cell through a signal of their own.
    virtual bool dbl_clicks_by_mouse() const { return clicks_by_mouse(); }
    // Whether the view lays itself out when the control has no bounds of its own.
    virtual bool docked() const { return false; }

    // Re-reads the model after a change of the given property (and at the start).
    void sync(forms::Property property);

protected:
    virtual void sync_kind(forms::Property property) = 0;
    FormWindow& window() const { return m_window; }

private:
    void sync_common(forms::Property property);

    FormWindow& m_window;
    forms::Control& m_control;
    QWidget* m_widget;   // owned by its Qt parent
};

// The view for any control kind; the widget is made a child of parent.
std::unique_ptr<ControlView> make_view(FormWindow& window, forms::Control& control, QWidget* parent);

}  // namespace gui

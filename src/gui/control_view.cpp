#include "gui/control_view.h"

#include "gui/form_window.h"
#include "gui/palette.h"

#include <QPalette>
#include <QWidget>

namespace gui {

ControlView::ControlView(FormWindow& window, forms::Control& control, QWidget* widget)
    : m_window(window), m_control(control), m_widget(widget)
{
    m_widget->setObjectName(qstr(control.name()));
    // The model's popup menus replace the widgets' own context menus.
    m_widget->setContextMenuPolicy(Qt::PreventContextMenu);
}

ControlView::~ControlView() = default;

void ControlView::sync(forms::Property property)
{
    sync_common(property);
    sync_kind(property);
}

void ControlView::sync_common(forms::Property property)
{
    // A page's widget is shown and hidden by its tab widget; the tab stands for it.
    if (m_control.kind() != forms::ComponentKind::TabSheet) m_widget->setVisible(m_control.visible());
    m_widget->setEnabled(m_control.enabled());
    m_widget->setToolTip(qstr(m_control.hint()));
    m_widget->setLayoutDirection(m_control.bidi_mode() == forms::BidiMode::LeftToRight ? Qt::LeftToRight
                                                                                        : Qt::RightToLeft);
    m_widget->setFont(to_qfont(m_control.font(), m_window.base_font()));
    // System colours stay the theme's; a colour of the window's own paints the widget.
    QPalette palette = m_widget->palette();
    if (!forms::is_system_color(m_control.color())) {
        const QColor c = to_qcolor(m_control.color(), palette);
        palette.setColor(QPalette::Base, c);
        palette.setColor(QPalette::Window, c);
        palette.setColor(QPalette::Button, c);
    }
    if (!forms::is_system_color(m_control.font_color())) {
        const QColor c = to_qcolor(m_control.font_color(), palette);
        palette.setColor(QPalette::Text, c);
        palette.setColor(QPalette::WindowText, c);
        palette.setColor(QPalette::ButtonText, c);
    }
    m_widget->setPalette(palette);
    if (property == forms::Property::Bounds || property == forms::Property::Visible) m_window.relayout();
}

}  // namespace gui

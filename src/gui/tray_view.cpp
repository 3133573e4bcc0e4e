/*
 * Ties a tray icon of the model to a QSystemTrayIcon. User actions go from Qt signals through the
 * window's dispatch into the model, and sync carries the model's state the other way. Without a
 * system tray no icon object is created and sync does nothing.
 */
#include "gui/tray_view.h"

#include "gui/form_window.h"
#include "gui/palette.h"
#include "platform/forms/tray_icon.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace gui {

namespace {

// The program's own mark when the model names no icon file: a green disc with its initial.
QIcon program_icon()
{
    // The application's window icon wins when there is one; the disc is drawn only as a fallback.
    if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon();
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.setPen(Qt::NoPen);
    // The one-pixel border leaves room for the smoothed edge inside the 32-pixel square.
    p.drawEllipse(1, 1, 30, 30);
    p.setPen(Qt::white);
    QFont f = QApplication::font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("\u0648"));
    return QIcon(pixmap);
}

QSystemTrayIcon::MessageIcon to_qicon(forms::BalloonIcon icon)
{
    switch (icon) {
    case forms::BalloonIcon::Info: return QSystemTrayIcon::Information;
    case forms::BalloonIcon::Warning: return QSystemTrayIcon::Warning;
    case forms::BalloonIcon::Error: return QSystemTrayIcon::Critical;
    default: return QSystemTrayIcon::NoIcon;
    }
}

}  // namespace

TrayView::TrayView(FormWindow& window, forms::TrayIcon& tray) : m_window(window), m_tray(tray)
{
    // Leaves m_icon null, which is what sync tests and what icon() reports to callers.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    m_icon = std::make_unique<QSystemTrayIcon>(program_icon());
    // The icon is also the context object of the connection, so the handlers, which use this view,
    // go away together with the icon that the view owns.
    QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         m_window.dispatch([&] {
                             switch (reason) {
                             case QSystemTrayIcon::Trigger: m_tray.user_click(); break;
                             case QSystemTrayIcon::DoubleClick: m_tray.user_dbl_click(); break;
                             case QSystemTrayIcon::Context: {
                                 // The activated signal carries no position, so the cursor's
                                 // screen position is taken for the right-button press.
                                 const QPoint at = QCursor::pos();
                                 m_tray.mouse_down(forms::MouseButton::Right, at.x(), at.y());
                                 break;
                             }
                             default: break;
                             }
                         });
                     });
    QObject::connect(m_icon.get(), &QSystemTrayIcon::messageClicked, m_icon.get(),
                     [this] { m_window.dispatch([&] { m_tray.balloon_click(); }); });
}

// Defined here because the header only declares QSystemTrayIcon, and unique_ptr needs the full
// type to delete it.
TrayView::~TrayView() = default;

void TrayView::sync(forms::Property property)
{
    // Tooltip, icon and visibility are refreshed whatever property changed; only the balloon
    // depends on the argument, so that an unrelated change does not show the same message again.
    if (!m_icon) return;
    m_icon->setToolTip(qstr(m_tray.hint()));
    // An icon made from a file that cannot be read has no sizes. In that case, as with an empty
    // name, the icon already shown stays.
    if (!m_tray.icon().empty() && QIcon(qstr(m_tray.icon())).availableSizes().size() > 0)
        m_icon->setIcon(QIcon(qstr(m_tray.icon())));
    m_icon->setVisible(m_tray.visible());
    if (property == forms::Property::Balloon && m_tray.balloon()) {
        const auto& b = *m_tray.balloon();
        // The callers give the time in seconds.
        m_icon->showMessage(qstr(b.title), qstr(b.text), to_qicon(b.icon), std::max(1, b.timeout) * 1000);
    }
}

}  // namespace gui

#pragma once

#include "platform/forms/property.h"

#include <memory>

class QSystemTrayIcon;

namespace forms {
class TrayIcon;
}

namespace gui {

class FormWindow;

// A tray icon of the model on the desktop's notification area. Where the desktop has
// none (offscreen, a bare X server) the model keeps its state and nothing is shown.
class TrayView final {
public:
    TrayView(FormWindow& window, forms::TrayIcon& tray);
    ~TrayView();
    TrayView(const TrayView&) = delete;
    TrayView& operator=(const TrayView&) = delete;

    forms::TrayIcon& tray() const { return m_tray; }
    QSystemTrayIcon* icon() const { return m_icon.get(); }   // nullptr without a tray
    void sync(forms::Property property);

private:
    FormWindow& m_window;
    forms::TrayIcon& m_tray;
    std::unique_ptr<QSystemTrayIcon> m_icon;
};

}  // namespace gui

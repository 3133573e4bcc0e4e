#pragma once

#include <QPoint>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace gui_test {

// Types text into a widget the way a keyboard does: one key event per character with
// the character as its text (Persian letters have no key code of their own).
void type_keys(QWidget* target, const QString& text);
void press_key(QWidget* target, int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The same through the window system's path, as a user's keyboard and mouse: the events
// reach the top-level window of the widget and go where its focus is, and Qt's modal
// blocking applies. A click lands on the middle of the widget unless a point is given.
void user_type(QWidget* any, const QString& text);
void user_key(QWidget* any, int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void user_click(QWidget* widget, QPoint at = QPoint(-1, -1));
void user_double_click(QWidget* widget, QPoint at = QPoint(-1, -1));

// Runs events until the condition holds or the time is up.
bool wait_until(const std::function<bool()>& condition, int timeout_ms = 5000);

// Runs fn once the next modal dialog is up (polling the event loop), then lets it go.
void when_modal(std::function<void(QWidget*)> fn);

// Saves a picture of the widget under the build folder's screenshots; returns the path.
std::filesystem::path screenshot(QWidget* widget, const std::string& name);

}  // namespace gui_test

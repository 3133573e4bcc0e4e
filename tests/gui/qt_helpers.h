#pragma once

#include <QPoint>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace gui_test {

// The user's keyboard and mouse through the window system's path: the events reach the
// top-level window of the widget and go where its focus is, and Qt's modal blocking
// applies. Each character is a key event with the character as its text (Persian letters
// have no key code of their own). A click lands on the middle of the widget unless a
// point is given.
void user_type(QWidget* any, const QString& text);
void user_key(QWidget* any, int qt_key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void user_click(QWidget* widget, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void user_double_click(QWidget* widget, QPoint at = QPoint(-1, -1));
// The user's keys for a row of fields, each ended by Enter; an empty field is Enter alone.
// A bookkeeper's pace: what one Enter started has run before the next field is typed.
void user_enter_fields(QWidget* any, const std::vector<QString>& fields);

// A user's session as a chain of steps, each taken once the screen is ready for it. A step
// whose input opens a modal window returns only when that window closes, so the steps
// after it run inside the modal window's own event loop, as the user's next input does.
class Script {
public:
    void step(std::string name, std::function<bool()> ready, std::function<void()> act, int timeout_ms = 10000);
    // finish runs once the last step has run or a step's screen never came: it unwinds what
    // is still open (the modal loops the steps sit in).
    void start(std::function<void()> finish);
    bool finished() const { return m_finished; }
    // The step whose screen never came, or empty.
    const std::string& stalled_at() const { return m_stalled_at; }

private:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
        int timeout_ms;
    };
    void poll();

    void finish();

    std::vector<Step> m_steps;
    std::function<void()> m_finish;
    std::size_t m_next = 0;
    qint64 m_waiting_since = 0;
    bool m_finished = false;
    std::string m_stalled_at;
};

// Runs events until the condition holds or the time is up.
bool wait_until(const std::function<bool()>& condition, int timeout_ms = 5000);

// Runs fn once the next modal dialog is up (polling the event loop), then lets it go.
void when_modal(std::function<void(QWidget*)> fn);

// Saves a picture of the widget under the build folder's screenshots; returns the path.
std::filesystem::path screenshot(QWidget* widget, const std::string& name);

}  // namespace gui_test

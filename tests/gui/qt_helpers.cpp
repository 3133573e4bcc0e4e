#include "qt_helpers.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>
#include <QWindow>

#include <unistd.h>

namespace gui_test {


namespace {

QWindow* top_window(QWidget* any)
{
    QWidget* top = any->window();
    top->winId();
    return top->windowHandle();
}

QPoint in_window(QWidget* widget, QPoint at)
{
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    return widget->mapTo(widget->window(), at);
}

}  // namespace

// Input from the window system waits in the queue behind what the program has already
// posted; the test's synthetic input is delivered at once, so the queue is run first.
namespace {
void settle() { QApplication::processEvents(); }
}  // namespace

void user_type(QWidget* any, const QString& text)
{
    settle();
    QWindow* window = top_window(any);
    for (int i = 0; i < text.size(); ++i) {
        const int n = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString ch = text.mid(i, n);
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, ch, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, ch, Qt::NoModifier);
        i += n - 1;
    }
}

void user_key(QWidget* any, int qt_key, Qt::KeyboardModifiers modifiers)
{
    settle();
    QTest::keyClick(top_window(any), static_cast<Qt::Key>(qt_key), modifiers);
}

void user_click(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    settle();
    QTest::mouseClick(top_window(widget), button, Qt::NoModifier, in_window(widget, at));
}

void user_double_click(QWidget* widget, QPoint at)
{
    settle();
    QTest::mouseDClick(top_window(widget), Qt::LeftButton, Qt::NoModifier, in_window(widget, at));
}

void user_enter_fields(QWidget* any, const std::vector<QString>& fields)
{
    for (const QString& field : fields) {
        user_type(any, field);
        user_key(any, Qt::Key_Return);
        QTest::qWait(30);
    }
}

void Script::step(std::string name, std::function<bool()> ready, std::function<void()> act, int timeout_ms)
{
    m_steps.push_back({std::move(name), std::move(ready), std::move(act), timeout_ms});
}

void Script::start(std::function<void()> finish)
{
    m_finish = std::move(finish);
    m_waiting_since = QDateTime::currentMSecsSinceEpoch();
    QTimer::singleShot(10, qApp, [this] { poll(); });
}

void Script::poll()
{
    if (m_finished) return;
    if (m_next == m_steps.size()) {
        finish();
        return;
    }
    Step& step = m_steps[m_next];
    if (!step.ready()) {
        if (QDateTime::currentMSecsSinceEpoch() - m_waiting_since > step.timeout_ms) {
            m_stalled_at = step.name;
            finish();
            return;
        }
        QTimer::singleShot(20, qApp, [this] { poll(); });
        return;
    }
    ++m_next;
    m_waiting_since = QDateTime::currentMSecsSinceEpoch();
    // A timer of its own for the next step, which may have to run inside this one's modal loop.
    QTimer::singleShot(20, qApp, [this] { poll(); });
    step.act();
}

void Script::finish()
{
    m_finished = true;
    if (m_finish) m_finish();
}

bool wait_until(const std::function<bool()>& condition, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeout_ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

void when_modal(std::function<void(QWidget*)> fn)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn = std::move(fn)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer->stop();
        timer->deleteLater();
        fn(modal);
    });
    timer->start();
}

std::filesystem::path screenshot(QWidget* widget, const std::string& name)
{
    const std::filesystem::path folder = VELMORAN_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    // Tests run side by side in processes of their own: the picture is written apart and
    // put in place whole, so that no test reads another's half-written file.
    const std::filesystem::path partial = folder / (name + "." + std::to_string(::getpid()) + ".part.png");
    widget->grab().save(QString::fromStdString(partial.string()));
    std::filesystem::rename(partial, file);
    return file;
}

}  // namespace gui_test

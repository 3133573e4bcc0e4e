#include "qt_helpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>


namespace gui_test {

void type_keys(QWidget* target, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const int n = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString ch = text.mid(i, n);
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, ch, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, ch, Qt::NoModifier);
        i += n - 1;
    }
}

void press_key(QWidget* target, int qt_key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target, static_cast<Qt::Key>(qt_key), modifiers);
}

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

void user_type(QWidget* any, const QString& text)
{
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
    QTest::keyClick(top_window(any), static_cast<Qt::Key>(qt_key), modifiers);
}

void user_click(QWidget* widget, QPoint at)
{
    QTest::mouseClick(top_window(widget), Qt::LeftButton, Qt::NoModifier, in_window(widget, at));
}

void user_double_click(QWidget* widget, QPoint at)
{
    QTest::mouseDClick(top_window(widget), Qt::LeftButton, Qt::NoModifier, in_window(widget, at));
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
    widget->grab().save(QString::fromStdString(file.string()));
    return file;
}

}  // namespace gui_test

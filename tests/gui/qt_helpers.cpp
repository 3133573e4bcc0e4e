#include "qt_helpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>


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

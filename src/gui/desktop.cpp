/*
 * Carries out desktop requests from the interface by launching system tools or handing addresses
 * to the desktop. ask_desktop picks the action from the request kind and reads the argument as a
 * path, web address or layout identifier, depending on that kind. Launched programs run detached,
 * so they outlive this process, and nothing is reported back: a request that cannot be met simply
 * has no effect.
 */
#include "gui/desktop.h"

#include "gui/palette.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace gui {

namespace {

void start(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (!path.isEmpty()) QProcess::startDetached(path, arguments);
}

// The list is in order of preference: the first program found is started and the rest are ignored.
void start_first(const QStringList& programs)
{
    for (const QString& program : programs) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty()) {
            QProcess::startDetached(path, {});
            return;
        }
    }
}

// Windows keyboard layout identifiers the system switches between, as X layouts.
QString x_layout(const std::string& id)
{
    if (id == "00000429") return QStringLiteral("ir");
    if (id == "00000409") return QStringLiteral("us");
    // An empty result tells the caller to leave the current layout alone.
    return {};
}

}  // namespace

void ask_desktop(ui::DesktopRequest request, const std::string& argument)
{
    using ui::DesktopRequest;
    const QString arg = qstr(argument);
    switch (request) {
    case DesktopRequest::Restart: start(QStringLiteral("systemctl"), {QStringLiteral("reboot")}); break;
    case DesktopRequest::ShutDown: start(QStringLiteral("systemctl"), {QStringLiteral("poweroff")}); break;
    case DesktopRequest::LogOff: {
        // Without a session id there is nothing to name to loginctl, so the request is dropped.
        const QString session = qEnvironmentVariable("XDG_SESSION_ID");
        if (!session.isEmpty()) start(QStringLiteral("loginctl"), {QStringLiteral("terminate-session"), session});
        break;
    }
    case DesktopRequest::Calculator:
        start_first({QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
                     QStringLiteral("mate-calc"), QStringLiteral("xcalc")});
        break;
    case DesktopRequest::Help: {
        // "file#topic": the topic is the address's fragment, not part of the file's name.
        const qsizetype hash = arg.lastIndexOf(QLatin1Char('#'));
        // Splitting at the last '#' keeps earlier ones in the file name: "a#b.html#top" opens
        // "a#b.html" at "top".
        QUrl url = QUrl::fromLocalFile(hash < 0 ? arg : arg.left(hash));
        if (hash >= 0) url.setFragment(arg.mid(hash + 1));
        QDesktopServices::openUrl(url);
        break;
    }
    case DesktopRequest::WebPage: {
        // fromUserInput gives a bare host name the http scheme, so it passes the check below.
        QUrl url = QUrl::fromUserInput(arg);
        // Only web addresses: anything else would start whatever the desktop binds to it.
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(url);
        break;
    }
    case DesktopRequest::RunProgram: {
        const QFileInfo info(arg);
        // isFile is needed because directories usually carry the execute permission too; they go
        // to the desktop's handler instead.
        if (info.isFile() && info.isExecutable()) QProcess::startDetached(info.absoluteFilePath(), {});
        else if (info.exists()) QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
        break;
    }
    case DesktopRequest::KeyboardLayout: {
        const QString layout = x_layout(argument);
        if (!layout.isEmpty()) start(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout});
        break;
    }
    }
}

}  // namespace gui

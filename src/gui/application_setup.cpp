/*
 * Sets the application-wide defaults that the windows build on: name, locale, Qt's own
 * translations, direction, style and font. They belong to the QApplication, so main calls this
 * before it attaches a form.
 */
#include "gui/application_setup.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace gui {

void setup_application(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("velmoran"));
    // The dialogs the toolkit draws itself (printing, files, preview) speak the program's
    // language: Qt's own Persian catalogue, and the Persian locale for their figures.
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    QLocale::setDefault(persian);
    // The application owns the translator, which has to stay alive for as long as it is installed.
    auto* translator = new QTranslator(&app);
    if (translator->load(persian, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        qWarning("Qt's Persian translation (qtbase_fa.qm) is not installed: its own dialogs stay in English");
    QApplication::setLayoutDirection(persian.textDirection());
    QApplication::setQuitOnLastWindowClosed(false);
    // Where the style is not available, the desktop's own stays in use.
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion")))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList families = QFontDatabase::families();
    // The order is the preference: the first family found is set, and with neither present the
    // default font stays.
    for (const QString& family : {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic")}) {
        if (families.contains(family)) {
            QFont font(family, 10);
            QApplication::setFont(font);
            break;
        }
    }
}

}  // namespace gui

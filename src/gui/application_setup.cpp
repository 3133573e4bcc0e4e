#include "gui/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace gui {

void setup_application(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("velmoran"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion")))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList families = QFontDatabase::families();
    for (const QString& family : {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic")}) {
        if (families.contains(family)) {
            QFont font(family, 10);
            QApplication::setFont(font);
            break;
        }
    }
    (void)app;
}

}  // namespace gui

// The program: the forms of the system over the Qt front end.
#include "gui/application_setup.h"
#include "gui/qt_services.h"
#include "program/Program.h"
#include "session/pass_Unit.h"

#include <QApplication>

#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    gui::setup_application(app);
    gui::QtServices services;
    int code = 0;
    {
        // The program finds its drive and settings from where it lives: Zoda_vusk/Source.
        Program prog(services, std::filesystem::path(QCoreApplication::applicationFilePath().toStdString()));
        for (forms::Form* form : prog.forms()) services.attach(*form);
        services.set_main_form(&prog.frmPass);
        try {
            prog.start();
        } catch (const std::exception& error) {
            services.show_exception(error);
            services.discard_windows();
            return 1;
        }
        if (!services.terminated()) code = QApplication::exec();
        services.discard_windows();
    }
    return code;
}

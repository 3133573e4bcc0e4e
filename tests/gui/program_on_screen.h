#pragma once

#include "gui/qt_services.h"
#include "install/installation.h"
#include "platform/os/paths.h"
#include "program_fixture.h"
#include "program/Program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gui_test {

// The real program on the Qt front end over a new installation of the template (its small
// chart takes no detail accounts; user 1, password 1234), every window built as the
// program's main builds them. A message box is noted and answered with its default button,
// never left waiting.
class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        install::Options options;
        options.root = temp.path();
        install::make_installation(options);
        watchdog.setInterval(50);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                if (QAbstractButton* answer = box->defaultButton()) answer->click();
                else box->done(0);
            }
        });
        watchdog.start();
        prog = std::make_unique<Program>(services, os::resolve_path(temp.path(), "Zoda_vusk/Source") / "velmoran");
        for (forms::Form* form : prog->forms()) services.attach(*form);
        services.set_main_form(&prog->frmPass);
    }

    void TearDown() override
    {
        watchdog.stop();
        services.discard_windows();
        prog.reset();
    }

    test_support::TempFolder temp;
    QTimer watchdog;
    std::vector<std::string> boxes;
    gui::QtServices services{[](ui::DesktopRequest, const std::string&) {}};
    std::unique_ptr<Program> prog;
};

}  // namespace gui_test

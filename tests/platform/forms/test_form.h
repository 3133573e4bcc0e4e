/*
 * Supplies the form tests with a ready-made window and a fixture that owns the scripted services.
 * Forms take those services by reference, so a test declares them on top of the fixture.
 */
#pragma once

#include "platform/forms/forms.h"
#include "platform/ui/scripted_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace forms::testing {

// A small window with one control of each kind the tests drive.
class TestForm final : public Form {
public:
    explicit TestForm(ui::Services& services, std::string name = "frmTest") : Form(services, std::move(name)) {}

    Edit txtA{*this, "txtA"};
    Edit txtB{*this, "txtB"};
    Panel pnl{*this, "pnl"};
    // Its parent is the panel, not the form, which lets tests check rules that climb through a
    // container.
    Edit txtC{pnl, "txtC"};
    CheckBox chk{*this, "chk"};
    MaskEdit mskDate{*this, "mskDate"};
    Button btnOk{*this, "btnOk"};
    Button btnCancel{*this, "btnCancel"};
    MainMenu menu{*this, "MainMenu1"};
    MenuItem mnuFile{menu, "mnuFile"};
    MenuItem mnuF5{mnuFile, "mnuF5"};
    PopupMenu popup{*this, "PopupMenu1"};
    MenuItem popF5{popup, "popF5"};
    Timer Timer1{*this, "Timer1"};
    TrayIcon tray{*this, "tray"};

    std::vector<std::string> log;
};

class FormsTest : public ::testing::Test {
protected:
    ui::ScriptedServices services;
};

}  // namespace forms::testing

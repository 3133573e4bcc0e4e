#pragma once

#include "session/main_Unit.h"

#include <functional>
#include <string>
#include <vector>

class Program;

// The main window's commands as rows: each names its menu item, its group, its caption and
// what a click does. TfrmMain::build_commands applies the rows to the items.
namespace commands {

// One mode of a window, set before the window is shown.
struct Step {
    enum class Kind { Caption, Show, Hide, Label, Opaque, Set };
    Kind kind = Kind::Caption;
    std::string control;   // the control of Show, Hide and Label, by its name
    std::string text;      // the window's caption, or the label's
    // Set: a field of the window or of the main window, or an operation of either.
    std::function<void(Program&, forms::Form&)> set;
};

// Nothing (a group, or a command without an operation), a window shown after its steps,
// or an operation of the main window.
struct Click {
    enum class Kind { Nothing, Modal, Modeless, Operation };
    Kind kind = Kind::Nothing;
    forms::Form& (*window)(Program&) = nullptr;
    std::vector<Step> steps;
    std::function<void(TfrmMain&)> operation;
};

struct Command {
    forms::MenuItem TfrmMain::*item;
    forms::MenuItem TfrmMain::*group;   // nullptr: a group of the table's top
    std::string caption;
    Click click;
};

}  // namespace commands

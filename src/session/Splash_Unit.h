#pragma once

#include "platform/forms/forms.h"

#include <string>

class Program;

// The splash after login: it waits, fades out and opens the main window; typing the
// product's name skips the wait.
class TfrmSplash final : public forms::Form {
public:
    explicit TfrmSplash(Program& prog);

    forms::Image Image1 { *this, "Image1" };
    forms::Timer Timer1 { *this, "Timer1" };
    forms::Timer Timer2 { *this, "Timer2" };

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void FormKeyPress(forms::KeyPressEvent& e);

private:
    void wire_events();
    void open_main_window();

    // Every key typed on the splash in this run; never emptied.
    std::string strTyped;
    Program& prog;
};

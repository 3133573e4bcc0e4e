#pragma once

#include "platform/forms/forms.h"

class Program;

// The online update: its two commands exist and stay disabled. The system reaches no
// update server, downloads nothing and sends nothing anywhere.
class TfrmAutoUpdate final : public forms::Form {
public:
    explicit TfrmAutoUpdate(Program& prog);

    forms::Button btnCheckUpdate { *this, "btnCheckUpdate" };
    forms::Button btnUpdateMessage { *this, "btnUpdateMessage" };

private:
    void lay_out();
    Program& prog;
};

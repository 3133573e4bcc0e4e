#pragma once

#include "platform/forms/form.h"

class Program;

// Voucher entry: one voucher at a time, typed line by line.
class TfrmSanad final : public forms::Form {
public:
    explicit TfrmSanad(Program& prog);

    void FormCreate();

private:
    void wire_events();

    Program& prog;
};

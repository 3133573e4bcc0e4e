#pragma once

#include "platform/forms/form.h"

class Program;

// Voucher entry: one voucher at a time, typed line by line.
class TfrmSanad final : public forms::Form {
public:
    explicit TfrmSanad(Program& prog);

    void FormCreate();
    // The date box's mask for the current fiscal year; the fiscal-year switch calls it.
    void Build_editmask();

private:
    void wire_events();

    Program& prog;
};

#pragma once

#include "accounts/AccountPicker.h"

class Program;

// The general-account picker: every general account whose group exists.
class TfrmKolGrid final : public AccountPicker {
public:
    explicit TfrmKolGrid(Program& prog);

protected:
    void load_for_show() override;
    void write_choice(bool by_grid) override;
    void escaped() override;
};

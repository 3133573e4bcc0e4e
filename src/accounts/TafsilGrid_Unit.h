#pragma once

#include "accounts/AccountPicker.h"

#include <cstdint>
#include <string>

class Program;

// The detail-account picker: the active level-1 accounts one subsidiary account accepts.
class TfrmTafsilGrid final : public AccountPicker {
public:
    explicit TfrmTafsilGrid(Program& prog);

    std::int16_t resultt = 0;    // the last load found rows
    std::int16_t strExist = 0;   // the nature adjustment window's old code is among them
    std::int16_t intTLevel = 1;
    void init_adoqtafsilgrid(const std::string& kol, const std::string& moein);

protected:
    void load_for_show() override;
    bool show_resets() const override { return intFormKind == 0; }
    void write_choice(bool by_grid) override;
    void escaped() override;
};

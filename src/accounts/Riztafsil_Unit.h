#pragma once

#include "accounts/AccountPicker.h"

#include <cstdint>
#include <string>

class Program;

// The riz-tafsil picker: the level-2 accounts related to one level-1 account.
class TfrmRiztafsil final : public AccountPicker {
public:
    explicit TfrmRiztafsil(Program& prog);

    std::int16_t resultr = 0;   // the last load found rows
    void init_adoqRiztafsil(const std::string& tafsil);

protected:
    void load_for_show() override;
    bool show_resets() const override { return intFormKind == 0; }
    bool grid_enter_always_closes() const override { return true; }
    void write_choice(bool by_grid) override;
    void escaped() override;
};

#pragma once

#include "accounts/AccountPicker.h"

#include <cstdint>
#include <string>

class Program;

// The subsidiary-account picker: the active subsidiary accounts of one general account.
class TfrmMoeinGrid final : public AccountPicker {
public:
    explicit TfrmMoeinGrid(Program& prog);

    std::int16_t resultm = 0;   // the last load found rows
    void init_cmbMname(const std::string& kol);

protected:
    void load_for_show() override;
    bool show_resets() const override { return intFormKind != 2; }
    void write_choice(bool by_grid) override;
    void escaped() override;
};

#pragma once

#include "vouchers/YearEndForms.h"

class Program;

// Which fiscal year to open; a year has one opening voucher at most.
class TfrmStarting final : public YearChoiceForm {
public:
    explicit TfrmStarting(Program& prog);

protected:
    bool offers_next_year() const override { return true; }
    void show_voucher_window(const std::string& year) override;
    void BitBtn1Click() override;
};

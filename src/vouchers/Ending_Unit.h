#pragma once

#include "vouchers/YearEndForms.h"

class Program;

// Which fiscal year to close, under the closing guards.
class TfrmEnding final : public YearChoiceForm {
public:
    explicit TfrmEnding(Program& prog);

protected:
    bool offers_next_year() const override { return false; }
    void show_voucher_window(const std::string& year) override;
    void BitBtn1Click() override;

private:
    bool guards_pass();
};

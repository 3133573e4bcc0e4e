#pragma once

#include "platform/db/query.h"
#include "vouchers/YearEndForms.h"

#include <cstdint>
#include <optional>
#include <string>

class Program;

// The opening voucher: the previous year's closing voucher mirrored, in one transaction.
class TfrmInputStarting final : public YearVoucherForm {
public:
    explicit TfrmInputStarting(Program& prog);

    forms::Button btnclose { *this, "btnclose" };
    db::Query adoqTemp;

    void BitBtn1Click();

private:
    // The number of the previous year's closing voucher when it is that year's last one.
    std::optional<std::int64_t> closing_of_previous_year();
    // Writes the voucher; false when the year turned out to be opened meanwhile.
    bool write_opening(std::int64_t closing_sno, const std::string& previous);
};

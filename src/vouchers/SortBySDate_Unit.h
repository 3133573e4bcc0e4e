#pragma once

#include "platform/db/query.h"

class Program;

// The main window's renumbering of the year in the order of the voucher dates: equal
// dates keep their order and the closing voucher stays last.
class SortBySDate final {
public:
    explicit SortBySDate(Program& prog);
    SortBySDate(const SortBySDate&) = delete;
    SortBySDate& operator=(const SortBySDate&) = delete;

    void N103Click();
    // The year's voucher numbers in their new order.
    void init_adoqBySDate();
    db::Query adoqBySDate;

private:
    void renumber();
    Program& prog;
};

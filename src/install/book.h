#pragma once

#include <cstdint>
#include <functional>

namespace db {
class Connection;
}

namespace install {

struct BookOptions {
    int vouchers = 100000;            // in all years together, the same share in each
    int years = 1;                    // the fiscal year of controls_velmoran and those before it
    int lines_per_voucher = 10;       // on average; each voucher has at least two
    int incomplete_every = 2500;      // every n-th voucher is left unbalanced (0: none)
    double permanent_share = 0.6;     // the first part of the year is made permanent
    int vouchers_per_batch = 500;     // one transaction each
    std::uint32_t seed = 1405;
    std::function<void(int done, int total)> progress;   // after each batch
};

struct BookSummary {
    int general_accounts = 0;
    int subsidiary_accounts = 0;
    int detail_accounts = 0;          // levels 1 and 2, placeholders not counted
    int vouchers = 0;
    int incomplete = 0;
    std::int64_t lines = 0;
};

// Replaces the chart, its group links and every voucher of the accounting database
// behind `connection` with a generated book for the fiscal year of controls_velmoran (and
// the years before it, when asked): a few hundred accounts and the vouchers asked for,
// dated in number order across each year, balanced but for the incomplete ones. The same
// options give the same book, and its last year is the book of that year alone.
BookSummary fill_book(db::Connection& connection, const BookOptions& options);
BookSummary fill_book(db::Connection& connection, int vouchers,
                      const std::function<void(int done, int total)>& progress = {});

}  // namespace install

#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "program_fixture.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace reports_test {

enum class State { Temporary, Permanent, Incomplete };

struct Line {
    int kol;
    int moein;
    std::int64_t bed;
    std::int64_t bes;
    std::string des;
    int t1 = 0;   // the detail codes of levels 1 and 2
    int t2 = 0;
};

struct Voucher {
    int sno;
    std::string year;
    std::string date;
    State state;
    std::vector<Line> lines;
};

// A small book entered straight into hs and bs (voucher entry comes later); the tests
// sum it again on their own to check what the reports print.
class BookTest : public test_support::ProgramTest {
protected:
    void SetUp() override;
    void enter(const std::vector<Voucher>& vouchers);
    // Chart rows and other fixtures, one statement each, on the book's connection.
    void exec_all(std::initializer_list<const char*> statements);

    // Debit and credit per key of the lines the predicate keeps: only complete vouchers.
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> sums(
        const std::function<bool(const Voucher&)>& keep, const std::function<std::int64_t(const Line&)>& key) const;

    std::vector<Voucher> book;
};

// The rows the report host bound for its last run, as text.
std::vector<std::vector<std::string>> bound_rows(Program& prog);

}  // namespace reports_test

#pragma once

#include <string>

namespace db {
class Connection;
}

namespace install {

// The test that lets a voucher's lines count in the books: its header's incomplete flag is
// empty. `header` names the header table or its alias in the statement.
std::string complete_voucher(const std::string& header = "hs");

// Every line of "bs" carries "counted": 1 while a header of its year and number passes
// complete_voucher, 0 otherwise (a line being typed under its working key, a line of an
// incomplete voucher). The database itself keeps it on every write of either table, so a
// report can tell a line that counts from the line alone. Installs what the book lacks
// (the column, its triggers) and fills the column for the lines already there.
void keep_lines_counted(db::Connection& connection);

}  // namespace install

#pragma once

#include "platform/db/connection.h"

// The detail table's code-0 rows, one per detail level 1 and 2, through which statements
// that join voucher rows to detail accounts keep the rows without a detail account.
namespace code_zero_rows {

// Inserts the row of the level (empty name and has-flag, inactive) unless it is there;
// several workstations may run it at the same moment and the row is still written once.
void ensure(db::Connection& connection, int level);
// The row of the level, written if missing, with one blank for its name and has-flag.
void blank(db::Connection& connection, int level);

}  // namespace code_zero_rows

#pragma once

#include "platform/db/query.h"
#include "platform/db/value.h"
#include "platform/text/letters.h"

#include <string>
#include <utility>
#include <vector>

namespace vouchers {

// Columns of a query's rows and the text each must hold.
using TextConditions = std::vector<std::pair<int, std::string>>;

// Whether a row's columns hold their texts, whichever forms of yeh, kaf and the digits
// were typed or stored.
inline bool row_holds(const std::vector<db::Value>& row, const TextConditions& conditions)
{
    for (const auto& [column, part] : conditions)
        if (!text::holds(db::to_text(row[column]), part)) return false;
    return true;
}

// Keeps the rows of an open query whose columns hold their texts. Matching here rather
// than by a pattern in the statement lets "%", "_" and quotes stand for themselves, and
// works under the server's Persian collation, which takes no patterns.
inline void keep_rows_containing(db::Query& q, TextConditions conditions)
{
    if (conditions.empty()) return q.clear_filter();
    q.set_filter([conditions = std::move(conditions)](const std::vector<db::Value>& row) {
        return row_holds(row, conditions);
    });
}

}  // namespace vouchers

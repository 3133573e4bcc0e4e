#include "install/counted_lines.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"

#include <algorithm>
#include <vector>

namespace install {

std::string complete_voucher(const std::string& header)
{
    const std::string flag = "\"" + header + "\".\"ufix\"";
    // Nearly every header's flag is empty, and its length tells so before the Persian
    // collation is asked: that comparison cost the server more than all the header's
    // other conditions together. An empty text equals '' under any collation.
    return "(" + flag + " is null or length(" + flag + ") = 0 or " + flag + " = '')";
}

namespace {

constexpr const char* kColumn = "counted";

// 1 when a complete header has the year and number of `row` ("new", "old" or "bs").
std::string counted_value(const std::string& row)
{
    return "case when exists (select 1 from \"hs\" where \"hs\".\"syear\" = " + row + ".\"syear\" and \"hs\".\"s#\" = "
        + row + ".\"s#\" and " + complete_voucher() + ") then 1 else 0 end";
}

// The lines of the voucher that `row` names, set right; lines already right are not written.
std::string recount(const std::string& row)
{
    const std::string value = counted_value(row);
    return "update \"bs\" set \"" + std::string(kColumn) + "\" = " + value + " where \"bs\".\"syear\" = " + row
        + ".\"syear\" and \"bs\".\"s#\" = " + row + ".\"s#\" and \"bs\".\"" + kColumn + "\" <> " + value;
}

std::vector<std::string> voucher_of(const std::string& row)
{
    return { row + ".\"syear\"", row + ".\"s#\"" };
}

// A line that arrives or moves takes its voucher's state as it is written; a header that
// arrives, leaves, moves or changes its flag passes its state to its lines, at the old
// place and the new.
std::vector<db::RowTrigger> triggers()
{
    using db::TriggerEvent;
    return {
        { "TR_bs_counted_insert", "bs", TriggerEvent::Insert, {}, { voucher_of("new") }, {}, kColumn, counted_value("new") },
        { "TR_bs_counted_move", "bs", TriggerEvent::Update, { "syear", "s#" }, { voucher_of("new") }, {}, kColumn,
          counted_value("new") },
        { "TR_hs_counted_insert", "hs", TriggerEvent::Insert, {}, { voucher_of("new") }, { recount("new") }, "", "" },
        { "TR_hs_counted_update", "hs", TriggerEvent::Update, { "syear", "s#", "ufix" },
          { voucher_of("old"), voucher_of("new") }, { recount("old"), recount("new") }, "", "" },
        { "TR_hs_counted_delete", "hs", TriggerEvent::Delete, {}, { voucher_of("old") }, { recount("old") }, "", "" },
    };
}

}  // namespace

void keep_lines_counted(db::Connection& connection)
{
    const auto wanted = triggers();
    const auto standing = [&](const db::RowTrigger& trigger) { return connection.trigger_exists(trigger.name); };
    if (connection.column_exists("bs", kColumn) && std::all_of(wanted.begin(), wanted.end(), standing))
        return;

    db::Transaction transaction(connection);
    if (!connection.column_exists("bs", kColumn)) {
        db::ColumnDef column { kColumn, db::ColumnType::SmallInt };
        column.nullable = false;
        column.default_sql = "0";
        connection.add_columns("bs", { column });
    }
    for (const auto& trigger : wanted) {
        if (!standing(trigger))
            connection.create_trigger(trigger);
    }
    // The lines written while no trigger stood: only those whose state is wrong are written.
    db::Query fill(connection);
    const std::string value = counted_value("\"bs\"");
    fill.sql().add("update \"bs\" set \"" + std::string(kColumn) + "\" = " + value + " where \"" + kColumn + "\" <> " + value);
    fill.exec_sql();
    transaction.commit();
}

}  // namespace install

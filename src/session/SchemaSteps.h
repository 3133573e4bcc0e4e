#pragma once

#include "platform/db/schema.h"

#include <string>
#include <vector>

namespace db {
class Query;
class Connection;
}
namespace ui {
class Services;
}

// The shared mechanics of the probe-and-repair steps run at every start.
namespace schema_steps {

// Opens a select and closes it again; any failure at all means the probe failed.
bool probe_succeeds(db::Query& query, const std::string& sql);

// Announces a successful repair in an information box.
void announce(ui::Services& services, const std::string& text);

// Adds columns, fills them on the existing rows and, where given, adds the key, all in
// one transaction: a repair is either done whole or not at all, so the next start's probe
// retries a repair that failed half way.
struct ColumnRepair {
    std::string table;
    std::vector<db::ColumnDef> columns;
    std::vector<std::string> fills;          // statements run after the columns exist
    std::string key_name{};
    std::vector<std::string> key_columns{};
};
void add_columns(db::Connection& connection, const ColumnRepair& repair);
void create_table(db::Connection& connection, const db::TableDef& table,
                  const std::vector<std::string>& fills = {});

// The indexes that the vouchers' numbers and lookups are drawn by, on a workplace made
// before they were part of the template; each start creates what is missing, and
// gathers the statistics when it created any.
void create_missing_indexes(db::Connection& connection);

// Column builders in the terms the tables are declared in.
db::ColumnDef integer(std::string name, bool nullable = true);
db::ColumnDef tinyint(std::string name, bool nullable = true);
db::ColumnDef smallint(std::string name, bool nullable = true);
db::ColumnDef bigint(std::string name, bool nullable = true);
db::ColumnDef varchar(std::string name, int length, bool nullable = true, bool collated = false);
db::ColumnDef collated(std::string name, int length, bool nullable = true);
db::ColumnDef identity(db::ColumnDef column);

// Every table and column the chain creates or adds.
db::TableDef tg_table();
db::TableDef tgr_table();
db::TableDef mgr_table();
db::TableDef groups_table();
db::TableDef transactions_table();
db::TableDef master_controls_table();
db::TableDef unit_table();
db::TableDef bargashti_table();
db::TableDef des_table();
db::TableDef company_table();
db::TableDef persons_table();
db::TableDef blist_table();
// The attachment folder moves that a change of voucher numbers has written down and that
// are still to be carried out, one row per move.
db::TableDef attachment_moves_table();
// The key of a statement line: its number within the account and fiscal year.
inline constexpr const char* blist_line_key =
    "create unique index \"IX_blist_line\" on \"blist\" (\"syear\", \"k#\", \"m#\", \"r#\")";

}  // namespace schema_steps

#include <functional>

namespace schema_steps {

// Runs work with the connection's default database switched to catalogue, and switches
// back to the database it had, also when work fails.
void in_database(db::Connection& connection, const std::string& catalogue, const std::function<void()>& work);

}  // namespace schema_steps

#include "session/SchemaSteps.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/services.h"

#include <exception>

namespace schema_steps {

bool probe_succeeds(db::Query& query, const std::string& sql)
{
    try {
        query.close();
        query.sql().clear();
        // One row is enough to know the statement runs; a large table is not read whole.
        query.sql().add(sql + " limit 1");
        query.open();
        query.close();
        return true;
    } catch (const std::exception&) {
        // The probe's own error is never shown: it only says the repair is due.
        query.close();
        return false;
    }
}

void announce(ui::Services& services, const std::string& text)
{
    services.message_box(text, "", ui::MessageKind::Information, ui::Buttons::Ok);
}

namespace {

void run(db::Connection& connection, const std::string& statement)
{
    db::Query query(connection);
    query.sql().add(statement);
    query.exec_sql();
}

}  // namespace

void add_columns(db::Connection& connection, const ColumnRepair& repair)
{
    db::Transaction transaction(connection);
    connection.add_columns(repair.table, repair.columns);
    for (const std::string& fill : repair.fills)
        run(connection, fill);
    if (!repair.key_name.empty())
        connection.add_primary_key(repair.table, repair.key_name, repair.key_columns);
    transaction.commit();
}

void create_table(db::Connection& connection, const db::TableDef& table, const std::vector<std::string>& fills)
{
    db::Transaction transaction(connection);
    connection.create_table(table);
    for (const std::string& fill : fills)
        run(connection, fill);
    transaction.commit();
}

db::ColumnDef integer(std::string name, bool nullable)
{
    return { std::move(name), db::ColumnType::Int, 0, nullable, false, false };
}

db::ColumnDef tinyint(std::string name, bool nullable)
{
    return { std::move(name), db::ColumnType::TinyInt, 0, nullable, false, false };
}

db::ColumnDef smallint(std::string name, bool nullable)
{
    return { std::move(name), db::ColumnType::SmallInt, 0, nullable, false, false };
}

db::ColumnDef bigint(std::string name, bool nullable)
{
    return { std::move(name), db::ColumnType::BigInt, 0, nullable, false, false };
}

db::ColumnDef varchar(std::string name, int length, bool nullable, bool is_collated)
{
    return { std::move(name), db::ColumnType::VarChar, length, nullable, is_collated, false };
}

db::ColumnDef collated(std::string name, int length, bool nullable)
{
    return varchar(std::move(name), length, nullable, true);
}

db::ColumnDef identity(db::ColumnDef column)
{
    column.identity = true;
    column.nullable = false;
    return column;
}

db::TableDef tg_table()
{
    return { "tg", { integer("id", false), collated("tgname", 20) }, "PK_tg", { "id" } };
}

db::TableDef tgr_table()
{
    return { "tgr", { integer("id", false), integer("T#", false), integer("tl", false) }, "PK_tgr", { "id", "T#", "tl" } };
}

db::TableDef mgr_table()
{
    return { "mgr", { integer("K#", false), integer("M#", false), integer("id", false) }, "PK_mgr", { "K#", "M#", "id" } };
}

db::TableDef groups_table()
{
    // The one created table whose text takes the database's own collation.
    return { "groups", { tinyint("g#", false), varchar("gname", 150, false), tinyint("gtype", false) }, "PK_groups", { "g#" } };
}

db::TableDef transactions_table()
{
    return { "transactions",
             { identity(bigint("id")), collated("sysid", 3), collated("userid", 8), collated("tdate", 8),
               collated("ttime", 5), collated("des", 150), integer("s#") },
             "PK_transactions", { "id" } };
}

db::TableDef master_controls_table()
{
    return { "controls",
             { smallint("levels", false), smallint("cy", false), smallint("opendlg"), integer("dar"), integer("par") },
             "", {} };
}

db::TableDef unit_table()
{
    return { "unit", { collated("unit", 150, false) }, "PK_unit", { "unit" } };
}

db::TableDef bargashti_table()
{
    return { "bargashti", { collated("c#", 15, false) }, "PK_c#", { "c#" } };
}

db::TableDef des_table()
{
    return { "des", { identity(integer("id")), integer("k#"), integer("m#"), collated("des", 500) }, "PK_des", { "id" } };
}

db::TableDef company_table()
{
    return { "company",
             { collated("cdes", 50), collated("cname", 50, false), collated("ctype", 50), collated("ecode", 15),
               collated("cabb", 30), collated("cedes", 50), collated("cename", 50), collated("c#", 20),
               collated("city", 20), collated("addr", 500), collated("postal", 15), collated("pbox", 20),
               collated("tel", 50), collated("mob", 50), collated("fax", 50), collated("email", 150),
               collated("eaddr", 200) },
             "", {} };
}

db::TableDef persons_table()
{
    return { "persons",
             { collated("pname", 150, false), collated("post", 150), collated("p#", 15), collated("m#", 12),
               collated("cname", 50) },
             "", {} };
}

db::TableDef blist_table()
{
    return { "blist",
             { bigint("r#"), collated("syear", 2), integer("k#"), integer("m#"), integer("t#1"), integer("t#2"),
               collated("mdate", 8), collated("s#", 20), collated("des", 300), bigint("bed"), bigint("bes") },
             "", {} };
}

db::TableDef attachment_moves_table()
{
    return { "attachment_moves",
             { identity(bigint("id")), varchar("root", 32, false), varchar("syear", 2, false), varchar("stage", 40, false),
               smallint("phase", false), smallint("kind", false), bigint("was", false), bigint("becomes", false) },
             "PK_attachment_moves", { "id" } };
}

}  // namespace schema_steps

namespace schema_steps {

void create_missing_indexes(db::Connection& connection)
{
    struct Index {
        const char* name;
        const char* statement;
    };
    static const Index indexes[] = {
        // A header found by year and number, its flags and date read from the index alone,
        // by voucher entry and by every report that looks up each line's header. The year
        // leads so that one year's headers lie together: led by the number, a year's
        // lookups in a book of ten years reached ten times the pages.
        { "IX_hs_syear_s_ufix",
          "create index \"IX_hs_syear_s_ufix\" on \"hs\" (\"syear\", \"s#\", \"ufix\", \"tem\", \"fix\", \"sdate\")" },
        { "IX_hs_syear_atf", "create index \"IX_hs_syear_atf\" on \"hs\" (\"syear\", \"atf\")" },
        // The trial balances read a year's lines, their accounts and amounts and whether they
        // count, from the index alone, never the line itself: on a book of a million vouchers
        // reading the lines was a third of a trial balance.
        { "IX_bs_syear_s_k_counted",
          "create index \"IX_bs_syear_s_k_counted\" on \"bs\" (\"syear\", \"s#\", \"k#\", \"m#\", \"bed\", \"bes\","
          " \"counted\")" },
        { "IX_bs_k_m", "create index \"IX_bs_k_m\" on \"bs\" (\"k#\", \"m#\")" },
        // A ledger reads one account's lines of one year: the year before the subsidiary
        // account, so that the other years' lines of the account are never reached.
        { "IX_bs_k_syear_m", "create index \"IX_bs_k_syear_m\" on \"bs\" (\"k#\", \"syear\", \"m#\")" },
        // The bank list is read after every line stored: its few named banks, not every line.
        { "IX_bs_bank", "create index \"IX_bs_bank\" on \"bs\" (\"bank\")" },
    };
    // Indexes that one above took the place of: every write would still pay for them.
    static const char* const replaced[] = { "IX_bs_syear_s", "IX_bs_syear_s_k", "IX_hs_syear_s", "IX_hs_s_syear" };
    bool created = false;
    for (const auto& index : indexes) {
        if (connection.index_exists(index.name))
            continue;
        connection.execute_script(std::string(index.statement) + ";\n");
        created = true;
    }
    for (const char* name : replaced) {
        if (connection.index_exists(name))
            connection.execute_script("drop index \"" + std::string(name) + "\";\n");
    }
    if (created)
        connection.analyze();
}

void in_database(db::Connection& connection, const std::string& catalogue, const std::function<void()>& work)
{
    const std::string previous = connection.database();
    connection.use_database(catalogue);
    try {
        work();
    } catch (...) {
        connection.use_database(previous);
        throw;
    }
    connection.use_database(previous);
}

}  // namespace schema_steps

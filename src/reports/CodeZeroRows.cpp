#include "reports/CodeZeroRows.h"

#include "platform/db/error.h"
#include "platform/db/query.h"

#include <cstdint>

namespace code_zero_rows {

void ensure(db::Connection& connection, int level)
{
    db::Query q(connection);
    q.sql().add("insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\")");
    q.sql().add("select 0, '', '', :tl, 0 where not exists");
    q.sql().add("(select 1 from \"Tafsil\" where \"T#\" = 0 and \"tl\" = :tl)");
    q.param("tl") = std::int64_t { level };
    try {
        db::Transaction t(connection);
        q.exec_sql();
        t.commit();
    } catch (const db::DbError& e) {
        // The table's key on code and level refused the row: another workstation wrote it
        // between our test and our insert, so it is there, once.
        if (e.kind() != db::ErrorKind::Constraint)
            throw;
    }
}

void blank(db::Connection& connection, int level)
{
    ensure(connection, level);
    // Renamed in place rather than deleted and written again, so that a workstation doing
    // the same at the same moment never meets the row missing or twice.
    db::Query q(connection);
    q.sql().add("update \"Tafsil\" set \"TName\" = ' ', \"Have\" = ' ' where \"T#\" = 0 and \"tl\" = :tl");
    q.param("tl") = std::int64_t { level };
    q.exec_sql();
}

}  // namespace code_zero_rows

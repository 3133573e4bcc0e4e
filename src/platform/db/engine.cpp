/*
 * Holds the engine-neutral helpers for quoting names and splitting an insert's returned row, and
 * the default refusal to list tables.
 */
#include "platform/db/engine.h"

#include "platform/db/error.h"

namespace db {

std::string quote_identifier(const std::string& name)
{
    // A zero byte would end the name early wherever it is read as a C string.
    if (name.empty() || name.find('"') != std::string::npos || name.find('\0') != std::string::npos) {
        throw DbError(ErrorKind::Other, 0, "Invalid identifier '" + name + "'");
    }
    return "\"" + name + "\"";
}

std::string column_list(const std::vector<std::string>& columns)
{
    std::string out;
    for (const auto& c : columns) {
        // A quoted name is never empty, so an empty text means the first column: Year and No give
        // "Year", "No".
        if (!out.empty()) {
            out += ", ";
        }
        out += quote_identifier(c);
    }
    return out;
}

InsertedRow split_identity(StatementResult returned)
{
    InsertedRow row;
    if (!returned.rows.empty() && !returned.rows.front().empty()) {
        row.identity = returned.rows.front().front();
        returned.rows.front().erase(returned.rows.front().begin());
    }
    // The heading goes even when no row came back, so names and values stay aligned.
    if (!returned.columns.empty()) {
        returned.columns.erase(returned.columns.begin());
    }
    row.stored = std::move(returned);
    return row;
}

std::vector<std::string> Engine::table_names()
{
    // An engine that cannot list its tables says so rather than answering "none".
    throw DbError(ErrorKind::Other, 0, "This database engine cannot list the tables of a database");
}

} // namespace db

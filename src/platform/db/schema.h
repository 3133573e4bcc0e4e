#pragma once

#include <string>
#include <vector>

namespace db {

// Column types as the system declares them; each engine maps them to its own.
enum class ColumnType { TinyInt, SmallInt, Int, BigInt, VarChar, Float };

struct ColumnDef {
    std::string name;
    ColumnType type = ColumnType::Int;
    int length = 0;          // VarChar only
    bool nullable = true;
    bool collated = false;   // COLLATE Arabic_CS_AI
    bool identity = false;   // identity (1, 1)
    std::string default_sql {}; // a constant the rows take where none is written ("" : none)
};

struct TableDef {
    std::string name;
    std::vector<ColumnDef> columns;
    std::string primary_key_name;           // empty: no key
    std::vector<std::string> primary_key;   // column names
};

// A statement the database runs after each row a statement writes, whoever wrote it.
enum class TriggerEvent { Insert, Update, Delete };

struct RowTrigger {
    std::string name;
    std::string table;
    TriggerEvent event = TriggerEvent::Insert;
    std::vector<std::string> columns;     // Update: only when one of these is written
    // Groups of expressions over the row (new."c", old."c"): on a server two sessions whose
    // rows give the same values of a group run their triggers one after the other, so that
    // neither works from what the other has not yet committed.
    std::vector<std::vector<std::string>> serialize_on;
    // Statements in the SQL both engines run, reading the row as new."c" and old."c".
    std::vector<std::string> statements;
    // Or, for an insert or update: the column of the written row that takes `value` (an
    // expression over new."c"), set as the row is written where the engine can, so that
    // the row is not written twice.
    std::string sets_column;
    std::string value;
};

}  // namespace db

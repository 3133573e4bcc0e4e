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
};

struct TableDef {
    std::string name;
    std::vector<ColumnDef> columns;
    std::string primary_key_name;           // empty: no key
    std::vector<std::string> primary_key;   // column names
};

}  // namespace db

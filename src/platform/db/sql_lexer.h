#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// A statement with its ":name" parameters cut out: text pieces around the slots, and
// the name of each slot in order (a name may appear in several slots).
struct ParsedStatement {
    std::vector<std::string> pieces; // pieces.size() == slots.size() + 1
    std::vector<std::string> slots;

    // The text with every slot written by `placeholder(n)` (n counts from 1).
    template <typename F> std::string render(F placeholder) const
    {
        std::string out = pieces.front();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            out += placeholder(static_cast<int>(i + 1));
            out += pieces[i + 1];
        }
        return out;
    }
    std::string text() const; // with the ":name" spellings put back
};

// A select that reads one base table and nothing else, so its rows can be written back.
struct SingleTableSelect {
    std::string table; // as written, without quotes
    std::size_t from_offset = 0; // where the top-level FROM starts in the statement
    // The select list's items that name a column of the table as they stand ("k#", b."k#"),
    // and whether it holds a "*": what the table itself must have, unlike an expression.
    std::vector<std::string> named_columns;
    bool star = false;
};

// Splits a batch at ";" outside literals, quoted identifiers and comments; statements
// holding only blanks and comments are dropped.
std::vector<std::string> split_statements(std::string_view batch);

// ":name" outside literals, quoted identifiers and comments; "::" is left alone.
ParsedStatement parse_parameters(std::string_view statement);

// The first keyword of a statement, lower-cased ("select", "insert", ...).
std::string leading_keyword(std::string_view statement);

// A statement after which what a session knows of the tables may be wrong: one that
// creates, alters or drops something, or rolls back (a table made inside is gone again).
bool may_change_schema(std::string_view statement);

// Recognises "select ... from <table> [alias] [where/order/limit ...]" with no join,
// union, grouping or distinct at the top level.
std::optional<SingleTableSelect> single_table_select(std::string_view statement);

} // namespace db

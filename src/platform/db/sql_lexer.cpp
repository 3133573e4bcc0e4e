/*
 * Reads SQL text just far enough to cut, classify and rewrite it, without a full grammar. Every
 * scan here shares one rule, kept in a single helper: literals, quoted identifiers and comments
 * are stepped over whole, so a semicolon, colon or keyword inside them has no effect. Splitting a
 * batch, finding parameters and reading the first keyword work directly on the bytes. Only the
 * test for a select of one table builds a token list first, because it needs parenthesis depth and
 * lookahead. No function keeps state between calls, and unterminated quotes or comments run to the
 * end of the input instead of raising an error.
 */
#include "platform/db/sql_lexer.h"

#include "platform/os/paths.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace db {

namespace {

bool is_name_byte(char c)
{
    // The cast matters because isalnum is undefined for a negative char. Bytes from 0x80 up count
    // as name bytes, so a multi-byte UTF-8 letter is never split.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '#' || c == '$' || u >= 0x80;
}

// Length of the literal, quoted identifier or comment starting at i, or 0.
std::size_t skip_quoted(std::string_view s, std::size_t i)
{
    const char c = s[i];
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < s.size()) {
            if (s[j] == c) {
                // With 'a''b' the pair at offsets 2 and 3 is jumped over and the quote at 5 closes
                // it, giving length 6.
                if (j + 1 < s.size() && s[j + 1] == c) { // doubled quote inside
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return s.size() - i;
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
        const auto end = s.find('\n', i);
        // The newline is left out of the length; callers then meet it as ordinary whitespace.
        return (end == std::string_view::npos ? s.size() : end) - i;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        const auto end = s.find("*/", i + 2);
        return (end == std::string_view::npos ? s.size() : end + 2) - i;
    }
    return 0;
}

// A string literal is reduced to a lone ' in both text and raw; its content is not kept. Test
// quoted before comparing text with a keyword or symbol, since a quoted identifier may spell
// either.
struct Token {
    std::string text; // words lower-cased, quoted identifiers unquoted
    std::string raw; // words as written
    bool quoted = false;
    int depth = 0; // parenthesis depth
    std::size_t offset = 0;
};

std::vector<Token> tokenize(std::string_view s)
{
    std::vector<Token> tokens;
    int depth = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '"') {
            const auto n = skip_quoted(s, i);
            const auto end = i + n;
            std::string name;
            for (std::size_t j = i + 1; j < end; ++j) {
                if (s[j] == '"') {
                    if (j + 1 < end && s[j + 1] == '"') { // doubled quote stands for one
                        name += '"';
                        ++j;
                        continue;
                    }
                    break;
                }
                name += s[j];
            }
            tokens.push_back({ name, name, true, depth, i });
            i += n;
            continue;
        }
        // A literal leaves a marker token, so it still counts as an operand; a comment leaves
        // nothing.
        if (const auto n = skip_quoted(s, i)) {
            if (c == '\'') {
                tokens.push_back({ "'", "'", false, depth, i });
            }
            i += n;
            continue;
        }
        if (is_name_byte(c)) {
            std::size_t j = i;
            while (j < s.size() && is_name_byte(s[j])) {
                ++j;
            }
            tokens.push_back({ os::lower_ascii(s.substr(i, j - i)), std::string(s.substr(i, j - i)), false, depth, i });
            i = j;
            continue;
        }
        // Depth drops before ")" is stored and rises after "(" is stored, so both carry the depth
        // outside them: in f(a) only a has depth 1.
        if (c == ')') {
            --depth;
        }
        tokens.push_back({ std::string(1, c), std::string(1, c), false, depth, i });
        if (c == '(') {
            ++depth;
        }
        ++i;
    }
    return tokens;
}

bool is_word(const Token& t, std::string_view w)
{
    return !t.quoted && t.text == w;
}

} // namespace

std::string ParsedStatement::text() const
{
    // Placeholder numbers start at 1 while slots is indexed from 0.
    return render([this](int n) { return ":" + slots[static_cast<std::size_t>(n - 1)]; });
}

// A piece holding only blanks and comments is dropped: "a; -- x\n; b" gives "a" and "b". Comments
// inside a piece that has code stay in it.
std::vector<std::string> split_statements(std::string_view batch)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    bool has_code = false;
    auto flush = [&](std::size_t end) {
        if (has_code) {
            auto statement = batch.substr(start, end - start);
            statement.remove_prefix(std::min(statement.find_first_not_of(" \t\r\n"), statement.size()));
            // has_code guarantees a non-blank byte here, so both searches succeed and the trimmed
            // statement is not empty.
            statement.remove_suffix(statement.size() - (statement.find_last_not_of(" \t\r\n") + 1));
            out.emplace_back(statement);
        }
        has_code = false;
        start = end + 1;
    };
    for (std::size_t i = 0; i < batch.size();) {
        const char c = batch[i];
        if (const auto n = skip_quoted(batch, i)) {
            if (c == '\'' || c == '"') {
                has_code = true;
            }
            i += n;
            continue;
        }
        if (c == ';') {
            flush(i);
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            has_code = true;
        }
        ++i;
    }
    // The last statement needs no semicolon; after a final one, start already equals the size.
    if (start < batch.size()) {
        flush(batch.size());
    }
    return out;
}

// Pieces and slots alternate, with one more piece than slots: "a=:x and b=:x" gives pieces "a=", "
// and b=", "" and slots x, x. A repeated name gets a slot for each occurrence.
ParsedStatement parse_parameters(std::string_view s)
{
    ParsedStatement out;
    std::string piece;
    for (std::size_t i = 0; i < s.size();) {
        if (const auto n = skip_quoted(s, i)) {
            piece.append(s.substr(i, n));
            i += n;
            continue;
        }
        // Both colons are consumed together; otherwise the second one in x::int would start a
        // parameter named int.
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') { // a cast, not a name
            piece += "::";
            i += 2;
            continue;
        }
        if (s[i] == ':' && i + 1 < s.size() && is_name_byte(s[i + 1])) {
            std::size_t j = i + 1;
            while (j < s.size() && is_name_byte(s[j])) {
                ++j;
            }
            out.pieces.push_back(std::move(piece));
            // A moved-from string has unspecified content, so it is cleared before being reused.
            piece.clear();
            out.slots.emplace_back(s.substr(i + 1, j - i - 1));
            i = j;
            continue;
        }
        piece += s[i++];
    }
    out.pieces.push_back(std::move(piece));
    return out;
}

// Asked of every statement run: it reads no further than the first token.
std::string leading_keyword(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        // Opening parentheses are skipped, so "(select 1)" still reads as select.
        if (std::isspace(static_cast<unsigned char>(c)) || c == '(') {
            ++i;
            continue;
        }
        if (c == '"') {
            return {};
        }
        if (const auto n = skip_quoted(s, i)) {
            if (c == '\'') {
                return "'";
            }
            i += n; // a comment
            continue;
        }
        if (is_name_byte(c)) {
            std::size_t j = i;
            while (j < s.size() && is_name_byte(s[j])) {
                ++j;
            }
            return os::lower_ascii(s.substr(i, j - i));
        }
        return std::string(1, c);
    }
    return {};
}

// Looks at the first keyword alone, so a batch must be split beforehand. Rollback counts because
// it can undo a schema change.
bool may_change_schema(std::string_view statement)
{
    const auto keyword = leading_keyword(statement);
    return keyword == "create" || keyword == "alter" || keyword == "drop" || keyword == "rollback";
}

// Returns a value only when the statement matches a narrow shape; whatever is not recognised gives
// nullopt.
std::optional<SingleTableSelect> single_table_select(std::string_view statement)
{
    const auto tokens = tokenize(statement);
    if (tokens.empty() || !is_word(tokens[0], "select")) {
        return std::nullopt;
    }
    if (tokens.size() > 1 && (is_word(tokens[1], "distinct") || is_word(tokens[1], "all"))) {
        return std::nullopt;
    }

    static constexpr std::array<std::string_view, 8> combining
        = { "union", "intersect", "except", "group", "having", "join", "window", "values" };
    // Token 0 is select, so 0 can stand for "not found yet".
    std::size_t from = 0;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const auto& t = tokens[i];
        // An aggregate in the select list makes one row of many: nothing to write back.
        static constexpr std::array<std::string_view, 5> aggregates = { "count", "sum", "min", "max", "avg" };
        // Checked before the depth test, so an aggregate nested in another call, as in
        // coalesce(sum(x), 0), is caught too.
        if (from == 0 && !t.quoted && i + 1 < tokens.size() && tokens[i + 1].text == "("
            && std::find(aggregates.begin(), aggregates.end(), t.text) != aggregates.end()) {
            return std::nullopt;
        }
        // Nested tokens are ignored, so a union inside a where subquery does no harm and the from
        // in extract(year from d) is not taken for the clause.
        if (t.depth != 0 || t.quoted) {
            continue;
        }
        if (std::find(combining.begin(), combining.end(), t.text) != combining.end()) {
            return std::nullopt;
        }
        if (from == 0 && t.text == "from") {
            from = i;
        }
    }
    if (from == 0 || from + 1 >= tokens.size()) {
        return std::nullopt;
    }

    const auto& table = tokens[from + 1];
    // Refuses a subquery or literal as the source; the empty test also protects the front() calls
    // on this token.
    if (table.text == "(" || table.text == "'" || table.text.empty()) {
        return std::nullopt;
    }
    if (!table.quoted && !is_name_byte(table.text.front())) {
        return std::nullopt;
    }

    // After the table: an optional alias, then nothing but the clauses of one table.
    std::size_t i = from + 2;
    if (i < tokens.size() && is_word(tokens[i], "as")) {
        ++i;
    }
    static constexpr std::array<std::string_view, 5> clauses = { "where", "order", "limit", "offset", "for" };
    // A clause word here is not an alias: in "from t where" the index stays on where for the check
    // below.
    if (i < tokens.size() && tokens[i].depth == 0
        && (tokens[i].quoted
            || (is_name_byte(tokens[i].text.front())
                && std::find(clauses.begin(), clauses.end(), tokens[i].text) == clauses.end()))) {
        ++i; // the alias
    }
    if (i < tokens.size()) {
        const auto& next = tokens[i];
        if (next.quoted || std::find(clauses.begin(), clauses.end(), next.text) == clauses.end()) {
            return std::nullopt; // a comma, a dot, a second table, ...
        }
    }
    SingleTableSelect out { table.raw, tokens[from].offset, {}, false };
    // An item is a column when it is a name, alone or after its table's alias and a dot.
    auto take_item = [&](std::size_t first, std::size_t end) {
        const Token& last = tokens[end - 1];
        // Three tokens qualify only with a dot in the middle, so t.b is taken while "a as b" and
        // "c + 1" are passed over.
        const bool qualified = end - first == 3 && tokens[first + 1].text == ".";
        if (end - first != 1 && !qualified)
            return;
        // Quoting makes even "null" a column name, and its case is kept; unquoted names are stored
        // lower-cased.
        if (last.quoted) {
            out.named_columns.push_back(last.text);
            return;
        }
        // A number, a literal or a keyword such as null is no column.
        if (last.text == "*")
            out.star = true;
        else if (is_name_byte(last.text.front()) && !std::isdigit(static_cast<unsigned char>(last.text.front()))
                 && last.text != "null" && last.text != "true" && last.text != "false")
            out.named_columns.push_back(last.text);
    };
    std::size_t item = 1;
    // The loop runs up to and including from, which closes the last item as a comma would. For
    // "select a, t.b, c+1 from t" the items are tokens 1, 3 to 5 and 7 to 9, and the named columns
    // are a and b.
    for (std::size_t k = 1; k <= from; ++k) {
        if (k == from || (tokens[k].depth == 0 && !tokens[k].quoted && tokens[k].text == ",")) {
            // take_item reads the token before end, so an empty item must not reach it.
            if (k > item) take_item(item, k);
            item = k + 1;
        }
    }
    return out;
}

} // namespace db

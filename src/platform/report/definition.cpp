/*
 * Turns the text of a report definition into a Definition, one line at a time. LineReader splits a
 * line into tokens, the first token picks the branch in parse_definition, and helpers fill the
 * page lines, columns and value terms. Whatever a line gets wrong throws a ReportError through
 * LineReader::fail, so no half-read Definition reaches the caller. Checks that need the whole
 * text, such as whether a placeholder is declared, wait until the last line is read.
 */
#include "platform/report/definition.h"

#include "platform/report/report_error.h"
#include "platform/report/template_text.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace report {

namespace {

// One piece of a line: width=12 gives key "width" and value "12", while bold gives an empty key
// and value "bold". Whether the value was quoted is not recorded.
struct Token {
    std::string key;     // empty for a positional word or text
    std::string value;
};

// Carries the report name and line number for error messages. It keeps a reference to the name, so
// it must not outlive that string.
class LineReader final {
public:
    LineReader(const std::string& report, int line) : m_report(report), m_line(line) {}

    // Being noreturn lets align end in a call to it without returning a value.
    [[noreturn]] void fail(const std::string& why) const
    {
        throw ReportError("report \"" + m_report + "\", line " + std::to_string(m_line) + ": " + why);
    }

    // Cuts a line at white space, except inside quotes. No space may stand before "=": in "width
    // =12" the word "width" becomes a token of its own and the "=" then fails for want of a name.
    // In "width= 12" the value is empty and 12 is a separate token.
    std::vector<Token> tokens(std::string_view text) const
    {
        std::vector<Token> out;
        std::size_t i = 0;
        while (i < text.size()) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            Token token;
            std::string word;
            // A word also stops at a quote, so abc"d e" gives two tokens, abc and then d e.
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '"'
                   && text[i] != '=')
                word += text[i++];
            if (i < text.size() && text[i] == '=') {
                if (word.empty())
                    fail("a value without a name");
                token.key = word;
                ++i;
                // An unquoted value runs to the next white space and may itself contain "=" or
                // quotes.
                if (i < text.size() && text[i] == '"')
                    token.value = quoted(text, i);
                else
                    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
                        token.value += text[i++];
            } else if (word.empty() && i < text.size() && text[i] == '"') {
                token.value = quoted(text, i);
            } else {
                token.value = word;
            }
            out.push_back(std::move(token));
        }
        return out;
    }

    // from_chars stops at the first character that does not fit, so "12px" would read as 12;
    // comparing `end` with the end of the text rejects it. Overflow arrives through ec, and an
    // empty value fails as well.
    int number(const Token& t) const
    {
        int n = 0;
        auto [end, ec] = std::from_chars(t.value.data(), t.value.data() + t.value.size(), n);
        if (ec != std::errc() || end != t.value.data() + t.value.size() || n <= 0)
            fail(t.key + " must be a positive whole number, not \"" + t.value + "\"");
        return n;
    }

    Align align(const Token& t) const
    {
        if (t.value == "start")
            return Align::Start;
        if (t.value == "center")
            return Align::Center;
        if (t.value == "end")
            return Align::End;
        fail("align is start, center or end, not \"" + t.value + "\"");
    }

private:
    std::string quoted(std::string_view text, std::size_t& i) const
    {
        std::string out;
        ++i;
        while (i < text.size() && text[i] != '"') {
            // A backslash at the very end of the line has nothing to escape; it is taken as it is,
            // and the missing quote is reported below.
            if (text[i] == '\\' && i + 1 < text.size())
                ++i;
            out += text[i++];
        }
        if (i >= text.size())
            fail("a text without its closing quote");
        ++i;
        return out;
    }

    const std::string& m_report;
    int m_line;
};

// Splits a sum of columns into signed terms. "a - b" collects a, closes it at the minus, marks the
// next term negative and closes b after the loop. White space is dropped wherever it stands, and +
// and - cannot be part of an alias.
std::vector<Term> parse_terms(const LineReader& reader, const std::string& expression)
{
    std::vector<Term> terms;
    Term current;
    bool signed_term = false;
    auto close_term = [&] {
        if (current.alias.empty())
            reader.fail("value \"" + expression + "\" has an empty term");
        terms.push_back(current);
        current = {};
    };
    for (char c : expression) {
        if (c == '+' || c == '-') {
            // A sign at the very start opens the first term and closes nothing. In "--a" the
            // second sign finds signed_term set and closes a term without a name, which fails;
            // "a-" fails the same way at the final close_term.
            if (!current.alias.empty() || signed_term || !terms.empty())
                close_term();
            current.negative = (c == '-');
            signed_term = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            current.alias += c;
        }
    }
    close_term();
    return terms;
}

// A list of column names separated by commas, none of them empty.
std::vector<std::string> split_list(const LineReader& reader, const Token& t)
{
    // Starting with one empty name makes each comma open the next. "a,b" gives two names, while
    // "a,,b", "a," and an empty value leave an empty one, which is refused below. Spaces around a
    // name are kept.
    std::vector<std::string> names(1);
    for (char c : t.value) {
        if (c == ',')
            names.emplace_back();
        else
            names.back() += c;
    }
    for (const auto& n : names)
        if (n.empty())
            reader.fail(t.key + " lists column names separated by commas, not \"" + t.value + "\"");
    return names;
}

// Reads a heading or footer line; token 0 is the keyword. The first bare token other than bold is
// the text, and a second one is refused as an unknown setting.
TextLineSpec text_line(const LineReader& reader, const std::vector<Token>& tokens)
{
    TextLineSpec line;
    // A flag of its own, because an empty text written as "" is a text too and must not count as
    // missing.
    bool have_text = false;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.key.empty() && t.value == "bold")
            line.bold = true;
        else if (t.key.empty() && !have_text) {
            line.text = t.value;
            have_text = true;
        } else if (t.key == "align")
            line.align = reader.align(t);
        else if (t.key == "size")
            line.size = reader.number(t);
        else
            reader.fail("unknown setting \"" + (t.key.empty() ? t.value : t.key) + "\"");
    }
    if (!have_text)
        reader.fail("a line without its text");
    return line;
}

// Reads the settings in whatever order they come; rules between settings are checked after the
// loop for that reason. The value expression is held aside and parsed only once it is known to
// stand without an alias.
ColumnDefinition column(const LineReader& reader, const std::vector<Token>& tokens)
{
    ColumnDefinition c;
    std::string value;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.key == "caption")
            c.caption = t.value;
        else if (t.key == "alias")
            c.alias = t.value;
        else if (t.key == "value")
            value = t.value;
        else if (t.key == "width")
            c.width = reader.number(t);
        else if (t.key == "align")
            c.align = reader.align(t);
        else if (t.key == "reset" && t.value == "group")
            c.reset_by_group = true;
        else if (t.key.empty() && t.value == "amount")
            c.amount = true;
        else if (t.key.empty() && t.value == "sum")
            c.sum = true;
        else if (t.key.empty() && t.value == "running")
            c.running = true;
        else
            reader.fail("unknown setting \"" + (t.key.empty() ? t.value : t.key) + "\" of a column");
    }
    // The two sides are equal when both settings are missing or both are given, so this refuses
    // either case.
    if (c.alias.empty() == value.empty())
        reader.fail("a column reads either alias= or value=");
    if (!value.empty()) {
        c.terms = parse_terms(reader, value);
        c.amount = true;
    }
    if (c.running && c.sum)
        reader.fail("a running column is not summed");
    // Summing and running totals work on amounts, so either word implies amount and the line need
    // not say it.
    if ((c.running || c.sum) && !c.amount && !c.computed())
        c.amount = true;
    if (c.reset_by_group && !c.running)
        reader.fail("reset=group is for running columns");
    return c;
}

}  // namespace

// Compares byte by byte through the C locale's tolower. The cast to unsigned char is needed
// because tolower is undefined for negative values other than EOF, which bytes above 127 can be
// where char is signed.
bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool Definition::declares(std::string_view parameter) const
{
    for (const auto& p : parameters)
        if (same_name(p, parameter))
            return true;
    return false;
}

// `name` serves as the report's name and appears in error messages. Settings may be spread over
// many lines: columns, sorts, groups and page lines add up in file order, while a later page,
// heads or rows setting replaces the earlier one.
Definition parse_definition(std::string_view text, const std::string& name)
{
    Definition d;
    d.name = name;
    std::istringstream in { std::string(text) };
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so that messages give the line
        // number an editor shows.
        ++number;
        // getline cuts at \n only, so a file with Windows line ends leaves a \r on each line.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const LineReader reader(name, number);
        const auto tokens = reader.tokens(raw);
        if (tokens.empty() || (tokens[0].key.empty() && tokens[0].value.starts_with("#")))
            continue;
        if (!tokens[0].key.empty())
            reader.fail("a line starts with its keyword");
        const std::string& keyword = tokens[0].value;
        // The rest of this line is not used; the name comes from the caller.
        if (keyword == "report") {
            continue;
        } else if (keyword == "page") {
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                if (tokens[i].key == "rows")
                    d.rows_per_page = reader.number(tokens[i]);
                else if (tokens[i].key == "orientation" && tokens[i].value == "portrait")
                    d.orientation = Orientation::Portrait;
                else if (tokens[i].key == "orientation" && tokens[i].value == "landscape")
                    d.orientation = Orientation::Landscape;
                else
                    reader.fail("unknown page setting \"" + tokens[i].key + tokens[i].value + "\"");
            }
        } else if (keyword == "parameter") {
            if (tokens.size() < 2)
                reader.fail("parameter without a name");
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                // Each name is stored before the next is checked, so a repeat within one line is
                // caught too. Case is ignored: "parameter Year year" fails.
                if (d.declares(tokens[i].value))
                    reader.fail("parameter \"" + tokens[i].value + "\" is declared twice");
                d.parameters.push_back(tokens[i].value);
            }
        } else if (keyword == "heading") {
            d.header.push_back(text_line(reader, tokens));
        } else if (keyword == "footer") {
            d.footer.push_back(text_line(reader, tokens));
        } else if (keyword == "heads" || keyword == "rows") {
            // The line names the whole style: what it leaves out is off.
            CellStyle style;
            // The word plain sets nothing; it lets a line say outright that no style is wanted.
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                const Token& t = tokens[i];
                if (t.key.empty() && t.value == "bold")
                    style.bold = true;
                else if (t.key.empty() && t.value == "underline")
                    style.underline = true;
                else if (t.key.empty() && t.value == "wrap")
                    style.wrap = true;
                else if (!(t.key.empty() && t.value == "plain"))
                    reader.fail("unknown setting \"" + (t.key.empty() ? t.value : t.key) + "\" of " + keyword
                                + " (bold, underline, wrap or plain)");
            }
            (keyword == "heads" ? d.heads : d.rows) = style;
        } else if (keyword == "column") {
            d.columns.push_back(column(reader, tokens));
        } else if (keyword == "sort") {
            // "sort name" sorts upwards and "sort name desc" downwards. Each line adds one column,
            // and their order in the text is kept in d.sort.
            if (tokens.size() < 2 || tokens.size() > 3 || (tokens.size() == 3 && tokens[2].value != "desc"))
                reader.fail("sort names one column, optionally followed by desc");
            d.sort.push_back({ tokens[1].value, tokens.size() == 3 });
        } else if (keyword == "group") {
            GroupSpec g;
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                if (tokens[i].key == "alias")
                    g.alias = tokens[i].value;
                else if (tokens[i].key == "within")
                    g.within = split_list(reader, tokens[i]);
                else if (tokens[i].key == "header")
                    g.header = tokens[i].value;
                else if (tokens[i].key == "footer")
                    g.footer = tokens[i].value;
                else
                    reader.fail("unknown group setting \"" + tokens[i].key + tokens[i].value + "\"");
            }
            // Checked after the loop, as alias= may stand anywhere on the line.
            if (g.alias.empty())
                reader.fail("a group names its column with alias=");
            d.groups.push_back(std::move(g));
        } else if (keyword == "total") {
            // The keyword alone asks for a total; the caption is optional.
            d.has_total = true;
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                if (tokens[i].key == "caption")
                    d.total_caption = tokens[i].value;
                else
                    reader.fail("unknown total setting \"" + tokens[i].key + tokens[i].value + "\"");
            }
        } else {
            reader.fail("unknown keyword \"" + keyword + "\"");
        }
    }
    // These checks follow the loop because a parameter line may come after the heading that uses
    // it. Parameters match in any case, but page and pages must be in lower case unless declared
    // as parameters.
    if (d.columns.empty())
        throw ReportError("report \"" + name + "\" has no column");
    // Page lines may name only parameters and the page numbers.
    for (const auto* lines : { &d.header, &d.footer })
        for (const auto& line : *lines)
            for (const auto& placeholder : placeholders(line.text))
                if (!d.declares(placeholder) && placeholder != "page" && placeholder != "pages")
                    throw ReportError("report \"" + name + "\": the page line \"" + line.text + "\" names {"
                                      + placeholder + "}, which is not a declared parameter");
    return d;
}

// Names the report after the file without its extension, so sales.txt becomes "sales". An empty
// file opens well and is then refused by parse_definition for having no column.
Definition load_definition(const std::filesystem::path& file)
{
    // Binary mode hands over the bytes as they are; parse_definition deals with the line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ReportError("report file not found: " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return parse_definition(text.str(), file.stem().string());
}

}  // namespace report

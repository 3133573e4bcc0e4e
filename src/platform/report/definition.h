#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class Align { Start, Center, End };   // start is the right edge in a right-to-left page
enum class Orientation { Portrait, Landscape };

// A line of the page header or footer; {name} stands for a parameter, {page} and {pages}
// for the page numbers.
struct TextLineSpec {
    std::string text;
    Align align = Align::Center;
    int size = 10;       // points
    bool bold = false;
};

// How the cells of the column heads or of the rows are set: a text wider than its cell
// wraps onto more lines when asked to, and is cut short otherwise.
struct CellStyle {
    bool bold = false;
    bool underline = false;
    bool wrap = false;
};

// One term of a computed column: +alias or -alias.
struct Term {
    std::string alias;
    bool negative = false;
};

struct ColumnDefinition {
    std::string caption;
    std::string alias;          // a column of the rows; empty for a computed column
    std::vector<Term> terms;    // a computed column: the signed sum of these on the row
    int width = 10;             // relative share of the page width
    Align align = Align::Start;
    bool amount = false;        // whole Rials with thousands separators
    bool sum = false;           // summed in group footers and the report total
    bool running = false;       // the running sum of the value down the rows
    bool reset_by_group = false;   // a running sum that starts again in each outermost group

    bool computed() const { return !terms.empty(); }
};

struct SortSpec {
    std::string alias;
    bool descending = false;
};

struct GroupSpec {
    std::string alias;
    // Columns that tell groups of one alias apart, compared before it: invoice 1 of one
    // year and invoice 1 of the next are two groups.
    std::vector<std::string> within;
    std::string header;   // {name}: a parameter or a column of the group's first row
    std::string footer;   // shown beside the group's sums
};

// A report layout as read from its file.
struct Definition {
    std::string name;
    Orientation orientation = Orientation::Portrait;
    int rows_per_page = 32;
    std::vector<std::string> parameters;
    std::vector<TextLineSpec> header;
    std::vector<ColumnDefinition> columns;
    CellStyle heads { true, false, false };
    CellStyle rows;   // the detail rows; group and total rows are bold whatever it says
    std::vector<SortSpec> sort;
    std::vector<GroupSpec> groups;
    bool has_total = false;
    std::string total_caption;
    std::vector<TextLineSpec> footer;

    bool declares(std::string_view parameter) const;
};

// Reads the text of a layout file; a line that does not read throws ReportError naming
// the report and the line.
Definition parse_definition(std::string_view text, const std::string& name);
// The layout file itself: ReportError when it is missing or does not read.
Definition load_definition(const std::filesystem::path& file);

// ASCII letters compared without regard to case, as the engines treat aliases.
bool same_name(std::string_view a, std::string_view b);

}  // namespace report

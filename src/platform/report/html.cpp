/*
 * Turns a laid-out Document into one HTML string. to_html appends everything to a single buffer in
 * reading order: the style sheet, then for each page its header lines, a table and its footer
 * lines. Row kinds become CSS classes, so the weight of group and total rows comes from the style
 * sheet, while alignment is written inline on lines and cells. Texts taken from the document pass
 * through html_escape on their way into the buffer.
 */
#include "platform/report/html.h"

#include <numeric>

namespace report {

namespace {

// Start maps to right because the page is set right to left; the return after the switch covers a
// value outside the enum.
const char* css_align(Align a)
{
    switch (a) {
    case Align::Start:
        return "right";
    case Align::Center:
        return "center";
    case Align::End:
        return "left";
    }
    return "right";
}

// These names must match the tr selectors in the style sheet of to_html, or the rows lose their
// styling.
const char* row_class(RowKind kind)
{
    switch (kind) {
    case RowKind::Detail:
        return "detail";
    case RowKind::GroupHeader:
        return "group-header";
    case RowKind::GroupFooter:
        return "group-footer";
    case RowKind::Total:
        return "total";
    }
    return "detail";
}

// cls goes into the markup unescaped, so callers pass plain literals; only the line's text is
// escaped.
void text_lines(std::string& out, const std::vector<TextLine>& lines, const char* cls)
{
    for (const auto& line : lines)
        out += std::string("<div class=\"") + cls + "\" style=\"text-align:" + css_align(line.align)
               + ";font-size:" + std::to_string(line.size) + "pt" + (line.bold ? ";font-weight:bold" : "") + "\">"
               + html_escape(line.text) + "</div>\n";
}

// The weight is written even when it is normal, since browsers set th bold by default.
std::string cell_css(const char* selector, const CellStyle& style)
{
    return std::string(selector) + " { font-weight: " + (style.bold ? "bold" : "normal")
           + (style.underline ? "; text-decoration: underline" : "") + (style.wrap ? "" : "; white-space: nowrap")
           + "; }\n";
}

}  // namespace

// One pass over the bytes, so the & of an entity just written is not escaped again. Bytes of
// multi-byte UTF-8 characters never equal these ASCII characters and pass through unchanged.
std::string html_escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string to_html(const Document& document)
{
    std::string out = "<!DOCTYPE html>\n<html dir=\"rtl\" lang=\"fa\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
                      + html_escape(document.name) + "</title>\n"
                      "<style>\n"
                      "body { font-family: 'Noto Naskh Arabic', serif; direction: rtl; }\n"
                      ".page { margin-bottom: 2em; page-break-after: always; }\n"
                      "table { width: 100%; border-collapse: collapse; }\n"
                      "th, td { border: 1px solid #888; padding: 2px 4px; }\n"
                      "tr.group-header td { font-weight: bold; background: #eee; }\n"
                      "tr.group-footer td, tr.total td { font-weight: bold; }\n"
                      + cell_css("th", document.heads) + cell_css("tr.detail td", document.rows)
                      + "</style>\n</head>\n<body>\n";
    // The widths are relative shares, so their sum is the base of the percentages below.
    const int total_width = std::accumulate(document.columns.begin(), document.columns.end(), 0,
                                            [](int sum, const ColumnHead& c) { return sum + c.width; });
    for (const auto& page : document.pages) {
        out += "<div class=\"page\" id=\"page-" + std::to_string(page.number) + "\">\n";
        text_lines(out, page.header, "heading");
        out += "<table>\n<colgroup>";
        // Integer division rounds down: widths 10, 10 and 10 give 33% each. A zero sum gives 0%
        // instead of dividing by zero.
        for (const auto& c : document.columns)
            out += "<col style=\"width:" + std::to_string(total_width ? c.width * 100 / total_width : 0) + "%\">";
        out += "</colgroup>\n<thead><tr>";
        for (const auto& c : document.columns)
            out += "<th>" + html_escape(c.caption) + "</th>";
        out += "</tr></thead>\n<tbody>\n";
        for (const auto& row : page.rows) {
            out += std::string("<tr class=\"") + row_class(row.kind) + "\">";
            if (row.kind == RowKind::GroupHeader) {
                out += "<td colspan=\"" + std::to_string(document.columns.size()) + "\">"
                       + html_escape(row.cells.empty() ? std::string() : row.cells[0]) + "</td>";
            } else {
                // The cell's index also picks its column's alignment, so a row must not have more
                // cells than the document has columns.
                for (std::size_t c = 0; c < row.cells.size(); ++c)
                    out += std::string("<td style=\"text-align:") + css_align(document.columns[c].align) + "\">"
                           + html_escape(row.cells[c]) + "</td>";
            }
            out += "</tr>\n";
        }
        out += "</tbody>\n</table>\n";
        text_lines(out, page.footer, "footer");
        out += "</div>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace report

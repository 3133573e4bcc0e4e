#pragma once

#include "platform/report/definition.h"

#include <string>
#include <vector>

namespace report {

struct TextLine {
    std::string text;
    Align align = Align::Center;
    int size = 10;
    bool bold = false;
};

struct ColumnHead {
    std::string caption;
    int width = 10;
    Align align = Align::Start;
};

enum class RowKind { Detail, GroupHeader, GroupFooter, Total };

// A group header carries its text in the first cell and spans the page; the other kinds
// have one cell per column.
struct Row {
    RowKind kind = RowKind::Detail;
    std::vector<std::string> cells;
};

struct Page {
    int number = 1;
    std::vector<TextLine> header;
    std::vector<Row> rows;
    std::vector<TextLine> footer;
};

// A laid-out report: what every renderer draws, page by page, right to left.
struct Document {
    std::string name;
    Orientation orientation = Orientation::Portrait;
    std::vector<ColumnHead> columns;
    CellStyle heads { true, false, false };
    CellStyle rows;
    std::vector<Page> pages;   // at least one, also for no rows
};

}  // namespace report

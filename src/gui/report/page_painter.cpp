/*
 * Draws one report page with QPainter from the right edge to the left. Header lines are laid from
 * the top of the area and footer lines from its bottom, and both move a shared y position so that
 * the table gets exactly the space left between them. The table step first settles one font size,
 * the column spans and the row heights, and only then draws, because the heights depend on the
 * font and the font may have to shrink to fit. Lengths given in points are turned into device
 * units through the painter's device, so the same code serves screen pictures and high-resolution
 * printers.
 */
#include "gui/report/page_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace gui {

namespace {

constexpr double kCellPaddingPt = 3.0;
constexpr double kRowFontPt = 10.0;
constexpr double kGapPt = 6.0;

// A point is 1/72 inch, so on a 300 dpi device 3 pt become 3 * 300 / 72 = 12.5 units. Padding,
// gaps and pen widths have to pass through here, while fonts are given in points and scaled by Qt.
double points(const QPainter& painter, double pt)
{
    return pt * painter.device()->logicalDpiY() / 72.0;
}

// AlignAbsolute keeps Qt from mirroring left and right when the layout direction is right to left.
// Without it Start would land on the left for Persian text and on the right for numbers, since
// draw_text sets the direction text by text.
Qt::Alignment alignment(report::Align align)
{
    switch (align) {
    case report::Align::Start:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case report::Align::Center:
        return Qt::AlignHCenter;
    case report::Align::End:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    }
    return Qt::AlignRight | Qt::AlignAbsolute;
}

// Amounts and codes read left to right even on a right-to-left page, so that a minus
// stays in front of its number.
Qt::LayoutDirection direction_of(const QString& text)
{
    // One strong right-to-left letter anywhere makes the whole text right to left. Digits, signs
    // and spaces are not strong, so "-1,200" falls through to left to right, and so does an empty
    // text.
    for (const QChar c : text) {
        const auto d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL)
            return Qt::RightToLeft;
    }
    return Qt::LeftToRight;
}

// A text wider than its rectangle wraps onto more lines when asked to, else it is cut
// short with an ellipsis.
void draw_text(QPainter& painter, const QRectF& rect, Qt::Alignment align, const std::string& utf8, bool wrap = false)
{
    const QString text = QString::fromStdString(utf8);
    if (wrap) {
        painter.setLayoutDirection(direction_of(text));
        painter.drawText(rect, static_cast<int>(align | Qt::AlignVCenter | Qt::TextWordWrap), text);
        return;
    }
    // Measures with the painter's current font on its own device, so the caller must set the font
    // before calling. Metrics taken for another device would cut the text at the wrong place.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    painter.setLayoutDirection(direction_of(shown));
    painter.drawText(rect, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

// The height a wrapped text takes in a cell of that width.
double wrapped_height(const QFont& font, QPaintDevice* device, double width, const std::string& utf8)
{
    const QFontMetricsF metrics(font, device);
    // The rectangle is made far taller than a page so that only the width limits the text. The
    // height that comes back covers the lines after wrapping, without any cell padding.
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, QString::fromStdString(utf8)).height();
}

QFont sized(double pt, bool bold, bool underline = false)
{
    QFont font = PagePainter::base_font();
    font.setPointSizeF(pt);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace

// The row count is read from m_pages, not from the parameter, which has already been moved from.
// This relies on m_pages being declared before m_rows_per_page in the class.
PagePainter::PagePainter(report::Pages pages) : m_pages(std::move(pages)), m_rows_per_page(m_pages.rows_per_page()) {}

QFont PagePainter::base_font()
{
    QFont font(QStringLiteral("Noto Naskh Arabic"));
    font.setFamilies({ QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic") });
    font.setStyleHint(QFont::Serif);
    return font;
}

void PagePainter::paint(QPainter& painter, const QRectF& area, int index) const
{
    const report::Page page = m_pages.page(index);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    // top and bottom are passed by reference: after the two calls top lies below the last header
    // line and bottom above the first footer line. The table is then inset by one gap at either
    // end.
    double top = area.top();
    paint_lines(painter, page.header, area, top, false);
    double bottom = area.bottom();
    paint_lines(painter, page.footer, area, bottom, true);

    const double gap = points(painter, kGapPt);
    paint_table(painter, page, QRectF(area.left(), top + gap, area.width(), bottom - top - 2 * gap));
    painter.restore();
}

// Adds up line heights with the same font and the same 1.15 factor that paint_lines uses. The two
// must change together, or a footer would no longer end at the bottom edge of the area.
double PagePainter::lines_height(QPainter& painter, const std::vector<report::TextLine>& lines) const
{
    double height = 0;
    for (const auto& line : lines)
        height += QFontMetricsF(sized(line.size, line.bold), painter.device()).height() * 1.15;
    return height;
}

void PagePainter::paint_lines(QPainter& painter, const std::vector<report::TextLine>& lines, const QRectF& area,
                              double& y, bool from_bottom) const
{
    // A block at the bottom is also drawn downwards in reading order, so y first moves up by the
    // whole block height and stays there as the block's upper edge. A block at the top leaves y
    // below its last line instead.
    if (from_bottom)
        y -= lines_height(painter, lines);
    double at = y;
    for (const auto& line : lines) {
        const QFont font = sized(line.size, line.bold);
        painter.setFont(font);
        const double height = QFontMetricsF(font, painter.device()).height() * 1.15;
        draw_text(painter, QRectF(area.left(), at, area.width(), height), alignment(line.align), line.text);
        at += height;
    }
    if (!from_bottom)
        y = at;
}

void PagePainter::paint_table(QPainter& painter, const report::Page& page, const QRectF& table) const
{
    const auto& columns = m_pages.columns();
    if (columns.empty())
        return;
    const report::CellStyle& heads = m_pages.head_style();
    const report::CellStyle& body = m_pages.row_style();
    // Widths are relative shares, and a width below 1 counts as 1, so the divisor cannot be zero
    // and no column vanishes. Widths 30, 10 and 0 add up to 41; on a table of 410 units the
    // columns get 300, 100 and 10.
    const int total_width = std::accumulate(columns.begin(), columns.end(), 0,
                                            [](int sum, const report::ColumnHead& c) { return sum + std::max(c.width, 1); });

    // One row height for the fullest page, the font shrunk when the rows would not fit.
    double font_pt = kRowFontPt;
    double row_height = QFontMetricsF(sized(font_pt, false), painter.device()).height() * 1.5;
    // The extra row is the column head. The fullest page's row count is used rather than this
    // page's, which keeps the height equal on a half-empty last page. With 30 rows and 620 units
    // the room is 20; a natural height of 25 would shrink the font from 10 pt to 8 pt.
    const double room = table.height() / (m_rows_per_page + 1);
    if (row_height > room) {
        font_pt *= room / row_height;
        row_height = room;
    }
    const double padding = points(painter, kCellPaddingPt);

    // cells[0] is the rightmost column. Only left and width are used later; the vertical position
    // and height come from the row being drawn.
    std::vector<QRectF> cells;   // one column's span at a time, from the right edge
    double right = table.right();
    for (const auto& c : columns) {
        const double width = table.width() * std::max(c.width, 1) / total_width;
        cells.emplace_back(right - width, 0, width, row_height);
        right -= width;
    }

    auto head_font = [&](double pt) { return sized(pt, heads.bold, heads.underline); };
    auto row_font = [&](double pt, const report::Row& row) {
        return sized(pt, body.bold || row.kind != report::RowKind::Detail);
    };
    // A row that wraps is as tall as its tallest cell needs; every other row keeps the
    // shared height.
    auto heights_at = [&](double pt, double base) {
        auto wrapped = [&](const QFont& font, const std::vector<std::string>& texts) {
            double tallest = base;
            for (std::size_t c = 0; c < texts.size() && c < cells.size(); ++c)
                tallest = std::max(tallest, wrapped_height(font, painter.device(), cells[c].width() - 2 * padding,
                                                           texts[c])
                                                + 2 * padding);
            return tallest;
        };
        std::vector<double> heights;
        std::vector<std::string> captions;
        for (const auto& c : columns)
            captions.push_back(c.caption);
        heights.push_back(heads.wrap ? wrapped(head_font(pt), captions) : base);
        for (const auto& row : page.rows)
            heights.push_back(body.wrap && row.kind != report::RowKind::GroupHeader ? wrapped(row_font(pt, row), row.cells)
                                                                                     : base);
        return heights;
    };
    std::vector<double> heights = heights_at(font_pt, row_height);
    const double needed = std::accumulate(heights.begin(), heights.end(), 0.0);
    if (needed > table.height()) {
        // Wrapped rows that would run off the page: everything smaller, in proportion.
        const double scale = table.height() / needed;
        // If the rows need 1250 units and the table has 1000, the scale is 0.8 and a 10 pt font
        // becomes 8 pt. The heights are measured again rather than multiplied, since a smaller
        // font breaks lines at other places.
        font_pt *= scale;
        row_height *= scale;
        heights = heights_at(font_pt, row_height);
    }

    QPen grid(QColor(0x80, 0x80, 0x80));
    grid.setWidthF(points(painter, 0.5));
    // The rectangle helpers below capture this variable by reference, so it must hold the current
    // row's height before any of them is called for that row.
    double height = row_height;
    auto row_rect = [&](double y) { return QRectF(table.left(), y, table.width(), height); };
    auto cell_rect = [&](std::size_t c, double y) { return QRectF(cells[c].left(), y, cells[c].width(), height); };
    // Borders come after the fill and the text so that neither covers them, and the brush is off
    // so that the rectangles do not cover the text. The pen goes back to black because the next
    // row's text is drawn with it.
    auto draw_borders = [&](double y, bool spanning) {
        painter.setPen(grid);
        painter.setBrush(Qt::NoBrush);
        if (spanning) {
            painter.drawRect(row_rect(y));
        } else {
            for (std::size_t c = 0; c < cells.size(); ++c)
                painter.drawRect(cell_rect(c, y));
        }
        painter.setPen(Qt::black);
    };

    double y = table.top();
    height = heights.front();
    painter.fillRect(row_rect(y), QColor(0xe4, 0xe4, 0xe4));
    painter.setFont(head_font(font_pt));
    for (std::size_t c = 0; c < columns.size(); ++c)
        draw_text(painter, cell_rect(c, y).adjusted(padding, 0, -padding, 0), Qt::AlignHCenter, columns[c].caption,
                  heads.wrap);
    draw_borders(y, false);
    y += height;

    for (std::size_t r = 0; r < page.rows.size(); ++r) {
        const report::Row& row = page.rows[r];
        height = heights[r + 1];
        const bool spanning = row.kind == report::RowKind::GroupHeader;
        if (row.kind == report::RowKind::GroupHeader)
            painter.fillRect(row_rect(y), QColor(0xf0, 0xf0, 0xf0));
        else if (row.kind == report::RowKind::Total)
            painter.fillRect(row_rect(y), QColor(0xe4, 0xe4, 0xe4));
        painter.setFont(row_font(font_pt, row));
        if (spanning) {
            draw_text(painter, row_rect(y).adjusted(padding, 0, -padding, 0), alignment(report::Align::Start),
                      row.cells.empty() ? std::string() : row.cells.front());
        } else {
            // A row with fewer cells than columns leaves the remaining ones blank, though still
            // bordered, and surplus cells are not drawn.
            for (std::size_t c = 0; c < row.cells.size() && c < columns.size(); ++c)
                draw_text(painter, cell_rect(c, y).adjusted(padding, 0, -padding, 0), alignment(columns[c].align),
                          row.cells[c], body.wrap);
        }
        draw_borders(y, spanning);
        y += height;
    }
}

}  // namespace gui

#pragma once

#include "platform/report/pages.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace gui {

// Draws the pages of a laid-out report right to left: the heading lines, the column
// heads, the rows the engine put on the page and the page footer. Every page of one
// document gets the same row height, so that the pages line up when printed.
class PagePainter final {
public:
    explicit PagePainter(report::Pages pages);

    // The persian face used for every text of the page.
    static QFont base_font();

    // Paints page index of the report inside area, in the painter's device units; the
    // painter's device decides what a point is. The page is built for the occasion.
    void paint(QPainter& painter, const QRectF& area, int index) const;

private:
    void paint_lines(QPainter& painter, const std::vector<report::TextLine>& lines, const QRectF& area, double& y,
                     bool from_bottom) const;
    double lines_height(QPainter& painter, const std::vector<report::TextLine>& lines) const;
    void paint_table(QPainter& painter, const report::Page& page, const QRectF& table) const;

    report::Pages m_pages;
    int m_rows_per_page = 1;
};

}  // namespace gui

/*
 * Shows a report as a column of page pictures inside a scroll area. ReportView hands the pages to
 * its inner sheet widget, which sizes itself for the whole report at once but renders a page only
 * when a paint event touches it. Finished pictures stay in a small cache that is emptied when
 * other pages are set.
 */
#include "gui/report/report_view.h"

#include "gui/report/report_output.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <map>
#include <optional>

namespace gui {

namespace {

constexpr int kGap = 12;          // around and between the sheets
constexpr std::size_t kKept = 8;  // pictures kept for scrolling back and forth

}  // namespace

// The sheets on their grey ground; each picture is made the first time its page is in sight.
class PageSheets final : public QWidget {
public:
    // Tells Qt not to erase the background first, which obliges paintEvent to fill the whole
    // exposed rectangle itself.
    PageSheets() { setAttribute(Qt::WA_OpaquePaintEvent); }

    void set_pages(std::optional<report::Pages> pages)
    {
        m_pages = std::move(pages);
        m_pictures.clear();
        m_sheet = m_pages ? page_size(m_pages->orientation()) : QSize();
        const int n = count();
        // Three sheets 1122 pixels high need 3 * (1122 + 12) + 12 = 3414 pixels, the last gap
        // lying below the final sheet. The scroll area takes its range from this minimum size.
        setMinimumSize(n ? m_sheet.width() + 2 * kGap : 0, n ? n * (m_sheet.height() + kGap) + kGap : 0);
        updateGeometry();
        update();
    }
    int count() const { return m_pages ? m_pages->count() : 0; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
        if (!m_pages)
            return;
        const int left = (width() - m_sheet.width()) / 2;
        const int step = m_sheet.height() + kGap;
        // Turns the exposed strip into page numbers: with a step of 1134 a top edge of 1200 gives
        // (1200 - 12) / 1134 = 1, the second sheet. Clamping to count() - 1 also makes the loop
        // empty for a report without pages.
        const int first = std::max(0, (event->rect().top() - kGap) / step);
        const int last = std::min(count() - 1, event->rect().bottom() / step);
        for (int i = first; i <= last; ++i)
            painter.drawImage(QPoint(left, kGap + i * step), picture(i));
    }

private:
    const QImage& picture(int index)
    {
        if (auto found = m_pictures.find(index); found != m_pictures.end())
            return found->second;
        // The whole cache is dropped when full, so the returned reference holds only until the
        // next call; paintEvent draws it at once.
        if (m_pictures.size() >= kKept)
            m_pictures.clear();
        return m_pictures.emplace(index, page_image(*m_pages, index)).first->second;
    }

    std::optional<report::Pages> m_pages;
    std::map<int, QImage> m_pictures;
    QSize m_sheet;
};

ReportView::ReportView(QWidget* parent) : QScrollArea(parent), m_sheets(new PageSheets)
{
    // The scroll area takes ownership of the widget, so m_sheets is never deleted here.
    setWidget(m_sheets);
    setWidgetResizable(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void ReportView::clear()
{
    m_sheets->set_pages(std::nullopt);
}

void ReportView::set_pages(const report::Pages& pages)
{
    m_sheets->set_pages(pages);
}

int ReportView::page_count() const
{
    return m_sheets->count();
}

}  // namespace gui

#pragma once

#include "platform/report/pages.h"

#include <QScrollArea>

namespace gui {

class PageSheets;

// What a report viewer control looks like on screen: the pages of its report one under
// another, each as it will print, in a scrolling area. A page is drawn when it scrolls
// into sight, so a long report opens as fast as a short one.
class ReportView final : public QScrollArea {
public:
    explicit ReportView(QWidget* parent = nullptr);

    // Shows the pages afresh; an empty report clears the view.
    void set_pages(const report::Pages& pages);
    void clear();
    int page_count() const;

private:
    PageSheets* m_sheets = nullptr;
};

}  // namespace gui

#pragma once

#include "platform/report/document.h"

#include <QScrollArea>

class QVBoxLayout;

namespace gui {

// What a report viewer control looks like on screen: the pages of its document one under
// another, each as it will print, in a scrolling area.
class ReportView final : public QScrollArea {
public:
    explicit ReportView(QWidget* parent = nullptr);

    // Draws the pages again; an empty document clears the view.
    void set_document(const report::Document& document);
    void clear();
    int page_count() const { return m_pages; }

private:
    QWidget* m_sheets = nullptr;
    QVBoxLayout* m_layout = nullptr;
    int m_pages = 0;
};

}  // namespace gui

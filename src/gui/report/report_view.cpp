#include "gui/report/report_view.h"

#include "gui/report/report_output.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace gui {

ReportView::ReportView(QWidget* parent) : QScrollArea(parent), m_sheets(new QWidget), m_layout(new QVBoxLayout(m_sheets))
{
    m_layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_layout->setSpacing(12);
    m_sheets->setStyleSheet(QStringLiteral("background: #808080;"));
    setWidget(m_sheets);
    setWidgetResizable(true);
}

void ReportView::clear()
{
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_pages = 0;
}

void ReportView::set_document(const report::Document& document)
{
    clear();
    for (int i = 0; i < static_cast<int>(document.pages.size()); ++i) {
        auto* sheet = new QLabel;
        sheet->setPixmap(QPixmap::fromImage(page_image(document, i)));
        sheet->setAccessibleName(QStringLiteral("page %1").arg(i + 1));
        m_layout->addWidget(sheet);
        ++m_pages;
    }
}

}  // namespace gui

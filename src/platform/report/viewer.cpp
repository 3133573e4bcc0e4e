/*
 * Keeps the laid-out pages of a borrowed report together with the revision they were made at, and
 * builds the full document from them only when it is asked for. ViewReport() has to succeed before
 * printing, pages(), document() or html() can work, and setting another source takes the view back
 * to showing nothing.
 */
#include "platform/report/viewer.h"

#include "platform/report/html.h"
#include "platform/report/report.h"

#include <stdexcept>

namespace report {

Viewer::Viewer(forms::Container& parent, std::string name) : forms::Control(parent, std::move(name)) {}

void Viewer::set_report_source(Report* report)
{
    m_source = report;
    m_pages.reset();
    m_document.reset();
    changed(forms::Property::DataSource);
}

void Viewer::ViewReport()
{
    if (!m_source)
        throw std::logic_error("the viewer " + name() + " has no report to show");
    // Assigned only after the layout succeeds: if pages() throws, the earlier pages, revision and
    // document remain.
    m_pages = m_source->pages();
    m_shown_revision = m_source->revision();
    // The cached document belongs to the old pages, so document() must build it anew.
    m_document.reset();
    changed(forms::Property::Data);
}

void Viewer::Refresh()
{
    // A run views and refreshes at once: laying a long ledger out twice would cost as much
    // as everything else done with its rows.
    if (m_pages && m_source && m_source->revision() == m_shown_revision) {
        changed(forms::Property::Data);
        return;
    }
    ViewReport();
}

void Viewer::PrintReport()
{
    if (!m_pages)
        throw std::logic_error("the viewer " + name() + " shows no report to print");
    if (!on_print)
        throw std::logic_error("no printer is attached to the viewer " + name());
    on_print(*m_pages);
}

const Pages& Viewer::pages() const
{
    if (!m_pages)
        throw std::logic_error("the viewer " + name() + " shows no report");
    return *m_pages;
}

const Document& Viewer::document() const
{
    if (!m_document)
        m_document = pages().document();
    return *m_document;
}

std::string Viewer::html() const
{
    return to_html(document());
}

}  // namespace report

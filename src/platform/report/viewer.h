#pragma once

#include "platform/forms/control.h"
#include "platform/report/document.h"
#include "platform/report/pages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace report {

class Report;

// The viewer control of a report window: shows the document of its report source and
// asks the front end to print it. The operations keep the names the system calls them by.
class Viewer final : public forms::Control {
public:
    Viewer(forms::Container& parent, std::string name);

    forms::ComponentKind kind() const override { return forms::ComponentKind::ReportViewer; }

    Report* report_source() const { return m_source; }
    void set_report_source(Report* report);   // borrowed: the window owns the report

    // Lays the source out (ReportError when it cannot be) and shows it; its pages are built
    // as they are looked at.
    void ViewReport();
    // Lays the source out again when its rows or values changed since it was shown.
    void Refresh();
    // Hands the shown report's pages to on_print, which builds each as it prints it;
    // std::logic_error when nothing is shown or no front end prints.
    void PrintReport();

    bool has_document() const { return m_pages.has_value(); }
    // The shown report; std::logic_error when nothing is shown.
    const Pages& pages() const;
    // Every page of it, built on the first call.
    const Document& document() const;
    std::string html() const;

    // The front end's printer: set by the Qt front end, or by a test that records.
    std::function<void(const Pages&)> on_print;

private:
    Report* m_source = nullptr;
    std::optional<Pages> m_pages;
    std::uint64_t m_shown_revision = 0;   // the source's revision the pages were laid out at
    mutable std::optional<Document> m_document;
};

}  // namespace report

#pragma once

#include "platform/report/pages.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace report {
class Viewer;
}

namespace gui {

// Every page of the report on a paged device (PDF writer or printer), one device page per
// report page, in the report's orientation on A4; each page is built as it is painted.
void paint_document(const report::Pages& pages, QPagedPaintDevice& device);

// The report as a PDF file; std::runtime_error when the file cannot be written.
void write_pdf(const report::Pages& pages, const QString& file);

// The report on a printer set up by the caller (a real one or a PDF file).
void print_document(const report::Pages& pages, QPrinter& printer);

// One page as a picture at dots_per_inch, white behind; std::out_of_range for a page the
// report does not have.
QImage page_image(const report::Pages& pages, int index, int dots_per_inch = 96);

// The size of a page's picture at dots_per_inch, in the report's orientation.
QSize page_size(report::Orientation orientation, int dots_per_inch = 96);

// Makes the viewer's print request ask for a printer with the desktop's print dialog and
// print there; a cancelled dialog prints nothing.
void attach_printer(report::Viewer& viewer, QWidget* parent);

}  // namespace gui

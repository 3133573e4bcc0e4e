/*
 * Puts report pages on paper, into a PDF file or into an image, with PagePainter doing the drawing
 * in each case. PDF and printer output share paint_document, which fixes paper, orientation and
 * margins before painting starts; the image path works out the same A4 size and margins in pixels
 * itself. Failures of a paged device surface as report::ReportError, a bad page index as
 * std::out_of_range.
 */
#include "gui/report/report_output.h"

#include "gui/report/page_painter.h"
#include "platform/report/report_error.h"
#include "platform/report/viewer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <stdexcept>

namespace gui {

namespace {

constexpr double kMarginMm = 12.0;

QPageLayout::Orientation orientation_of(report::Orientation orientation)
{
    return orientation == report::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void paint_pages(const report::Pages& pages, QPagedPaintDevice& device, QPainter& painter)
{
    const PagePainter painter_of(pages);
    // The area starts at 0,0 because the device's width and height already exclude the margins set
    // on it.
    const QRectF area(0, 0, device.width(), device.height());
    for (int i = 0; i < pages.count(); ++i) {
        // Beginning the painter opens the first device page, so a new one is asked for only
        // between report pages. Asking for one at i = 0 would put a blank sheet in front.
        if (i > 0 && !device.newPage())
            throw report::ReportError("report " + pages.name() + ": no room for page " + std::to_string(i + 1));
        painter_of.paint(painter, area, i);
    }
}

}  // namespace

void paint_document(const report::Pages& pages, QPagedPaintDevice& device)
{
    // The layout must be in place before the painter begins, since the first page is opened with
    // whatever layout the device has then.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(orientation_of(pages.orientation()));
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        throw report::ReportError("report " + pages.name() + ": the page device does not open");
    paint_pages(pages, device, painter);
    painter.end();
}

void write_pdf(const report::Pages& pages, const QString& file)
{
    QPdfWriter writer(file);
    // Set before painting, because the device's width and height in units follow from the
    // resolution.
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(pages.name()));
    writer.setCreator(QStringLiteral("velmoran"));
    paint_document(pages, writer);
}

void print_document(const report::Pages& pages, QPrinter& printer)
{
    printer.setDocName(QString::fromStdString(pages.name()));
    paint_document(pages, printer);
}

QSize page_size(report::Orientation orientation, int dots_per_inch)
{
    // A4 is about 8.27 by 11.69 inches, so 96 dpi gives 794 by 1122 pixels in portrait and the two
    // swapped in landscape.
    QSizeF size = QPageSize(QPageSize::A4).size(QPageSize::Inch) * dots_per_inch;
    if (orientation == report::Orientation::Landscape)
        size.transpose();
    return size.toSize();
}

QImage page_image(const report::Pages& pages, int index, int dots_per_inch)
{
    if (index < 0 || index >= pages.count())
        throw std::out_of_range("report " + pages.name() + " has no page " + std::to_string(index + 1));
    const QSize size = page_size(pages.orientation(), dots_per_inch);
    QImage image(size, QImage::Format_RGB32);
    // PagePainter converts points by the image's own resolution, so it has to match dots_per_inch
    // or text would come out too large or small for the sheet. 96 dpi is 96 / 0.0254, rounded to
    // 3780 dots per metre.
    const int dots_per_meter = static_cast<int>(std::lround(dots_per_inch / 0.0254));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    image.fill(Qt::white);
    const double margin = kMarginMm / 25.4 * dots_per_inch;
    QPainter painter(&image);
    PagePainter(pages).paint(painter, QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin),
                             index);
    painter.end();
    return image;
}

void attach_printer(report::Viewer& viewer, QWidget* parent)
{
    // The callback keeps only the parent pointer, so the parent widget must live as long as the
    // viewer can still ask for a print.
    viewer.on_print = [parent](const report::Pages& pages) {
        QPrinter printer(QPrinter::HighResolution);
        // Set before the dialog opens so that it starts out with the report's orientation.
        printer.setPageOrientation(orientation_of(pages.orientation()));
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        print_document(pages, printer);
    };
}

}  // namespace gui

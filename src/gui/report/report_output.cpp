#include "gui/report/report_output.h"

#include "gui/report/page_painter.h"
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

QPageLayout::Orientation orientation_of(const report::Document& document)
{
    return document.orientation == report::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void paint_pages(const report::Document& document, QPagedPaintDevice& device, QPainter& painter)
{
    const PagePainter pages(document);
    const QRectF area(0, 0, device.width(), device.height());
    for (int i = 0; i < static_cast<int>(document.pages.size()); ++i) {
        if (i > 0 && !device.newPage())
            throw std::runtime_error("report " + document.name + ": no room for page " + std::to_string(i + 1));
        pages.paint(painter, area, i);
    }
}

}  // namespace

void paint_document(const report::Document& document, QPagedPaintDevice& device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(orientation_of(document));
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("report " + document.name + ": the page device does not open");
    paint_pages(document, device, painter);
    painter.end();
}

void write_pdf(const report::Document& document, const QString& file)
{
    QPdfWriter writer(file);
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(document.name));
    writer.setCreator(QStringLiteral("velmoran"));
    paint_document(document, writer);
}

void print_document(const report::Document& document, QPrinter& printer)
{
    printer.setDocName(QString::fromStdString(document.name));
    paint_document(document, printer);
}

QImage page_image(const report::Document& document, int index, int dots_per_inch)
{
    if (index < 0 || index >= static_cast<int>(document.pages.size()))
        throw std::out_of_range("report " + document.name + " has no page " + std::to_string(index + 1));
    QSizeF size = QPageSize(QPageSize::A4).size(QPageSize::Inch) * dots_per_inch;
    if (document.orientation == report::Orientation::Landscape)
        size.transpose();
    QImage image(size.toSize(), QImage::Format_RGB32);
    const int dots_per_meter = static_cast<int>(std::lround(dots_per_inch / 0.0254));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    image.fill(Qt::white);
    const double margin = kMarginMm / 25.4 * dots_per_inch;
    QPainter painter(&image);
    PagePainter(document).paint(painter, QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin),
                                index);
    painter.end();
    return image;
}

void attach_printer(report::Viewer& viewer, QWidget* parent)
{
    viewer.on_print = [parent](const report::Document& document) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(orientation_of(document));
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        print_document(document, printer);
    };
}

}  // namespace gui

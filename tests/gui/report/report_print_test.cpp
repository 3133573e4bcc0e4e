// Reports drawn by Qt: a trial balance run into the host window, its first page as a
// picture, and the whole report printed to a PDF whose text is read back.
#include "book_fixture.h"

#include "gui/report/report_output.h"
#include "gui/report/report_view.h"
#include "platform/os/paths.h"
#include "platform/report/amount_text.h"
#include "platform/report/definition.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace reports_test;

const std::filesystem::path kOutput = VELMORAN_REPORT_OUTPUT_DIR;

const std::vector<Voucher> kBook = {
    { 1, "05", "05/01/10", State::Permanent, { { 1111, 1, 125000000, 0, "capital in" }, { 3111, 1, 0, 125000000, "capital" } } },
    { 2, "05", "05/02/05", State::Temporary, { { 5111, 1, 3450000, 0, "rent" }, { 1111, 1, 0, 3450000, "rent paid" } } },
    { 3, "05", "05/03/01", State::Permanent, { { 1112, 1, 20000000, 0, "deposit" }, { 1111, 1, 0, 20000000, "deposit" } } },
};

// What pdftotext reads out of the file: presentation forms folded back to letters, the
// direction marks it wraps them in dropped.
QString pdf_text(const std::filesystem::path& pdf)
{
    QProcess tool;
    tool.start("pdftotext", { QString::fromStdString(pdf.string()), "-" });
    EXPECT_TRUE(tool.waitForFinished(20000)) << "pdftotext did not finish";
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QString text = QString::fromUtf8(tool.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    for (const char16_t mark : { u'\u200e', u'\u200f', u'\u202a', u'\u202b', u'\u202c', u'\u202d', u'\u202e',
                                 u'\u2066', u'\u2067', u'\u2068', u'\u2069' })
        text.remove(QChar(mark));
    return text;
}

QString pdf_info(const std::filesystem::path& pdf)
{
    QProcess tool;
    tool.start("pdfinfo", { QString::fromStdString(pdf.string()) });
    EXPECT_TRUE(tool.waitForFinished(20000)) << "pdfinfo did not finish";
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Share of the ink in the right half of a band of the picture.
double ink_on_the_right(const QImage& image, int top, int bottom)
{
    long left = 0, right = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++(x < image.width() / 2 ? left : right);
    return left + right == 0 ? 0.0 : double(right) / double(left + right);
}

class ReportOnPaper : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        enter(kBook);
    }
};

TEST_F(ReportOnPaper, TrialBalanceAsPictureAndPrintedToPdf)
{
    TfrmTKol& w = prog->frmTKol;
    w.show();
    w.btnShow.user_click();
    TfrmReport& host = prog->frmReport;
    ASSERT_TRUE(host.visible());
    const report::Pages& shown_pages = host.Viewer.pages();

    const QImage page = gui::page_image(shown_pages, 0);
    EXPECT_EQ(page.width(), 794);   // A4 upright at 96 dots an inch
    EXPECT_EQ(page.height(), 1122);
    const auto png = kOutput / "trial_balance_page1.png";
    ASSERT_TRUE(page.save(QString::fromStdString(png.string())));
    // The heading starts at the right edge: the line "from voucher .. to .." is aligned to
    // the start of a right-to-left page, so its ink sits on the right.
    EXPECT_GT(ink_on_the_right(page, 116, 134), 0.9);

    // On screen the viewer shows the same pages, one picture each.
    gui::ReportView view;
    view.resize(900, 700);
    view.set_pages(shown_pages);
    EXPECT_EQ(view.page_count(), shown_pages.count());
    const QImage shown = view.grab().toImage();
    EXPECT_NE(shown.pixel(shown.width() / 2, 80), shown.pixel(2, 2));   // a white sheet on the grey

    // Ctrl+P in the host hands the shown document to the front end's printer.
    const auto pdf = kOutput / "trial_balance.pdf";
    std::filesystem::remove(pdf);
    host.Viewer.on_print = [&](const report::Pages& shown) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        gui::print_document(shown, printer);
    };
    host.press(forms::Key::P, forms::Shift { false, true, false });
    ASSERT_TRUE(std::filesystem::exists(pdf)) << services.errors().size() << " errors shown";

    const QString text = pdf_text(pdf);
    const auto layout = report::load_definition(host.report_path("KolS"));
    ASSERT_GE(layout.header.size(), 2u);
    EXPECT_TRUE(text.contains(QString::fromStdString(layout.header[1].text))) << text.toStdString();
    EXPECT_TRUE(text.contains("Velmoran Test Firm")) << text.toStdString();
    // Amounts keep their thousands separators on paper.
    EXPECT_TRUE(text.contains(QString::fromStdString(report::amount_text(125000000)))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(report::amount_text(148450000)))) << text.toStdString();
}

// Pages as the engine laid them out, one sheet each, turned as the layout says.
TEST(ReportPdf, OneSheetPerPageInTheDocumentsOrientation)
{
    report::Document doc;
    doc.name = "landscape";
    doc.orientation = report::Orientation::Landscape;
    doc.columns = { { "code", 10, report::Align::Center }, { "amount", 20, report::Align::End } };
    for (int p = 1; p <= 3; ++p) {
        report::Page page;
        page.number = p;
        page.header = { { "page " + std::to_string(p) + " of 3" } };
        for (int r = 0; r < 5; ++r)
            page.rows.push_back({ report::RowKind::Detail, { std::to_string(p * 10 + r), report::amount_text(-1234567) } });
        doc.pages.push_back(page);
    }
    const auto pdf = kOutput / "landscape.pdf";
    const report::Pages pages(doc);
    gui::write_pdf(pages, QString::fromStdString(pdf.string()));

    const QString info = pdf_info(pdf);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts"))) << info.toStdString();
    const QString text = pdf_text(pdf);
    EXPECT_LT(text.indexOf("page 1 of 3"), text.indexOf("page 3 of 3"));
    EXPECT_TRUE(text.contains("-1,234,567")) << text.toStdString();   // the minus stays in front

    const QImage sheet = gui::page_image(pages, 2);
    EXPECT_GT(sheet.width(), sheet.height());
    EXPECT_THROW(gui::page_image(pages, 3), std::out_of_range);
}

}  // namespace

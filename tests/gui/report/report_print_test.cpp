// Reports drawn by Qt: a trial balance run into the host window, its first page as a
// picture, and the whole report printed to a PDF whose text is read back.
#include "book_fixture.h"

#include "platform/db/value.h"

#include "gui/report/report_output.h"
#include "gui/report/report_view.h"
#include "platform/os/paths.h"
#include "platform/report/amount_text.h"
#include "platform/report/definition.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/OrderReport_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TarazAmaliyat_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/TeydorehProblems_Unit.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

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

// The list of balances against nature printed from its window: the title row bold and
// underlined, the rows bold, every caption whole. The first page is kept as a picture.
TEST_F(ReportOnPaper, TheNatureAdjustmentListPrintsBoldUnderlinedAndWrapped)
{
    // Cash and rent taken for credit-nature accounts: both stand in debit against it.
    exec_all({ "update \"Kol\" set \"mah\" = 2 where \"K#\" in (1111, 5111)" });
    TfrmTeydorehProblems& w = prog->frmTeydorehProblems;
    std::optional<report::Pages> printed;
    services.on_modal("frmReport", [&](forms::Form&) {
        printed.emplace(prog->frmReport.Viewer.pages());
        return ui::ModalResult::Cancel;
    });
    services.on_modal("frmTeydorehProblems", [&](forms::Form&) {
        EXPECT_EQ(w.StringGrid1.row_count(), 3);
        w.btnPrint.user_click();
        return ui::ModalResult::Cancel;
    });
    w.show_modal();
    ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->head_style().bold && printed->head_style().underline && printed->head_style().wrap);
    EXPECT_TRUE(printed->row_style().bold && !printed->row_style().underline && printed->row_style().wrap);

    const auto pdf = kOutput / "nature_adjustment.pdf";
    gui::write_pdf(*printed, QString::fromStdString(pdf.string()));
    const QString text = pdf_text(pdf);
    for (const auto& column : report::load_definition(prog->frmReport.report_path("teydoreh")).columns)
        EXPECT_TRUE(text.contains(QString::fromStdString(column.caption))) << column.caption << "\n" << text.toStdString();
    // The table is set in the bold face.
    QProcess fonts;
    fonts.start("pdffonts", { QString::fromStdString(pdf.string()) });
    ASSERT_TRUE(fonts.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("Bold"));

    // The page as a picture, for a bookkeeper's eye.
    QProcess png;
    png.start("pdftoppm", { "-png", "-r", "90", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf.string()),
                            QString::fromStdString((kOutput / "nature_adjustment").string()) });
    ASSERT_TRUE(png.waitForFinished(20000));
    EXPECT_EQ(png.exitCode(), 0) << png.readAllStandardError().toStdString();
    EXPECT_TRUE(std::filesystem::exists(kOutput / "nature_adjustment.png"));
}

// A book with a subsidiary account that takes detail accounts, for the lower reports.
const std::vector<Voucher> kDetailBook = {
    { 1, "05", "05/01/10", State::Permanent,
      { { 1111, 2, 125000000, 0, "capital in", 10 }, { 3111, 1, 0, 125000000, "capital" } } },
    { 2, "05", "05/02/05", State::Temporary, { { 5111, 1, 3450000, 0, "rent" }, { 1111, 2, 0, 3450000, "rent paid", 11 } } },
    { 3, "05", "05/03/01", State::Permanent,
      { { 1112, 1, 20000000, 0, "deposit" }, { 1111, 2, 0, 20000000, "deposit", 10 } } },
};

// The words of each line of the laid-out text.
std::vector<std::vector<QString>> pdf_lines(const std::filesystem::path& pdf)
{
    QProcess tool;
    tool.start("pdftotext", { "-layout", QString::fromStdString(pdf.string()), "-" });
    EXPECT_TRUE(tool.waitForFinished(20000)) << "pdftotext did not finish";
    QString text = QString::fromUtf8(tool.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    for (const char16_t mark : { u'\u200e', u'\u200f', u'\u202a', u'\u202b', u'\u202c', u'\u202d', u'\u202e',
                                 u'\u2066', u'\u2067', u'\u2068', u'\u2069' })
        text.remove(QChar(mark));
    std::vector<std::vector<QString>> lines;
    for (const QString& line : text.split('\n')) {
        const QStringList words = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        lines.emplace_back(words.begin(), words.end());
    }
    return lines;
}

class ReportsOnPaper : public BookTest {
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        enter(kDetailBook);
        exec_all({
            "insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\")"
            " values (2, 'petty cash', 1111, 'دارد', 0, 1, 0)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (10, 'Ali', 'ندارد', 1, 1)",
            "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (11, 'Reza', 'ندارد', 1, 1)",
            "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 10, 1)",
            "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 11, 1)",
            "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1111, 2, 1)",
        });
        // A modal host is read while it is shown.
        services.on_modal("frmReport", [this](forms::Form&) {
            modal_pages.emplace(prog->frmReport.Viewer.pages());
            return ui::ModalResult::Cancel;
        }, true);
    }

    // The figures of a bound row under an alias, as the paper prints them.
    std::string cell(const std::vector<std::string>& row, const std::string& alias)
    {
        const int at = report::find_column(prog->frmReport.IRep->rows(), alias);
        EXPECT_GE(at, 0) << alias;
        return at < 0 ? "" : row.at(static_cast<std::size_t>(at));
    }

    // Enter in a box, the user's way.
    void enter_in(forms::Edit& box, const std::string& text)
    {
        box.set_focus();
        box.set_text(text);
        box.owner().press(forms::Key::Enter);
    }

    std::optional<report::Pages> modal_pages;
};

TEST_F(ReportsOnPaper, EveryKindPrintsTheFiguresOfItsRows)
{
    TfrmReport& host = prog->frmReport;
    auto shown = [&]() { return host.Viewer.pages(); };
    auto modal = [&]() {
        EXPECT_TRUE(modal_pages.has_value());
        return *modal_pages;
    };
    struct Case {
        const char* what;
        const char* file;
        std::function<report::Pages()> run;
        const char* key;   // the column that names each row on paper
    };
    const std::vector<Case> cases = {
        { "general trial balance", "KolS",
          [&] {
              prog->frmMain.N29.click();
              prog->frmTKol.btnShow.user_click();
              return shown();
          },
          "K#" },
        { "subsidiary trial balance", "MoinS",
          [&] {
              prog->frmMain.N30.click();
              enter_in(prog->frmTKol.cmbKno, "1111");
              prog->frmTKol.btnShowMoein.user_click();
              return shown();
          },
          "M#" },
        { "detail trial balance", "TafS",
          [&] {
              TfrmTTafsil& w = prog->frmTTafsil;
              prog->frmMain.N32.click();
              enter_in(w.cmbKno, "1111");
              enter_in(w.cmbMno, "2");
              w.btnShow.user_click();
              return shown();
          },
          "J#" },
        { "general ledger", "Daftko",
          [&] {
              TfrmORDaftar& w = prog->frmORDaftar;
              prog->frmMain.N40.click();
              w.cmbKno.set_text("1111");
              w.cmbKnoU.set_text("1111");
              w.btnShowDafKol.user_click();
              return shown();
          },
          "Scode" },
        { "journal", "Ruz",
          [&] {
              services.on_modal("frmRuzname", [&](forms::Form&) {
                  prog->frmRuzname.btnShow.user_click();
                  return ui::ModalResult::Cancel;
              });
              prog->frmMain.N39.click();
              return modal();
          },
          "K#" },
        { "voucher printout", "sanad",
          [&] {
              services.on_modal("frmOR", [&](forms::Form&) {
                  prog->frmOR.btnsShow.user_click();
                  return ui::ModalResult::Cancel;
              });
              prog->frmMain.N25.click();
              return modal();
          },
          "K#" },
        { "voucher printout with the sub-detail column", "sanad2",
          [&] {
              services.on_modal("frmOR", [&](forms::Form&) {
                  prog->frmOR.chk4Level.set_checked(true);
                  prog->frmOR.btnsShow.user_click();
                  return ui::ModalResult::Cancel;
              });
              prog->frmMain.N25.click();
              return modal();
          },
          "K#" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modal_pages.reset();
        const report::Pages pages = c.run();
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
        ASSERT_EQ(host.IRep->name(), c.file);
        const auto pdf = kOutput / (std::string(c.file) + ".pdf");
        gui::write_pdf(pages, QString::fromStdString(pdf.string()));
        auto lines = pdf_lines(pdf);

        // Each row stands on a line of its own with its code and both of its sides; the
        // total line carries the sums of the sides.
        const auto rows = bound_rows(*prog);
        ASSERT_FALSE(rows.empty());
        std::int64_t debit = 0, credit = 0;
        for (const auto& row : rows) {
            const std::int64_t bed = db::to_int64(db::Value(cell(row, "BDS")));
            const std::int64_t bes = db::to_int64(db::Value(cell(row, "BSS")));
            debit += bed;
            credit += bes;
            const std::vector<QString> words { QString::fromStdString(cell(row, c.key)),
                                               QString::fromStdString(report::amount_text(bed)),
                                               QString::fromStdString(report::amount_text(bes)) };
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::vector<QString>& l) {
                return std::ranges::all_of(words, [&](const QString& w) { return std::ranges::find(l, w) != l.end(); });
            });
            std::ostringstream want;
            for (const auto& w : words)
                want << w.toStdString() << " ";
            ASSERT_NE(line, lines.end()) << "no line holds " << want.str() << "in\n" << pdf_text(pdf).toStdString();
            line->clear();   // each row once
        }
        const auto total_line = std::find_if(lines.begin(), lines.end(), [&](const std::vector<QString>& l) {
            return std::ranges::find(l, QString::fromStdString(report::amount_text(debit))) != l.end()
                && std::ranges::find(l, QString::fromStdString(report::amount_text(credit))) != l.end();
        });
        EXPECT_NE(total_line, lines.end()) << "no total line in\n" << pdf_text(pdf).toStdString();
    }
}

// Dark pixels of a page picture.
long ink(const QImage& image)
{
    long dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

// The lowest line of the picture that holds a dark pixel: where the table ends.
int last_inked_line(const QImage& image)
{
    for (int y = image.height(); y-- > 0;)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

// One narrow column holding a long text, its head and its row styled as the layout asks.
report::Document styled(report::CellStyle heads, report::CellStyle rows)
{
    report::Document doc;
    doc.name = "styled";
    doc.columns = { { "code", 10, report::Align::Center }, { "a long column head", 4, report::Align::Start },
                    { "amount", 20, report::Align::End } };
    doc.heads = heads;
    doc.rows = rows;
    report::Page page;
    page.rows.push_back({ report::RowKind::Detail,
                          { "1111", "alpha bravo charlie delta echo foxtrot golf hotel india juliet", "125,000" } });
    doc.pages.push_back(page);
    return doc;
}

TEST(ReportPdf, BoldUnderlineAndWrappingAreTheLayoutsToChoose)
{
    const report::CellStyle plain;
    const report::CellStyle bold { true, false, false };
    const report::CellStyle underlined { false, true, false };
    const report::CellStyle wrapped { false, false, true };
    auto picture = [](const report::Document& doc) { return gui::page_image(report::Pages(doc), 0, 150); };
    const QImage base = picture(styled(plain, plain));

    // Bold rows and an underlined head each put more ink on the page than the plain one.
    EXPECT_GT(ink(picture(styled(plain, bold))), ink(base) * 21 / 20);
    EXPECT_GT(ink(picture(styled(underlined, plain))), ink(base) * 101 / 100);

    // Cut short, the text loses its last words; wrapped, it keeps them all on taller rows.
    for (const bool wrap : { false, true }) {
        SCOPED_TRACE(wrap ? "wrapped" : "cut short");
        const report::Document doc = styled(wrap ? wrapped : plain, wrap ? wrapped : plain);
        const auto pdf = kOutput / (wrap ? "styled_wrapped.pdf" : "styled_cut.pdf");
        gui::write_pdf(report::Pages(doc), QString::fromStdString(pdf.string()));
        const QString text = pdf_text(pdf);
        EXPECT_EQ(text.contains("juliet"), wrap) << text.toStdString();
        EXPECT_EQ(text.contains("head"), wrap) << text.toStdString();
    }
    EXPECT_GT(last_inked_line(picture(styled(wrapped, wrapped))), last_inked_line(base) + 30);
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

// The program as a Persian desktop program: the toolkit's own dialogs in Persian, every
// text box right to left, and each window's title its own.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "program/Program.h"
#include "reports/TKol_Unit.h"
#include "reports/report_Unit.h"
#include "session/main_Unit.h"
#include "treasury/DP_Unit.h"
#include "vouchers/Ending_Unit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Drives the program through its windows as a user would and checks what Qt then shows: button
// texts, text direction and alignment, and a window title. Each test queues steps, a condition to
// wait for paired with an action to take, starting with those of log_in; the actions run once play
// starts the program. Values noted inside a step therefore live in locals of the test and are
// judged after play returns. Every test ends by turning each recorded message box into a failure.
class PersianDesktop : public gui_test::ProgramOnScreen {};

// Counts ASCII letters alone: digits and punctuation are not letters, and Persian letters lie
// above 0x80. "&Print" gives true, "چاپ 2" and an empty text give false.
bool has_latin_letter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x80; });
}

TEST_F(PersianDesktop, TheToolkitsPrintDialogReadsPersian)
{
    gui_test::Script script;
    log_in(script);
    TfrmTKol& balance = prog->frmTKol;
    std::vector<QString> buttons;
    // Starts as the opposite of the expected value, so the check fails if the dialog step never
    // runs.
    Qt::LayoutDirection direction = Qt::LeftToRight;
    script.step("open the trial balance", [this] { return usable(&window(prog->frmMain)); },
                [this] { click_ribbon("تراز حسابها", "تراز", "تراز کل(&Z)"); });
    script.step("run it", [this, &balance] { return usable(&window(balance)); },
                [this, &balance] { gui_test::user_click(widget(balance, "btnShow")); });
    script.step("print it", [this] { return usable(&window(prog->frmReport)); },
                [this] { gui_test::user_key(&window(prog->frmReport), Qt::Key_P, Qt::ControlModifier); });
    // The print dialog is Qt's own and no form of the program, so it is found as the active modal
    // widget instead of through window().
    script.step("the print dialog", [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); },
                [&] {
                    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                    direction = dialog->layoutDirection();
                    // Hidden buttons and those without text offer the user nothing to read. The
                    // texts are copied because they are compared after the dialog has closed.
                    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                        if (b->isVisible() && !b->text().isEmpty()) buttons.push_back(b->text());
                    gui_test::screenshot(dialog, "print_dialog");
                    gui_test::user_key(dialog, Qt::Key_Escape);
                });
    script.step("back in the report",
                [this] {
                    // usable() rules out message boxes alone, so the print dialog is excluded
                    // separately; otherwise the report still visible behind it would count as
                    // ready.
                    return !qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) && usable(&window(prog->frmReport));
                },
                [this] { gui_test::user_key(&window(prog->frmReport), Qt::Key_Escape); });
    script.step("back in the filter", [this, &balance] { return !prog->frmReport.visible() && usable(&window(balance)); },
                [this, &balance] { gui_test::user_key(&window(balance), Qt::Key_Escape); });
    script.step("done", [&balance] { return !balance.visible(); }, [] {});
    play(script, 60000);
    EXPECT_EQ(direction, Qt::RightToLeft);
    // An empty list would let the loop below pass without checking a single button.
    ASSERT_FALSE(buttons.empty());
    for (const QString& text : buttons) EXPECT_FALSE(has_latin_letter(text)) << text.toStdString();
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

TEST_F(PersianDesktop, AMemoWritesRightToLeftFromTheRightEdge)
{
    gui_test::Script script;
    log_in(script);
    TfrmDP& receipt = prog->frmDP;
    // A description that opens with Latin letters: the box's direction holds, not the first letter's.
    const QString description = QStringLiteral("POS بانک ملت، دریافت بابت فاکتور ۱۲");
    QPlainTextEdit* box = nullptr;
    script.step("open the receipt", [this] { return usable(&window(prog->frmMain)); },
                [this] { click_ribbon("امور مالی", "دریافت / پرداخت", "ثبت دریافت / پرداخت(&Y)"); });
    script.step("type its description", [this, &receipt] { return usable(&window(receipt)); }, [&] {
        box = qobject_cast<QPlainTextEdit*>(widget(receipt, "memDes"));
        ASSERT_NE(box, nullptr);
        // A QPlainTextEdit receives its mouse events on the viewport, while the keys go to the box
        // itself.
        gui_test::user_click(box->viewport());
        gui_test::user_type(box, description);
        EXPECT_EQ(receipt.memDes.text(), description.toStdString());
        const QTextBlock block = box->document()->firstBlock();
        EXPECT_EQ(block.textDirection(), Qt::RightToLeft);
        // Right-aligned: the line's text ends at the box's right edge, with the room on its left.
        const QTextLine line = block.layout()->lineAt(0);
        // The natural rectangle covers just the text, while x and width span the whole line. For a
        // line at x 4, 400 wide, with text from 250 to 404, the right gap is 0 and the left room
        // 246; left-aligned text would leave about 0 on the left and fail.
        const QRectF text = line.naturalTextRect();
        EXPECT_LT(line.x() + line.width() - text.right(), 2.0);
        EXPECT_GT(text.left() - line.x(), 100.0);
        gui_test::screenshot(&window(receipt), "receipt_description");
        window(receipt).close();
    });
    script.step("done", [&receipt] { return !receipt.visible(); }, [] {});
    play(script, 60000);
    for (const auto& box_text : boxes) ADD_FAILURE() << "message box: " << box_text;
}

TEST_F(PersianDesktop, AWindowsTitleIsItsCaptionAlone)
{
    gui_test::Script script;
    log_in(script);
    QString title;
    // The title is copied in the callback because walk_ribbon closes the window right after it.
    walk_ribbon(script, {{"عملیات پایان سال", "بستن حساب ها", "صدور سند اختتامیه(&Y)"}},
                [&](gui::FormWindow& w, const std::string&) { title = w.windowHandle()->title(); });
    play(script, 60000);
    EXPECT_EQ(title.toStdString(), prog->frmEnding.caption());
    // The toolkit appends its application display name to the title the desktop draws: the
    // program sets none of its own.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

}  // namespace

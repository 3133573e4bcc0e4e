// The Qt services: message boxes, dialogs, modal forms, timers and the desktop.
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "platform/forms/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

// Drives the Qt services as a user would and compares what the calling code gets back. A modal
// call blocks its caller, so each test first registers a `when_modal` callback that inspects and
// answers the window, then makes the call and checks its result. `TfrmAsk` is the form used for
// the modal, input and lifetime tests. Desktop requests are recorded in `desktop` instead of
// reaching the system. Tests that keep forms as locals discard the windows themselves, because
// `TearDown` runs after those locals are gone.
class Services : public ::testing::Test {
protected:
    void TearDown() override { services.discard_windows(); }

    std::vector<std::pair<ui::DesktopRequest, std::string>> desktop;
    // `desktop` is declared first because the callback writes to it: members are destroyed in
    // reverse order, so the list outlives the services.
    gui::QtServices services{[this](ui::DesktopRequest r, const std::string& a) { desktop.emplace_back(r, a); }};
};

QStringList button_texts(QMessageBox* box)
{
    QStringList out;
    for (QAbstractButton* b : box->buttons()) out << b->text();
    // The order of buttons in a message box depends on the platform's style. Sorting removes that,
    // and the expected captions in the cases are therefore written in sorted order too.
    out.sort();
    return out;
}

TEST_F(Services, MessageBoxesAnswerWithPersianButtons)
{
    struct Case {
        ui::Buttons buttons;
        ui::MessageKind kind;
        QStringList captions;
        QString click;   // empty: Escape
        ui::ModalResult expected;
    };
    // The two cases with an empty click pin down what Escape means: Ok when that is the sole
    // button, and No for a Yes/No question.
    const std::vector<Case> cases = {
        {ui::Buttons::Ok, ui::MessageKind::Information, {"تأیید"}, "تأیید", ui::ModalResult::Ok},
        {ui::Buttons::Ok, ui::MessageKind::Error, {"تأیید"}, "", ui::ModalResult::Ok},
        {ui::Buttons::OkCancel, ui::MessageKind::Warning, {"انصراف", "تأیید"}, "انصراف", ui::ModalResult::Cancel},
        {ui::Buttons::YesNo, ui::MessageKind::Confirmation, {"بله", "خیر"}, "بله", ui::ModalResult::Yes},
        {ui::Buttons::YesNo, ui::MessageKind::Confirmation, {"بله", "خیر"}, "", ui::ModalResult::No},
        {ui::Buttons::YesNoCancel, ui::MessageKind::Confirmation, {"انصراف", "بله", "خیر"}, "خیر", ui::ModalResult::No},
        {ui::Buttons::AbortRetryIgnore, ui::MessageKind::Error, {"تلاش دوباره", "لغو", "نادیده گرفتن"}, "نادیده گرفتن",
         ui::ModalResult::Ignore},
    };
    // Indexed by the numeric value of `MessageKind`, so the order here must follow the enum: Error
    // 0, Warning 1, Information 2, Confirmation 3.
    const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Information,
                                       QMessageBox::Question};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click.toStdString() + " " + std::to_string(static_cast<int>(c.buttons)));
        QStringList seen;
        QString text;
        QString title;
        // The starting values of the icon and the direction differ from the expected ones, so the
        // checks fail if the callback never saw a message box.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        // Registered before `message_box`, which does not return until the box is answered.
        gui_test::when_modal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            seen = button_texts(box);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            direction = box->layoutDirection();
            // A match clicks the button and leaves the callback. Escape is reached only when no
            // caption equals the click text, as with the empty string.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == c.click) return gui_test::user_click(b);
            gui_test::user_key(box, Qt::Key_Escape);
        });
        const auto answer = services.message_box("سند ذخیره شود؟", "ولموران", c.kind, c.buttons);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen, c.captions);
        EXPECT_EQ(text, "سند ذخیره شود؟");
        EXPECT_EQ(title, "ولموران");
        EXPECT_EQ(icon, icons[static_cast<int>(c.kind)]);
        EXPECT_EQ(direction, Qt::RightToLeft);
    }
}

TEST_F(Services, DialogsReturnTheUsersChoiceOrNothing)
{
    gui_test::when_modal([](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        // A fatal assertion inside a callback leaves only the callback, not the test around it.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->labelText(), "شماره سند");
        // Replaces the proposed "1" with Persian digits, which must come back as typed and not
        // turned into Latin ones.
        box->setTextValue("۱۲۳");
        box->accept();
    });
    EXPECT_EQ(services.input_box("جستجو", "شماره سند", "1"), std::optional<std::string>("۱۲۳"));
    // Rejecting gives no value at all, which the caller can tell apart from an empty answer or the
    // proposed "1".
    gui_test::when_modal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(services.input_box("جستجو", "شماره سند", "1"), std::nullopt);

    const auto folder = std::filesystem::temp_directory_path() / "velmoran-gui-dialog";
    std::filesystem::create_directories(folder);
    const auto backup = folder / "DZoda.kbf";
    // The file has to exist before the dialog selects it, since an open dialog accepts existing
    // files.
    std::ofstream(backup) << "x";
    QStringList filters;
    gui_test::when_modal([&](QWidget* modal) {
        auto* box = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(box, nullptr);
        filters = box->nameFilters();
        box->selectFile(QString::fromStdString(backup.string()));
        // `QFileDialog` makes `accept` protected while `QDialog` has it public. The call through
        // the base pointer still reaches the file dialog's override.
        static_cast<QDialog*>(box)->accept();
    });
    ui::FileDialog open;
    open.title = "بازیابی";
    // Each pair is a caption and its patterns. The dialog shows them joined, so the first becomes
    // the caption followed by "(*.kbf)".
    open.filters = {{"پشتیبان", {"*.kbf"}}, {"همه", {"*.*"}}};
    open.initial_dir = folder.string();
    EXPECT_EQ(services.open_dialog(open), std::optional<std::string>(backup.string()));
    EXPECT_EQ(filters, QStringList({"پشتیبان (*.kbf)", "همه (*.*)"}));

    gui_test::when_modal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(services.save_dialog(open), std::nullopt);

    // The dialog of several files takes them in one choice, typed as the user types them.
    std::ofstream(folder / "a.pdf") << "a";
    std::ofstream(folder / "b.jpg") << "b";
    // Starts at a mode other than the expected one, so the later check proves that the callback
    // read the dialog.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    gui_test::when_modal([&](QWidget* modal) {
        auto* box = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(box, nullptr);
        mode = box->fileMode();
        // `fileNameEdit` is the object name of the name box in Qt's own file dialog. A native
        // system dialog has no such child widget.
        auto* name = box->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // Quotes around each name let the dialog read two files from one line. The names are
        // relative to its initial folder.
        gui_test::user_type(name, "\"a.pdf\" \"b.jpg\"");
        gui_test::user_key(name, Qt::Key_Return);
    });
    ui::FileDialog several;
    several.initial_dir = folder.string();
    auto chosen = services.open_files_dialog(several);
    // The order of the chosen files is not part of what is tested, so they are sorted before the
    // comparison.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<std::string> { (folder / "a.pdf").string(), (folder / "b.jpg").string() }));
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
    gui_test::when_modal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // Here a cancelled choice is an empty list, unlike the single-file dialogs, which return an
    // empty optional.
    EXPECT_TRUE(services.open_files_dialog(several).empty());
    std::filesystem::remove_all(folder);
}

// A small dialog: a box and the buttons that close it with their results.
class TfrmAsk final : public forms::Form {
public:
    // The controls are declared below the constructor but are built before its body runs, so the
    // body may already configure them. Each registers with the form through `*this`.
    explicit TfrmAsk(ui::Services& services) : Form(services, "frmAsk")
    {
        set_caption("پرسش");
        set_bounds({0, 0, 320, 140});
        set_border_style(forms::BorderStyle::Dialog);
        btnOk.set_caption("تأیید");
        btnOk.set_modal_result(ui::ModalResult::Ok);
        btnOk.set_default(true);
        btnCancel.set_caption("انصراف");
        btnCancel.set_modal_result(ui::ModalResult::Cancel);
        // Makes this the button Escape stands for, so that key closes the form with `Cancel`.
        btnCancel.set_cancel(true);
        using A = forms::Arrangement;
        // The stretch takes the spare height between the box and the row of buttons.
        set_arrangement(A::column({txtAnswer, A::stretch(), A::buttons({btnOk, btnCancel})}));
    }
    forms::Edit txtAnswer{*this, "txtAnswer"};
    forms::Button btnOk{*this, "btnOk"};
    forms::Button btnCancel{*this, "btnCancel"};
};

TEST_F(Services, ModalFormBlocksTheCallerUntilTheUserClosesIt)
{
    TfrmAsk ask(services);
    ask.create();
    // The typing goes through the Qt widgets while the checks after the call read the form's
    // model, so the test covers the path from one to the other.
    gui_test::when_modal([&](QWidget* modal) {
        EXPECT_EQ(modal, services.window_of(ask));
        gui_test::user_type(services.window_of(ask)->widget_of("txtAnswer"), "بله");
        gui_test::user_click(services.window_of(ask)->widget_of("btnOk"));
    });
    EXPECT_EQ(ask.show_modal(), ui::ModalResult::Ok);
    // Code after the showing ran only once the user had answered.
    EXPECT_EQ(ask.txtAnswer.text(), "بله");
    // The form object outlives its closing. Both the model and the desktop window must be hidden,
    // and the same form is then shown a second time below.
    EXPECT_FALSE(ask.visible());
    EXPECT_FALSE(services.window_of(ask)->isVisible());

    // Escape is the cancel button's, through the model.
    gui_test::when_modal([&](QWidget*) {
        gui_test::user_key(services.window_of(ask)->widget_of("txtAnswer"), Qt::Key_Escape);
    });
    EXPECT_EQ(ask.show_modal(), ui::ModalResult::Cancel);
    // `ask` is a local and is destroyed when the test body ends, before `TearDown`. Its window has
    // to go while the form still exists.
    services.discard_windows();
}

// As a report opened from the main window while the main window itself was shown modally:
// the new window takes the user's keys and clicks.
TEST_F(Services, AWindowShownWhileAModalOneIsUpTakesTheUsersInput)
{
    TfrmAsk main(services), report(services);
    for (TfrmAsk* f : {&main, &report}) f->create();
    QString typed_in_report;
    // `report` is shown from inside the modal loop of `main`, the situation in which Qt would
    // normally block input to other windows.
    gui_test::when_modal([&](QWidget*) {
        report.show();
        QWidget* box = services.window_of(report)->widget_of("txtAnswer");
        // The click and the keys need a window that is already visible.
        gui_test::wait_until([&] { return services.window_of(report)->isVisible(); });
        gui_test::user_click(box);
        gui_test::user_type(box, "سلام");
        // Read while `main` is still modal, which shows that the input arrived during the modal
        // loop and not after it.
        typed_in_report = QString::fromStdString(report.txtAnswer.text());
        // Closes `main` through its cancel button. Without it `show_modal` below would not return.
        gui_test::user_key(services.window_of(main), Qt::Key_Escape);
    });
    EXPECT_EQ(main.show_modal(), ui::ModalResult::Cancel);
    EXPECT_EQ(typed_in_report, "سلام");
    services.discard_windows();
}

// A window made for one use and freed after it closed takes its desktop window with it.
TEST_F(Services, AOneUseWindowLeavesNoWindowBehind)
{
    // Counted beforehand because other top-level widgets may exist already. The test asks for no
    // growth, not for zero.
    const auto windows_before = QApplication::topLevelWidgets().size();
    // Three rounds, so a window left behind by each use would show as a count three too high.
    for (int use = 0; use < 3; ++use) {
        auto ask = std::make_unique<TfrmAsk>(services);
        ask->create();
        gui_test::when_modal([](QWidget* modal) { gui_test::user_key(modal, Qt::Key_Escape); });
        EXPECT_EQ(ask->show_modal(), ui::ModalResult::Cancel);
        // The form is told to destroy itself before its memory is freed, and the services must
        // have forgotten its window by then. The lookup needs a form that is still alive.
        ask->destroy();
        EXPECT_EQ(services.window_of(*ask), nullptr);
        ask.reset();
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows_before);
    services.discard_windows();
}

TEST_F(Services, TimersTickUntilStoppedAndDesktopRequestsStayInTheTest)
{
    int ticks = 0;
    // Declared apart from the call because the callback stops its own timer through this variable.
    // It is filled when `start_timer` returns, well before the third tick.
    ui::TimerId id;
    id = services.start_timer(5, [&] {
        if (++ticks == 3) services.stop_timer(id);
    });
    EXPECT_TRUE(gui_test::wait_until([&] { return ticks >= 3; }, 2000));
    // Forty milliseconds is room for about eight more ticks of 5 ms, so a timer that was not
    // really stopped would push the count past 3.
    QTest::qWait(40);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(services.running_timers(), 0);

    // Both requests end in the fixture's list, in the order they were made, and no browser or
    // calculator opens.
    services.desktop(ui::DesktopRequest::WebPage, "https://example.org");
    services.desktop(ui::DesktopRequest::Calculator);
    ASSERT_EQ(desktop.size(), 2u);
    EXPECT_EQ(desktop[0], std::make_pair(ui::DesktopRequest::WebPage, std::string("https://example.org")));
    EXPECT_EQ(desktop[1].first, ui::DesktopRequest::Calculator);
}

}  // namespace

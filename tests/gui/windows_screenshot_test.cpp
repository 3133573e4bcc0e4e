// The data windows of the program rendered by the Qt front end, as a bookkeeper sees them.
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "install/installation.h"
#include "platform/os/paths.h"
#include "program_fixture.h"
#include "session/Program.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DataWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        install::Options options;
        // The template's small chart, whose accounts take no detail accounts.
        options.root = temp.path();
        install::make_installation(options);
        // A message box is noted and answered, never left waiting.
        watchdog.setInterval(50);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                box->done(0);
            }
        });
        watchdog.start();
        prog = std::make_unique<Program>(services, os::resolve_path(temp.path(), "Zoda_vusk/Source") / "velmoran");
        for (forms::Form* form : prog->forms())
            services.attach(*form);
        services.set_main_form(&prog->frmPass);
        prog->start();
        prog->frmMain.intLevels = 2;
    }

    void TearDown() override
    {
        watchdog.stop();
        services.discard_windows();
        prog.reset();
    }

    // Shows a window without a modal loop, lets it paint, and keeps its picture.
    QImage shot(forms::Form& form, const std::string& name)
    {
        form.show();
        gui::FormWindow* window = services.window_of(form);
        EXPECT_NE(window, nullptr) << name;
        if (!window)
            return {};
        EXPECT_TRUE(gui_test::wait_until([&] { return window->isVisible(); })) << name;
        QApplication::processEvents();
        const auto path = gui_test::screenshot(window, name);
        return QImage(QString::fromStdString(path.string()));
    }

    static bool blank(const QImage& image)
    {
        if (image.isNull())
            return true;
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                if (image.pixel(x, y) != first)
                    return false;
        return true;
    }

    test_support::TempFolder temp;
    QTimer watchdog;
    std::vector<std::string> boxes;
    gui::QtServices services { [](ui::DesktopRequest, const std::string&) {} };
    std::unique_ptr<Program> prog;
};

TEST_F(DataWindows, VoucherEntryWithTypedLines)
{
    TfrmSanad& sanad = prog->frmSanad;
    sanad.show();
    ASSERT_TRUE(gui_test::wait_until([&] { return services.window_of(sanad)->isVisible(); }));
    // Typed through the model's keyboard, as the rendered window forwards every key.
    sanad.txtDate.set_focus();
    sanad.type_text(sanad.txtDate.text().substr(0, 2) + "0203");
    sanad.press(forms::Key::Enter);
    sanad.press(forms::Key::Enter);
    sanad.type_text("افتتاحیه");
    sanad.press(forms::Key::Enter);
    for (const auto& [kol, moein, des, bed, bes] :
         { std::tuple { "1111", "1", "موجودي صندوق", "1500000", "" }, std::tuple { "3111", "1", "سرمايه", "", "1500000" } }) {
        for (const std::string field : { kol, moein, des, bed }) {
            sanad.type_text(field);
            sanad.press(forms::Key::Enter);
        }
        if (std::string(bes).size()) {
            sanad.type_text(bes);
            sanad.press(forms::Key::Enter);
        }
    }
    QApplication::processEvents();
    EXPECT_EQ(sanad.adoqbs.record_count(), 3);   // two stored lines and the new one
    EXPECT_FALSE(blank(shot(sanad, "voucher_entry")));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(DataWindows, ChartAndBaseDataEditors)
{
    EXPECT_FALSE(blank(shot(prog->frmKol, "general_accounts")));
    prog->frmTafsil.intTLevel = 1;
    EXPECT_FALSE(blank(shot(prog->frmTafsil, "detail_accounts")));
    EXPECT_FALSE(blank(shot(prog->frmKala, "goods")));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace

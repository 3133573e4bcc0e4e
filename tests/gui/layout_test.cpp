// Windows whose controls carry no bounds: the renderer's flowing layout, and the mouse.
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "platform/forms/forms.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A shell like the main window's: a ribbon of pages, each a row of button groups; a
// caption box framing two fields; a plain box of mixed controls; a status bar.
class TfrmFlow final : public forms::Form {
public:
    explicit TfrmFlow(ui::Services& services) : Form(services, "frmFlow")
    {
        set_bounds({0, 0, 1000, 620});
        for (int p = 0; p < 2; ++p) {
            pages.push_back(std::make_unique<forms::TabSheet>(pgcRibbon, "tab" + std::to_string(p)));
            pages.back()->set_caption("صفحه " + std::to_string(p));
            for (int g = 0; g < 3; ++g) {
                groups.push_back(std::make_unique<forms::GroupBox>(*pages.back(), "grp" + std::to_string(p * 3 + g)));
                groups.back()->set_caption("گروه " + std::to_string(g));
                for (int b = 0; b < 2 + 3 * g; ++b) {
                    buttons.push_back(std::make_unique<forms::Button>(
                        *groups.back(), "btn" + std::to_string(p) + "_" + std::to_string(g) + "_" + std::to_string(b)));
                    buttons.back()->set_caption("فرمان شماره " + std::to_string(b));
                }
            }
        }
        Label1.set_caption("نام کاربر :");
        Label2.set_caption("رمز عبور :");
        lblNote.set_caption("یادداشت");
        btnGo.set_caption("ورود");
        btnExit.set_caption("خروج");
        StatusBar1.set_panels({{"1405/01/01", 150}, {"10:00:00", 150}, {"سال مالی 1405", 150}, {"", 290},
                               {"سیستم مکانیزه حسابداری مالی", 180}});
        lblNote.on_click = [this] { mouse.push_back("click"); };
        lblNote.on_dbl_click = [this] { mouse.push_back("dbl"); };
    }

    forms::PageControl pgcRibbon{*this, "pgcRibbon"};
    forms::Edit txtID{*this, "txtID"};
    forms::GroupBox grpLogin{*this, "grpLogin"};
    forms::Label Label1{grpLogin, "Label1"};
    forms::Label Label2{grpLogin, "Label2"};
    forms::Edit txtPass{*this, "txtPass"};
    forms::Panel pnlMixed{*this, "pnlMixed"};
    forms::Label lblNote{pnlMixed, "lblNote"};
    forms::CheckBox chkShow{pnlMixed, "chkShow"};
    forms::Button btnGo{*this, "btnGo"};
    forms::Button btnExit{*this, "btnExit"};
    forms::StatusBar StatusBar1{*this, "StatusBar1"};
    std::vector<std::unique_ptr<forms::TabSheet>> pages;
    std::vector<std::unique_ptr<forms::GroupBox>> groups;
    std::vector<std::unique_ptr<forms::Button>> buttons;
    std::vector<std::string> mouse;
};

class Layout : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TfrmFlow>(services);
        form->create();
        form->show();
        window = services.window_of(*form);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        services.discard_windows();
        form.reset();
    }

    QRect rect_of(const std::string& name) { return window->widget_of(name)->geometry(); }

    // No two visible widgets of the same parent share a pixel.
    static void expect_apart(const std::vector<QWidget*>& widgets)
    {
        for (std::size_t i = 0; i < widgets.size(); ++i)
            for (std::size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(widgets[i]->geometry().intersects(widgets[j]->geometry()))
                    << widgets[i]->objectName().toStdString() << " over " << widgets[j]->objectName().toStdString();
    }
    std::vector<QWidget*> views_of(const std::vector<std::string>& names)
    {
        std::vector<QWidget*> out;
        for (const auto& n : names) out.push_back(window->widget_of(n));
        return out;
    }

    gui::QtServices services{[](ui::DesktopRequest, const std::string&) {}};
    std::unique_ptr<TfrmFlow> form;
    gui::FormWindow* window = nullptr;
};

TEST_F(Layout, RibbonPagesAreRowsOfGroupsWithButtonsInColumns)
{
    for (int p = 0; p < 2; ++p) {
        std::vector<QWidget*> groups;
        for (int g = 0; g < 3; ++g) {
            QWidget* group = window->widget_of("grp" + std::to_string(p * 3 + g));
            groups.push_back(group);
            std::vector<QWidget*> buttons;
            for (int b = 0; b < 2 + 3 * g; ++b) {
                QWidget* button = window->widget_of("btn" + std::to_string(p) + "_" + std::to_string(g) + "_" + std::to_string(b));
                EXPECT_TRUE(group->rect().contains(button->geometry())) << button->objectName().toStdString();
                buttons.push_back(button);
            }
            expect_apart(buttons);
            // Three to a column, the first column on the right.
            EXPECT_EQ(buttons[0]->x(), buttons[1]->x());
            if (buttons.size() > 3) EXPECT_LT(buttons[3]->x(), buttons[0]->x());
        }
        expect_apart(groups);
        // One row, right to left, all on the page.
        EXPECT_EQ(groups[0]->y(), groups[2]->y());
        EXPECT_GT(groups[0]->x(), groups[1]->x());
        EXPECT_GT(groups[1]->x(), groups[2]->x());
        auto* tabs = qobject_cast<QTabWidget*>(window->widget_of("pgcRibbon"));
        QWidget* page = window->widget_of("tab" + std::to_string(p));
        tabs->setCurrentWidget(page);
        QApplication::processEvents();
        for (QWidget* group : groups) EXPECT_LE(group->geometry().bottom(), page->height());
        // Only the current page shows.
        EXPECT_TRUE(page->isVisible());
        EXPECT_FALSE(window->widget_of("tab" + std::to_string(1 - p))->isVisible());
    }
}

TEST_F(Layout, NestedBoxesFieldsAndStatusPanelsNeverOverlap)
{
    expect_apart(views_of({"pgcRibbon", "grpLogin", "pnlMixed", "btnGo", "btnExit", "StatusBar1"}));
    expect_apart(views_of({"pgcRibbon", "txtID", "txtPass", "pnlMixed", "btnGo", "btnExit", "StatusBar1"}));
    expect_apart(views_of({"lblNote", "chkShow"}));
    // The caption box frames the fields: each field on its caption's row, left of it.
    const QRect box = rect_of("grpLogin");
    for (auto [caption, field] : {std::pair{"Label1", "txtID"}, std::pair{"Label2", "txtPass"}}) {
        const QRect c = window->widget_of(caption)->geometry().translated(box.topLeft());
        const QRect f = rect_of(field);
        EXPECT_TRUE(box.contains(f)) << field;
        EXPECT_EQ(c.top(), f.top()) << field;
        EXPECT_LT(f.right(), c.left()) << field;
    }
    // The panels at their widths from the right; the last takes what is left.
    auto* bar = window->widget_of("StatusBar1");
    const auto labels = bar->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(labels[i]->width(), form->StatusBar1.panel(i).width) << i;
        EXPECT_GT(labels[i]->x(), labels[i + 1]->geometry().right()) << i;
    }
    EXPECT_GE(labels[4]->width(), 180);
}

TEST_F(Layout, DoubleClickReachesTheModelAsClickThenDoubleClick)
{
    QWidget* note = window->widget_of("lblNote");
    // The desktop's double click: press, release, double-click, release.
    gui_test::user_double_click(note, QPoint(4, 4));
    EXPECT_EQ(form->mouse, (std::vector<std::string>{"click", "dbl"}));
    form->mouse.clear();
    gui_test::user_click(note);
    EXPECT_EQ(form->mouse, std::vector<std::string>{"click"});
}

}  // namespace

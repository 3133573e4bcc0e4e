// A window that declares its arrangement, built with Qt's layouts right to left, and the
// mouse on it.
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "platform/forms/forms.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A shell like the main window's: a ribbon of pages, each a row of button groups with
// their buttons in columns of three; a box framing two fields beside their captions; a
// panel of mixed controls; a status bar.
class TfrmShell final : public forms::Form {
public:
    explicit TfrmShell(ui::Services& services) : Form(services, "frmShell")
    {
        set_bounds({0, 0, 1000, 620});
        // Group numbers run on across pages while button names restart: page 1 holds grp3 to grp5,
        // and the first button in grp3 is btn1_0_0. The tests rebuild the same names.
        for (int p = 0; p < 2; ++p) {
            pages.push_back(std::make_unique<forms::TabSheet>(pgcRibbon, "tab" + std::to_string(p)));
            pages.back()->set_caption("صفحه " + std::to_string(p));
            for (int g = 0; g < 3; ++g) {
                groups.push_back(std::make_unique<forms::GroupBox>(*pages.back(), "grp" + std::to_string(p * 3 + g)));
                groups.back()->set_caption("گروه " + std::to_string(g));
                // The groups get 2, 5 and 8 buttons, which makes one, two and three columns, each
                // group ending in a column of two. Short last columns are thus covered as well as
                // full ones.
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
        // The widths add up to 920 in a window 1000 wide, so there is room left over for the last
        // panel to take.
        StatusBar1.set_panels({{"1405/01/01", 150}, {"10:00:00", 150}, {"سال مالی 1405", 150}, {"", 290},
                               {"سیستم مکانیزه حسابداری مالی", 180}});
        // Both handlers append to one list, so a test can check the order of the events as well as
        // their number.
        lblNote.on_click = [this] { mouse.push_back("click"); };
        lblNote.on_dbl_click = [this] { mouse.push_back("dbl"); };
        // Comes last because it walks the pages and groups filled above; a control added after
        // this call would be in no arrangement.
        lay_out();
    }

    // Each parent is declared before its children, since a child's initialiser takes a reference
    // to it; destruction then runs from the children back to the parents.
    forms::PageControl pgcRibbon{*this, "pgcRibbon"};
    forms::GroupBox grpLogin{*this, "grpLogin"};
    forms::Label Label1{grpLogin, "Label1"};
    forms::Edit txtID{grpLogin, "txtID"};
    forms::Label Label2{grpLogin, "Label2"};
    forms::Edit txtPass{grpLogin, "txtPass"};
    forms::Panel pnlMixed{*this, "pnlMixed"};
    forms::Label lblNote{pnlMixed, "lblNote"};
    forms::CheckBox chkShow{pnlMixed, "chkShow"};
    forms::Button btnGo{*this, "btnGo"};
    forms::Button btnExit{*this, "btnExit"};
    forms::StatusBar StatusBar1{*this, "StatusBar1"};
    // The controls are held by pointer so that their addresses stay fixed while the vectors grow,
    // as children are built on references to them. Pages, groups and buttons are declared in that
    // order so that buttons are destroyed first.
    std::vector<std::unique_ptr<forms::TabSheet>> pages;
    std::vector<std::unique_ptr<forms::GroupBox>> groups;
    std::vector<std::unique_ptr<forms::Button>> buttons;
    std::vector<std::string> mouse;

private:
    void lay_out()
    {
        using A = forms::Arrangement;
        for (const auto& page : pages) {
            std::vector<A> row;
            for (const auto& group : groups) {
                // The groups of both pages lie in one flat list, so the parent's address decides
                // which page's row a group joins.
                if (&group->parent() != page.get()) continue;
                std::vector<A> columns;
                const auto& children = group->children();
                // Cuts the children into runs of three in the order they were made. With five
                // children the runs start at 0 and 3, and the minimum below ends the second run at
                // 5 rather than 6.
                for (std::size_t first = 0; first < children.size(); first += 3) {
                    std::vector<A> column;
                    for (std::size_t i = first; i < std::min(children.size(), first + 3); ++i) column.emplace_back(*children[i]);
                    // The stretch takes the spare height under the buttons, so a column of two
                    // starts at the top like a full one.
                    column.push_back(A::stretch());
                    columns.push_back(A::column(std::move(column)));
                }
                group->set_arrangement(A::row(std::move(columns)));
                row.emplace_back(*group);
            }
            // Spare width goes after the last group, which keeps the groups together at the right
            // edge in a right-to-left window.
            row.push_back(A::stretch());
            page->set_arrangement(A::row(std::move(row)));
        }
        grpLogin.set_arrangement(A::fields({{Label1, txtID}, {Label2, txtPass}}));
        pnlMixed.set_arrangement(A::row({lblNote, chkShow, A::stretch()}));
        // The stretch sits between the mixed panel and the command buttons, so spare height opens
        // there and the buttons and status bar stay at the bottom.
        set_arrangement(A::column({pgcRibbon, grpLogin, pnlMixed, A::stretch(), A::buttons({btnGo, btnExit}), StatusBar1}));
    }
};

class Layout : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TfrmShell>(services);
        form->create();
        form->show();
        window = services.window_of(*form);
        ASSERT_NE(window, nullptr);
        // Layouts are applied through posted events; without this the tests could read geometry
        // from before the arrangement took effect.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The Qt windows go first, while the form they show still exists; only then is the form
        // released.
        services.discard_windows();
        form.reset();
    }

    // The rectangle is in the parent's coordinates, so only rectangles of widgets with the same
    // parent may be compared. The name must belong to an existing widget.
    QRect rect_of(const std::string& name) { return window->widget_of(name)->geometry(); }

    // No two visible widgets of the same parent share a pixel.
    static void expect_apart(const std::vector<QWidget*>& widgets)
    {
        // Compares each pair once, so six widgets make 15 checks. Rectangles that merely touch do
        // not intersect and pass.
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

    // Desktop requests go to a handler that does nothing. Declared before the form, so it outlives
    // it.
    gui::QtServices services{[](ui::DesktopRequest, const std::string&) {}};
    std::unique_ptr<TfrmShell> form;
    gui::FormWindow* window = nullptr;
};

TEST_F(Layout, RibbonPagesAreRowsOfGroupsWithButtonsInColumns)
{
    auto* tabs = qobject_cast<QTabWidget*>(window->widget_of("pgcRibbon"));
    for (int p = 0; p < 2; ++p) {
        // A page is laid out as it comes to show.
        QWidget* page = window->widget_of("tab" + std::to_string(p));
        tabs->setCurrentWidget(page);
        QApplication::processEvents();
        std::vector<QWidget*> groups;
        for (int g = 0; g < 3; ++g) {
            QWidget* group = window->widget_of("grp" + std::to_string(p * 3 + g));
            groups.push_back(group);
            std::vector<QWidget*> buttons;
            for (int b = 0; b < 2 + 3 * g; ++b) {
                QWidget* button = window->widget_of("btn" + std::to_string(p) + "_" + std::to_string(g) + "_" + std::to_string(b));
                // The group's rect and the button's geometry are both in the group's coordinates,
                // so one can be tested against the other directly.
                EXPECT_TRUE(group->rect().contains(button->geometry())) << button->objectName().toStdString();
                buttons.push_back(button);
            }
            expect_apart(buttons);
            // Three to a column, the first column on the right.
            EXPECT_EQ(buttons[0]->x(), buttons[1]->x());
            // The first group has only two buttons and so no second column. In the others, button
            // 3 opens the second column, which lies to the left of the first.
            if (buttons.size() > 3) { EXPECT_LT(buttons[3]->x(), buttons[0]->x()); }
        }
        expect_apart(groups);
        // One row, right to left, all on the page.
        EXPECT_EQ(groups[0]->y(), groups[2]->y());
        // Strictly decreasing positions show the right-to-left order: the group made first stands
        // furthest right.
        EXPECT_GT(groups[0]->x(), groups[1]->x());
        EXPECT_GT(groups[1]->x(), groups[2]->x());
        for (QWidget* group : groups) EXPECT_LE(group->geometry().bottom(), page->height());
        // Only the current page shows.
        EXPECT_TRUE(page->isVisible());
        // With two pages, 1 - p is the other one.
        EXPECT_FALSE(window->widget_of("tab" + std::to_string(1 - p))->isVisible());
    }
}

TEST_F(Layout, NestedBoxesFieldsAndStatusPanelsNeverOverlap)
{
    // The list is split by parent, because overlap means something only between siblings; the
    // contents of each box are checked on their own below.
    expect_apart(views_of({"pgcRibbon", "grpLogin", "pnlMixed", "btnGo", "btnExit", "StatusBar1"}));
    expect_apart(views_of({"Label1", "txtID", "Label2", "txtPass"}));
    expect_apart(views_of({"lblNote", "chkShow"}));
    // Each field on its caption's row, on the caption's left, inside the box.
    const QRect box = QRect(QPoint(0, 0), rect_of("grpLogin").size());
    for (auto [caption, field] : {std::pair{"Label1", "txtID"}, std::pair{"Label2", "txtPass"}}) {
        const QRect c = rect_of(caption);
        const QRect f = rect_of(field);
        EXPECT_TRUE(box.contains(f)) << field;
        // Equal centres, not equal tops, prove the shared row, since a caption and its field may
        // differ in height.
        EXPECT_EQ(c.center().y(), f.center().y()) << field;
        EXPECT_LT(f.right(), c.left()) << field;
    }
    // The status bar below the command row, inside the window.
    QWidget* bar_widget = window->widget_of("StatusBar1");
    EXPECT_GT(bar_widget->y(), rect_of("btnGo").bottom());
    EXPECT_LE(bar_widget->geometry().bottom(), bar_widget->parentWidget()->height());
    // The panels at their widths from the right; the last takes what is left.
    auto* bar = window->widget_of("StatusBar1");
    const auto labels = bar->findChildren<QLabel*>();
    // The count is asserted first because the loop below reads labels[i + 1], up to index 4. The
    // labels come in creation order, which lets index i stand for panel i.
    ASSERT_EQ(labels.size(), 5);
    for (int i = 0; i < 4; ++i) {
        // The first four keep exactly the widths declared in the form: 150, 150, 150 and 290. The
        // fourth has no text and still holds its place.
        EXPECT_EQ(labels[i]->width(), form->StatusBar1.panel(i).width) << i;
        EXPECT_GT(labels[i]->x(), labels[i + 1]->geometry().right()) << i;
    }
    // Only a lower bound, as the last panel also takes the leftover width on top of its declared
    // 180.
    EXPECT_GE(labels[4]->width(), 180);
}

TEST_F(Layout, DoubleClickReachesTheModelAsClickThenDoubleClick)
{
    QWidget* note = window->widget_of("lblNote");
    // The desktop's double click: press, release, double-click, release.
    gui_test::user_double_click(note, QPoint(4, 4));
    // The second press must give "dbl" and not another "click", so exactly two entries are
    // expected.
    EXPECT_EQ(form->mouse, (std::vector<std::string>{"click", "dbl"}));
    // Emptied so that the single click below is judged alone.
    form->mouse.clear();
    gui_test::user_click(note);
    EXPECT_EQ(form->mouse, std::vector<std::string>{"click"});
}


// A window whose choices are read when it first shows, after its Qt side was built, with
// picture buttons that carry no caption.
class TfrmChoices final : public forms::Form {
public:
    explicit TfrmChoices(ui::Services& services) : Form(services, "frmChoices")
    {
        btnSave.set_glyph("save");
        btnSave.set_hint("ذخیره");
        btnOdd.set_glyph("no such picture");
        btnOdd.set_hint("مرتب سازی");
        // Runs at show time and adds to the list on each run, so showing the form twice would
        // create the choices twice. The test shows it once.
        on_show = [this] {
            for (const char* text : {"شرکت اول", "شرکت دوم"})
                choices.push_back(std::make_unique<forms::RadioButton>(grpChoices, text));
            // The arrangement set in the constructor was built while the list was empty; without
            // this second call the new radio buttons would belong to no arrangement.
            lay_out();
        };
        lay_out();
    }
    forms::GroupBox grpChoices{*this, "grpChoices"};
    forms::Button btnSave{*this, "btnSave"};
    forms::Button btnOdd{*this, "btnOdd"};
    std::vector<std::unique_ptr<forms::RadioButton>> choices;

private:
    void lay_out()
    {
        using A = forms::Arrangement;
        std::vector<A> rows;
        for (const auto& c : choices) rows.emplace_back(*c);
        grpChoices.set_arrangement(A::column(std::move(rows)));
        // The filled box takes the height the button row leaves, so choices added later have room.
        set_arrangement(A::column({A::fill(grpChoices), A::buttons({btnSave, btnOdd})}));
    }
};

TEST(LaidOutLater, ControlsMadeOnShowAppearInTheirBoxAndPictureButtonsSayWhatTheyDo)
{
    // Declared before the form, so that it is still there when the form is destroyed at the end of
    // the test.
    gui::QtServices services{[](ui::DesktopRequest, const std::string&) {}};
    TfrmChoices form(services);
    services.attach(form);   // the window is built before the choices exist
    form.create();
    form.show();
    gui::FormWindow* window = services.window_of(form);
    QApplication::processEvents();
    QWidget* box = window->widget_of("grpChoices");
    // The radio buttons are looked up by their text, because the form passes that text as the
    // control's name.
    QWidget* first = window->widget_of("شرکت اول");
    QWidget* second = window->widget_of("شرکت دوم");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    // A control made after the window was built must still end up inside its own box and not
    // directly on the window.
    EXPECT_EQ(first->parentWidget(), box);
    EXPECT_TRUE(QRect(QPoint(0, 0), box->size()).contains(first->geometry()));
    EXPECT_LT(first->geometry().bottom(), second->y());
    auto* save = qobject_cast<QPushButton*>(window->widget_of("btnSave"));
    // A known picture gives an icon and no text, while the odd button below, whose picture is
    // unknown, falls back to its hint.
    EXPECT_FALSE(save->icon().isNull());
    EXPECT_TRUE(save->text().isEmpty());
    // A picture the program has not drawn: the hint in words.
    EXPECT_EQ(qobject_cast<QPushButton*>(window->widget_of("btnOdd"))->text().toStdString(), "مرتب سازی");
    // Done by hand because this test has no fixture; the windows must go before the local form
    // does.
    services.discard_windows();
}

}  // namespace

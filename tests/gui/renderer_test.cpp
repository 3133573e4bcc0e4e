// Every control kind of the form model through the Qt renderer and back.
#include "qt_helpers.h"

#include "gui/control_view.h"
#include "gui/form_window.h"
#include "gui/qt_services.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// A window with one control of every kind, laid out by bounds as a real window is.
class TfrmEveryKind final : public forms::Form {
public:
    // The query is held by pointer in the grid, so it has to outlive the form. The controls are
    // members with initializers of their own, so all of them exist before this body sets them up.
    TfrmEveryKind(ui::Services& services, db::Query& query) : Form(services, "frmEveryKind")
    {
        set_caption("همه گونه‌ها");
        set_bounds({0, 0, 640, 560});
        set_position(forms::Position::ScreenCenter);
        lblName.set_caption("نام حساب");
        lblName.set_bounds({520, 12, 100, 26});
        txtName.set_bounds({300, 12, 210, 28});
        txtDate.set_bounds({160, 12, 130, 28});
        // As the tests below read it, the slashes are fixed and become part of the model's text,
        // and a free position still blank shows as the underscore named last: "04/12/  " in the
        // model is "04/12/__" on the screen.
        txtDate.set_edit_mask("!99/99/99;1;_");
        cmbKind.set_bounds({10, 12, 140, 28});
        cmbKind.set_style(forms::ComboStyle::DropDownList);
        cmbKind.items().assign({"بدهکار", "بستانکار", "هر دو"});
        chkActive.set_caption("فعال");
        chkActive.set_bounds({520, 50, 100, 26});
        grpSide.set_caption("ماهیت");
        grpSide.set_bounds({300, 46, 210, 90});
        rdoDebit.set_caption("بدهکار");
        // Bounds count from the parent's corner, not the window's: this button sits at 100, 24
        // inside grpSide, which itself starts at 300, 46.
        rdoDebit.set_bounds({100, 24, 100, 26});
        rdoCredit.set_caption("بستانکار");
        rdoCredit.set_bounds({100, 54, 100, 26});
        pnlButtons.set_bounds({10, 46, 280, 90});
        pnlButtons.set_caption("");
        btnOk.set_caption("تأیید");
        btnOk.set_bounds({150, 28, 110, 34});
        btnOk.on_click = [this] { ++clicks; };
        memNotes.set_bounds({320, 146, 300, 80});
        lstYears.set_bounds({170, 146, 140, 80});
        lstYears.items().assign({"1403", "1404", "1405"});
        clbRights.set_bounds({10, 146, 150, 80});
        clbRights.items().assign({"ثبت سند", "گزارش"});
        pgcMain.set_bounds({10, 236, 610, 220});
        tabFirst.set_caption("سندها");
        tabSecond.set_caption("یادداشت");
        // Much wider than its two columns together (80 + 200 = 280), which the grid test needs to
        // see the spare room shared out.
        DBGrid1.set_bounds({4, 4, 594, 176});
        DBGrid1.set_data_source(&query);
        // The first argument is the field's name as the query selects it, so it has to match the
        // "select id, name" in SetUp.
        DBGrid1.add_column("id", "ردیف", 80);
        DBGrid1.add_column("name", "نام", 200);
        DBGrid1.set_popup_menu(&pupGrid);
        imgLogo.set_bounds({560, 466, 60, 40});
        bvlLine.set_bounds({10, 462, 540, 4});
        shpMark.set_bounds({520, 470, 30, 30});
        shpMark.set_shape(forms::ShapeKind::Circle);
        shpMark.set_color(forms::clGreen);
        // The last panel starts empty on purpose of the status bar test, which expects a label for
        // it all the same and fills it through index 2.
        StatusBar1.set_panels({{"کاربر: ۱", 120}, {"سال مالی ۱۴۰۴", 160}, {"", 50}});
        mnuFile.set_caption("پرونده");
        mnuSave.set_caption("ذخیره");
        mnuSave.set_shortcut("Ctrl+S");
        mnuSave.on_click = [this] { ++saves; };
        pupDelete.set_caption("حذف");
        pupDelete.on_click = [this] { ++deletes; };
        set_menu(&mnuMain);
        // Off until a test turns it on, so that ticks stays at 0 in the meantime.
        tmrClock.set_enabled(false);
        tmrClock.set_interval(15);
        tmrClock.on_timer = [this] { ++ticks; };
    }

    // The order of these members matters. C++ builds them from top to bottom and destroys them
    // from bottom to top, so a container has to stand above the controls that name it as their
    // parent, as grpSide stands above its radio buttons and pgcMain above its sheets. The focus
    // test also counts on cmbKind following txtDate.
    forms::Label lblName{*this, "lblName"};
    forms::Edit txtName{*this, "txtName"};
    forms::MaskEdit txtDate{*this, "txtDate"};
    forms::ComboBox cmbKind{*this, "cmbKind"};
    forms::CheckBox chkActive{*this, "chkActive"};
    forms::GroupBox grpSide{*this, "grpSide"};
    forms::RadioButton rdoDebit{grpSide, "rdoDebit"};
    forms::RadioButton rdoCredit{grpSide, "rdoCredit"};
    forms::Panel pnlButtons{*this, "pnlButtons"};
    forms::Button btnOk{pnlButtons, "btnOk"};
    forms::Memo memNotes{*this, "memNotes"};
    forms::ListBox lstYears{*this, "lstYears"};
    forms::CheckListBox clbRights{*this, "clbRights"};
    forms::PageControl pgcMain{*this, "pgcMain"};
    forms::TabSheet tabFirst{pgcMain, "tabFirst"};
    forms::TabSheet tabSecond{pgcMain, "tabSecond"};
    forms::DBGrid DBGrid1{tabFirst, "DBGrid1"};
    forms::Image imgLogo{*this, "imgLogo"};
    forms::Bevel bvlLine{*this, "bvlLine"};
    forms::Shape shpMark{*this, "shpMark"};
    forms::StatusBar StatusBar1{*this, "StatusBar1"};
    forms::MainMenu mnuMain{*this, "mnuMain"};
    forms::MenuItem mnuFile{mnuMain, "mnuFile"};
    forms::MenuItem mnuSave{mnuFile, "mnuSave"};
    forms::PopupMenu pupGrid{*this, "pupGrid"};
    forms::MenuItem pupDelete{pupGrid, "pupDelete"};
    forms::Timer tmrClock{*this, "tmrClock"};
    forms::TrayIcon trayIcon{*this, "trayIcon"};

    // Raised by the handlers set in the constructor. They are counts rather than flags so that a
    // handler run twice for one input shows up.
    int clicks = 0;
    int saves = 0;
    int deletes = 0;
    int ticks = 0;
};

// Google Test builds a new fixture for each test, so every test starts with a fresh folder,
// database, form and window, and none sees the edits of another.
class Renderer : public ::testing::Test {
protected:
    // A failed ASSERT leaves this method at once and the test body is skipped, but TearDown still
    // runs, so it has to cope with whatever was not yet built.
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X's, so it needs a writable string.
        // root is set only after it succeeds, which keeps TearDown from deleting a folder that was
        // never made.
        std::string pattern = (std::filesystem::temp_directory_path() / "gui-render-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "Data");
        conn = std::make_unique<db::Connection>("test", root / "Data");
        // The catalog named here is the one create_database makes next; the two names have to stay
        // the same, and the database has to exist before open.
        conn->set_connection_string(
            "Provider=SQLOLEDB.1;Integrated Security=SSPI;Initial Catalog=GGrid;Data Source=.\\sqlexpress");
        conn->create_database("GGrid");
        conn->open();
        conn->execute_script("create table \"items\" (\"id\" int not null, \"name\" varchar(50) null,"
                             " constraint \"PK_items\" primary key (\"id\"));\n"
                             "insert into \"items\" values (1, 'صندوق');\n"
                             "insert into \"items\" values (2, 'بانک ملت');\n");
        query = std::make_unique<db::Query>(*conn);
        // Ordered by id, because the grid test addresses rows by position: row 0 is id 1 and row 1
        // is id 2.
        query->sql().add("select id, name from items order by id");
        query->open();
        form = std::make_unique<TfrmEveryKind>(services, *query);
        // The window is looked up only after create and show, and the tests reach every widget
        // through it.
        form->create();
        form->show();
        window = services.window_of(*form);
        ASSERT_NE(window, nullptr);
    }

    // Takes things down in the reverse order of their use: the windows while the form they show
    // still exists, the form before the query its grid points to, the query before its connection,
    // and the files last, once nothing has them open.
    void TearDown() override
    {
        services.discard_windows();
        form.reset();
        query.reset();
        conn.reset();
        // root is still empty when mkdtemp failed, and then there is no folder to remove.
        if (!root.empty()) std::filesystem::remove_all(root);
    }

    // Finds a control's widget by the control's name and checks its Qt class too. An unknown name
    // and a wrong class both give null, reported with the name. ASSERT cannot be used here, since
    // it only works in functions that return void.
    template <class W>
    W* widget(const std::string& name)
    {
        auto* w = qobject_cast<W*>(window->widget_of(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Reads the table through a query of its own, so the answer is what has reached the database
    // and not what the form's query or an open cell editor holds.
    std::vector<std::string> names()
    {
        db::Query q(*conn);
        q.sql().add("select name from items order by id");
        q.open();
        std::vector<std::string> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.field("name").as_string());
        return out;
    }

    std::filesystem::path root;
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::Query> query;
    // Requests that the services pass to the desktop are collected here instead of being carried
    // out. Declared before services, whose callback writes to it.
    std::vector<std::pair<ui::DesktopRequest, std::string>> desktop;
    gui::QtServices services{[this](ui::DesktopRequest r, const std::string& a) { desktop.emplace_back(r, a); }};
    std::unique_ptr<TfrmEveryKind> form;
    // Not owned: TearDown has the services discard it, and it must not be used after that.
    gui::FormWindow* window = nullptr;
};

// Checks both directions on each kind of text box: what the program sets appears in the widget,
// and what the user types arrives in the model and comes back to the widget.
TEST_F(Renderer, TextBoxesShowTheModelAndTypingGoesThroughIt)
{
    auto* name = widget<QLineEdit>("txtName");
    form->txtName.set_text("سلام");
    EXPECT_EQ(name->text(), "سلام");

    form->txtName.set_focus();
    // Positions count characters, not bytes: the word has 4 letters, so 4 is its end and the typed
    // text is appended.
    form->txtName.set_sel_start(4);
    gui_test::user_type(name, " دنیا abc");
    EXPECT_EQ(form->txtName.text(), "سلام دنیا abc");
    EXPECT_EQ(name->text(), "سلام دنیا abc");
    EXPECT_EQ(name->cursorPosition(), name->text().size());
    gui_test::user_key(name, Qt::Key_Backspace);
    EXPECT_EQ(form->txtName.text(), "سلام دنیا ab");
    EXPECT_EQ(name->text(), "سلام دنیا ab");

    form->txtName.set_password_char("*");
    // Twelve stars for the twelve characters left after the Backspace (4 + 1 + 4 + 1 + 2). Only
    // the display is masked; the model keeps the real text.
    EXPECT_EQ(name->text(), "************");
    EXPECT_EQ(form->txtName.text(), "سلام دنیا ab");

    // The mask fills its free positions and keeps its fixed ones.
    auto* date = widget<QLineEdit>("txtDate");
    form->txtDate.set_focus();
    // The 0 and 4 fill the first pair, the x fits no digit position and is dropped, and the 1 and
    // 2 go past the slash into the second pair. The last pair stays blank.
    gui_test::user_type(date, "04x12");
    EXPECT_EQ(form->txtDate.text(), "04/12/  ");
    EXPECT_EQ(date->text(), "04/12/__");

    auto* notes = widget<QPlainTextEdit>("memNotes");
    form->memNotes.lines().assign({"خط اول"});
    EXPECT_EQ(notes->toPlainText(), "خط اول");
    form->memNotes.set_focus();
    // The line has 6 characters, so the caret is at its end and Return opens a second line instead
    // of splitting the first.
    form->memNotes.set_sel_start(6);
    gui_test::user_key(notes, Qt::Key_Return);
    gui_test::user_type(notes, "دوم");
    EXPECT_EQ(form->memNotes.lines().items(), (std::vector<std::string>{"خط اول", "دوم"}));
    EXPECT_EQ(notes->toPlainText(), "خط اول\nدوم");
}

// Ctrl+V pastes through the model, which stops at the box's limit as it stands; the widget's
// own limit (for whatever would still reach the widget past the model) follows it,
// and never cuts a longer text the program set.
TEST_F(Renderer, APasteStopsAtTheBoxsLimit)
{
    auto* name = widget<QLineEdit>("txtName");
    // Eight letters, longer than each limit in the table below except 0, which means no limit.
    QGuiApplication::clipboard()->setText("abcdefgh");
    struct Case {
        const char* way;
        int limit;
        std::string before;
        std::string text;
        int widget_limit;
    };
    // With a limit of 6 and "xy" in the box, 4 places are left, so "abcd" goes in. With "longer"
    // already past a limit of 3 nothing is added, and the widget's limit rises to 6 to hold that
    // text. 32767 is QLineEdit's own default.
    const Case cases[] = {
        { "into an empty box", 5, "", "abcde", 5 },
        { "after what the box holds", 6, "xy", "xyabcd", 6 },
        { "into a box the program filled past a smaller limit", 3, "longer", "longer", 6 },
        { "without a limit", 0, "", "abcdefgh", 32767 },
    };
    form->txtName.set_focus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The cases share one box, so the limit, the text and the caret are all set anew each
        // time.
        form->txtName.set_max_length(c.limit);
        form->txtName.set_text(c.before);
        // size() counts bytes, which equals the caret position only because these texts are plain
        // ASCII.
        form->txtName.set_sel_start(static_cast<int>(c.before.size()));
        gui_test::user_key(name, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(form->txtName.text(), c.text);
        EXPECT_EQ(name->text().toStdString(), c.text);
        EXPECT_EQ(name->maxLength(), c.widget_limit);
    }

    // A date pasted into a masked box is typed into its free positions; the widget takes
    // nothing past them.
    auto* date = widget<QLineEdit>("txtDate");
    QGuiApplication::clipboard()->setText("040512");
    form->txtDate.set_focus();
    form->txtDate.select_all();
    gui_test::user_key(date, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->txtDate.text(), "04/05/12");
    EXPECT_EQ(date->text(), "04/05/12");
    // Six digits and the two fixed slashes make 8.
    EXPECT_EQ(date->maxLength(), 8);
}

TEST_F(Renderer, ChoicesGoToTheModelAndComeBackFromIt)
{
    int selects = 0;
    form->cmbKind.on_select = [&] { ++selects; };
    auto* kind = widget<QComboBox>("cmbKind");
    ASSERT_EQ(kind->count(), 3);
    EXPECT_EQ(kind->itemText(1), "بستانکار");
    // Qt emits activated for a user's choice and not for a change made by the program, so emitting
    // it stands for picking a row without opening the list. The count of 1 below shows that the
    // model's answer to the widget does not come back as a second choice.
    emit kind->activated(2);
    EXPECT_EQ(form->cmbKind.item_index(), 2);
    EXPECT_EQ(selects, 1);
    form->cmbKind.set_focus();
    // Moves up from the index 2 chosen above, so it has to land on 1.
    gui_test::user_key(kind, Qt::Key_Up);
    EXPECT_EQ(form->cmbKind.item_index(), 1);
    EXPECT_EQ(kind->currentIndex(), 1);
    form->cmbKind.items().add("تازه");
    EXPECT_EQ(kind->count(), 4);

    auto* active = widget<QCheckBox>("chkActive");
    // On its box, as a user aims: a wide check box answers only over its box and caption.
    QStyleOptionButton option;
    // Copies the widget's size, state and layout direction, without which the style could not tell
    // where the box is drawn in a right-to-left window.
    option.initFrom(active);
    gui_test::user_click(active, active->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, active).center());
    EXPECT_TRUE(form->chkActive.checked());
    EXPECT_TRUE(active->isChecked());
    form->chkActive.set_checked(false);
    EXPECT_FALSE(active->isChecked());

    auto* debit = widget<QRadioButton>("rdoDebit");
    auto* credit = widget<QRadioButton>("rdoCredit");
    form->rdoDebit.set_checked(true);
    EXPECT_TRUE(debit->isChecked());
    // Both buttons sit in grpSide, so choosing one has to clear the other, in the model as well as
    // on the screen.
    gui_test::user_click(credit);
    EXPECT_TRUE(form->rdoCredit.checked());
    EXPECT_FALSE(form->rdoDebit.checked());
    EXPECT_TRUE(credit->isChecked());
    EXPECT_FALSE(debit->isChecked());

    auto* years = widget<QListWidget>("lstYears");
    // A list takes its mouse input on the viewport, and visualItemRect is given in the viewport's
    // coordinates, so the click has to go there and not to the list itself.
    gui_test::user_click(years->viewport(), years->visualItemRect(years->item(1)).center());
    EXPECT_EQ(form->lstYears.item_index(), 1);
    form->lstYears.set_item_index(2);
    EXPECT_EQ(years->currentRow(), 2);

    auto* rights = widget<QListWidget>("clbRights");
    form->clbRights.set_checked(1, true);
    EXPECT_EQ(rights->item(1)->checkState(), Qt::Checked);
    rights->item(0)->setCheckState(Qt::Checked);   // as a click on its box does
    EXPECT_TRUE(form->clbRights.checked(0));
}

TEST_F(Renderer, ButtonsContainersAndPagesFollowTheModel)
{
    auto* ok = widget<QPushButton>("btnOk");
    gui_test::user_click(ok);
    EXPECT_EQ(form->clicks, 1);
    EXPECT_EQ(form->active_control(), &form->btnOk);
    form->btnOk.set_caption("ثبت");
    EXPECT_EQ(ok->text(), "ثبت");
    // A disabled or hidden control takes no click.
    form->btnOk.set_enabled(false);
    EXPECT_FALSE(ok->isEnabled());
    // Goes straight to the model, because Qt would not pass a click to a disabled widget anyway;
    // this way the model's own refusal is tested.
    form->btnOk.user_click();
    EXPECT_EQ(form->clicks, 1);
    form->btnOk.set_visible(false);
    // isHidden asks whether this widget itself was hidden; a check of isVisible would also be
    // satisfied by a hidden parent.
    EXPECT_TRUE(ok->isHidden());

    EXPECT_EQ(ok->parentWidget(), window->widget_of("pnlButtons"));
    EXPECT_EQ(widget<QRadioButton>("rdoDebit")->parentWidget(), window->widget_of("grpSide"));
    EXPECT_EQ(widget<QGroupBox>("grpSide")->title(), "ماهیت");
    form->lblName.set_caption("کد حساب");
    EXPECT_EQ(widget<QLabel>("lblName")->text(), "کد حساب");
    // The numbers are the bounds as set: x still counts from the left edge although the window is
    // laid out from right to left.
    EXPECT_EQ(widget<QLabel>("lblName")->geometry(), QRect(520, 12, 100, 26));
    form->lblName.set_bounds({500, 14, 110, 26});
    EXPECT_EQ(widget<QLabel>("lblName")->geometry(), QRect(500, 14, 110, 26));

    auto* pages = widget<QTabWidget>("pgcMain");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), "یادداشت");
    gui_test::user_click(pages->tabBar(), pages->tabBar()->tabRect(1).center());
    gui_test::wait_until([&] { return pages->currentIndex() == 1; }, 1000);
    EXPECT_EQ(form->pgcMain.active_page_index(), 1);
    EXPECT_EQ(pages->currentIndex(), 1);
    // From here on the handler refuses every change a user asks for. It stays in place to the end
    // of the test.
    form->pgcMain.on_changing = [](bool& allow) { allow = false; };
    gui_test::user_click(pages->tabBar(), pages->tabBar()->tabRect(0).center());
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a late
    // page change the time to show itself.
    QTest::qWait(20);
    EXPECT_EQ(form->pgcMain.active_page_index(), 1);
    EXPECT_EQ(pages->currentIndex(), 1);
    // The refusing handler is still set, so this also shows that a change made by the program goes
    // through where the user's click did not.
    form->pgcMain.set_active_page_index(0);
    EXPECT_EQ(pages->currentIndex(), 0);
    form->tabSecond.set_tab_visible(false);
    EXPECT_FALSE(pages->isTabVisible(1));
}

TEST_F(Renderer, GridShowsTheRowsAndEditsThroughTheModel)
{
    auto* table = widget<QTableView>("DBGrid1");
    QAbstractItemModel* rows = table->model();
    ASSERT_EQ(rows->rowCount(), 2);
    ASSERT_EQ(rows->columnCount(), 2);
    EXPECT_EQ(rows->headerData(0, Qt::Horizontal).toString(), "ردیف");
    EXPECT_EQ(rows->headerData(1, Qt::Horizontal).toString(), "نام");
    EXPECT_EQ(rows->index(1, 1).data().toString(), "بانک ملت");
    // Wider than its columns, the grid shares the room out in the proportions it gave them.
    EXPECT_GE(table->columnWidth(1), 200);
    // No gap and no overflow: the two columns fill the visible width exactly.
    EXPECT_EQ(table->columnWidth(0) + table->columnWidth(1), table->viewport()->width());
    // The widths given were 80 and 200, so the second is 2.5 times the first: a room of 560, for
    // example, would be split into 160 and 400. The tolerance takes up the rounding to whole
    // pixels.
    EXPECT_NEAR(table->columnWidth(1), table->columnWidth(0) * 200 / 80, 3);

    // The query stands on its first row after SetUp, so this moves it to row 1, and the grid's
    // current row has to follow.
    query->next();
    EXPECT_EQ(table->currentIndex().row(), 1);
    // Picks the name cell of the first row, which is the cell the typing below goes into.
    gui_test::user_click(table->viewport(), table->visualRect(rows->index(0, 1)).center());
    EXPECT_EQ(form->DBGrid1.row(), 0);
    EXPECT_EQ(form->DBGrid1.selected_index(), 1);

    // Typing opens the cell's editor in the model; leaving the row posts it.
    gui_test::user_type(table, "صندوق مرکزی");
    EXPECT_TRUE(form->DBGrid1.editing());
    // The new text shows while the cell is still being edited, before it is posted. It has
    // replaced the old name, not been added to it.
    EXPECT_EQ(rows->index(0, 1).data().toString(), "صندوق مرکزی");
    gui_test::user_key(table, Qt::Key_Down);
    EXPECT_EQ(names(), (std::vector<std::string>{"صندوق مرکزی", "بانک ملت"}));
    EXPECT_EQ(table->currentIndex().row(), 1);

    // New rows in the query show at once.
    conn->execute_script("insert into \"items\" values (3, 'انبار');\n");
    // The script wrote past the query, which learns of the third row only by reading again.
    query->refresh();
    EXPECT_EQ(rows->rowCount(), 3);
    EXPECT_EQ(rows->index(2, 1).data().toString(), "انبار");

    // A right click opens the grid's popup menu; its item runs in the model.
    gui_test::user_click(table->viewport(), table->visualRect(rows->index(0, 0)).center(), Qt::RightButton);
    ASSERT_NE(window->open_popup(), nullptr);
    ASSERT_EQ(window->open_popup()->actions().size(), 1);
    // The popup does not hold up the click that opened it, so the test can look at the menu here
    // and choose its only item by hand.
    window->open_popup()->actions().front()->trigger();
    EXPECT_EQ(form->deletes, 1);
}

TEST_F(Renderer, StatusBarMenusTimerAndTheWindowItself)
{
    // One label for each panel, the empty one included.
    auto labels = window->widget_of("StatusBar1")->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0]->text(), "کاربر: ۱");
    form->StatusBar1.set_panel_text(2, "۱۴۰۴/۰۱/۰۱");
    EXPECT_EQ(labels[2]->text(), "۱۴۰۴/۰۱/۰۱");
    // QRect::bottom() is the last pixel row inside the rectangle, so a bar that touches the lower
    // edge ends at height - 1.
    EXPECT_EQ(window->widget_of("StatusBar1")->geometry().bottom(), window->findChild<QWidget*>("client")->height() - 1);

    ASSERT_TRUE(window->menu_bar()->isVisible());
    ASSERT_EQ(window->menu_bar()->actions().size(), 1);
    QMenu* file = window->menu_bar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), "پرونده");
    ASSERT_EQ(file->actions().size(), 1);
    // Qt draws the part after the tab in the menu's shortcut column. The text alone binds no key;
    // the key press further down checks that the shortcut works.
    EXPECT_EQ(file->actions().front()->text(), "ذخیره\tCtrl+S");
    file->actions().front()->trigger();
    EXPECT_EQ(form->saves, 1);
    form->txtName.set_focus();
    gui_test::user_key(widget<QLineEdit>("txtName"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(form->saves, 2);
    EXPECT_EQ(form->txtName.text(), "");   // the shortcut typed nothing
    form->mnuSave.set_visible(false);
    // The menu is fetched from the bar again, so the check does not depend on the earlier pointer
    // outliving a change to the menu.
    EXPECT_TRUE(window->menu_bar()->actions().front()->menu()->actions().isEmpty());

    form->tmrClock.set_enabled(true);
    // Two ticks and not one, to show that the timer repeats. At 15 ms each they need far less than
    // the limit.
    EXPECT_TRUE(gui_test::wait_until([&] { return form->ticks >= 2; }, 2000));
    form->tmrClock.set_enabled(false);
    // Taken after the timer is off. The 60 ms that follow would be room for about four more ticks.
    const int ticks = form->ticks;
    QTest::qWait(60);
    EXPECT_EQ(form->ticks, ticks);

    // The tray keeps its state where the desktop has no tray.
    form->trayIcon.set_visible(true);
    form->trayIcon.show_balloon("ولموران", "پشتیبان گرفته شد", 3, forms::BalloonIcon::Info);
    EXPECT_EQ(form->trayIcon.balloons().size(), 1u);

    EXPECT_EQ(window->windowTitle(), "همه گونه‌ها");
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    // Taken before the changes below, so the picture shows the window with its frame and square
    // corners.
    gui_test::screenshot(window, "every_kind");

    form->set_border_style(forms::BorderStyle::None);
    // The window's 640 by 560 with each corner cut off by 20. The middle lies inside; the point 2,
    // 2 lies outside, since its coordinates add up to 4 and the cut runs where they add up to 20.
    form->set_region({{20, 0}, {0, 20}, {0, 540}, {20, 560}, {620, 560}, {640, 540}, {640, 20}, {620, 0}});
    form->set_alpha_blend(true);
    form->set_alpha_blend_value(128);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->mask().contains(QPoint(320, 280)));
    EXPECT_FALSE(window->mask().contains(QPoint(2, 2)));
    EXPECT_NEAR(window->windowOpacity(), 128 / 255.0, 0.01);
    form->set_caption("عنوان تازه");
    EXPECT_EQ(window->windowTitle(), "عنوان تازه");
    form->hide();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Renderer, FocusFollowsTheModelAndKeysMoveItThere)
{
    form->txtDate.set_focus();
    EXPECT_EQ(window->focusWidget(), window->widget_of("txtDate"));
    // Tab is the model's navigation, not Qt's.
    gui_test::user_key(window->widget_of("txtDate"), Qt::Key_Tab);
    // cmbKind is declared right after txtDate and the form sets no tab order, so moving those
    // members would change the control expected here.
    EXPECT_EQ(form->active_control(), &form->cmbKind);
    EXPECT_EQ(window->focusWidget(), window->widget_of("cmbKind"));
    // A click in a box moves the focus in the model.
    gui_test::user_click(window->widget_of("txtName"));
    EXPECT_EQ(form->active_control(), &form->txtName);
}

}  // namespace

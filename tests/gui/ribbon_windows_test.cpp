// Every window the ribbon opens, as a bookkeeper's screen of 1366x768 shows it.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/form_window.h"
#include "program/Program.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the program's ribbon and collects a text fault for whatever cannot be read in the windows
// it opens. The test queues the login and the ribbon walk on one script and then plays it. For
// each window the walk hands over, `unreadable` measures the window against the screen, the grids'
// columns against their text, and the controls against the window. The faults gather in one list
// and become test failures after the script has been played, so a single run reports them
// together.
class RibbonWindows : public gui_test::ProgramOnScreen {};

// What a bookkeeper could not read in the window: a grid title or figure cut by its
// column, a control past the window's edge, a window past the screen's.
std::vector<std::string> unreadable(gui::FormWindow& w)
{
    std::vector<std::string> faults;
    // As the bookkeeper sees it: once what its showing started has settled.
    const QRect area = w.screen()->availableGeometry();
    // The position may still change just after showing, so a fault is recorded only if the frame
    // has not come inside the available area within a second.
    if (!gui_test::wait_until([&] { return area.contains(w.frameGeometry()); }, 1000))
        faults.push_back("the window runs past the screen");
    for (QTableView* table : w.findChildren<QTableView*>()) {
        if (!table->isVisible()) continue;
        const QAbstractItemModel* rows = table->model();
        QHeaderView* header = table->horizontalHeader();
        // The header margin applies on both sides of a title, hence twice the style's metric.
        const int title_margins = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Qt's item views pad cell text by the focus frame margin plus one pixel on each side.
        // With a metric of 2 that makes 2 * (2 + 1) = 6 pixels.
        const int cell_margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        int across = 0;
        for (int c = 0; c < rows->columnCount(); ++c)
            if (!table->isColumnHidden(c)) across += table->columnWidth(c);
        // A column scrolled out of sight is as unread as a cut one.
        if (across > table->viewport()->width())
            faults.push_back(table->objectName().toStdString() + ": the columns run past the grid");
        for (int c = 0; c < rows->columnCount(); ++c) {
            if (table->isColumnHidden(c)) continue;
            const std::string where = table->objectName().toStdString() + " column " + std::to_string(c);
            const QString title = rows->headerData(c, Qt::Horizontal).toString();
            // A hidden header has no title to cut, so the title is measured only while the header
            // shows.
            if (header->isVisible() && table->columnWidth(c) < QFontMetrics(header->font()).horizontalAdvance(title) + title_margins)
                faults.push_back(where + ": title " + title.toStdString());
            for (int r = 0; r < rows->rowCount(); ++r) {
                const QModelIndex cell = rows->index(r, c);
                // A cell may carry its own font, such as a bold one whose text runs wider.
                // Measuring it with the grid's font would let a cut figure pass.
                const QVariant bold = cell.data(Qt::FontRole);
                const QFont font = bold.isValid() ? bold.value<QFont>() : table->font();
                const QString text = cell.data().toString();
                if (table->columnWidth(c) < QFontMetrics(font).horizontalAdvance(text) + cell_margins)
                    faults.push_back(where + ": " + text.toStdString());
            }
        }
    }
    for (forms::Component* component : w.form().components()) {
        QWidget* control = w.widget_of(component->name());
        // Components without a widget have nothing to measure. The window is skipped because it
        // cannot lie outside itself, and hidden controls are not on show.
        if (!control || control == &w || !control->isVisible()) continue;
        // `mapTo` brings a control nested in panels into the window's coordinates, the ones
        // `w.rect()` uses.
        if (!w.rect().contains(QRect(control->mapTo(&w, QPoint(0, 0)), control->size())))
            faults.push_back(component->name() + " lies outside the window");
    }
    return faults;
}

TEST_F(RibbonWindows, EveryWindowShowsItsGridTitlesAndFiguresWholeAndEveryControlInside)
{
    gui_test::Script script;
    log_in(script);
    std::vector<std::string> faults;
    // The callback captures `faults` by reference, so the list has to outlive the `play` call
    // below.
    walk_ribbon(script, ribbon_windows(), [&](gui::FormWindow& w, const std::string& caption) {
        for (const std::string& fault : unreadable(w)) faults.push_back(caption + " (" + w.form().name() + "): " + fault);
        gui_test::screenshot(&w, "ribbon_window_" + w.form().name());
    });
    play(script, 300000);
    // `ADD_FAILURE` does not stop the test, so one bad window does not hide the faults of the
    // next.
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    for (const auto& box : boxes) ADD_FAILURE() << "message box: " << box;
}

}  // namespace

// The report windows as a user meets them: where the Tab key walks on each range tab, and
// every control's caption, visibility and place on screen, held against a record taken
// before their filters were folded into one panel, so that no window changed on the way.
#include "program_on_screen.h"
#include "qt_helpers.h"

#include "gui/control_view.h"
#include "gui/form_window.h"
#include "program/Program.h"
#include "reports/DaftMoein_Unit.h"
#include "reports/DaftRizTaf_Unit.h"
#include "reports/DaftTaf_Unit.h"
#include "reports/FactRep_Unit.h"
#include "reports/ORDaftar_Unit.h"
#include "reports/OrderReport_Unit.h"
#include "reports/RvTKol_Unit.h"
#include "reports/TKol8_Unit.h"
#include "reports/TKol_Unit.h"
#include "reports/TMoin8_Unit.h"
#include "reports/TafsilMos_Unit.h"
#include "reports/TarazAmaliyat_Unit.h"
#include "reports/TarazEntekhabi_Unit.h"
#include "reports/TarazTafsil_Unit.h"
#include "session/main_Unit.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Shows each report window in turn and turns what stands on it into text: window size, Tab order,
// then a line per control with its caption and its place or state. The one test builds such a text
// for every window in its list and compares it with the block of the same name in the record file.
// With VELMORAN_RECORD_LAYOUT set, it writes that file instead of checking against it. The writer
// in the test and read_record share one format, so a change to either needs the other changed and
// the record taken again.
const char* const kRecord = VELMORAN_GUI_TEST_SOURCE_DIR "/report_windows_layout.txt";

// Tries the captioned kinds one after another; an Edit gives its text instead, so default contents
// are recorded too. Any other kind yields an empty string.
std::string caption_of(const forms::Component& c)
{
    if (auto* x = dynamic_cast<const forms::Label*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const forms::Button*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const forms::CheckBox*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const forms::RadioButton*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const forms::TabSheet*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const forms::GroupBox*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const forms::Panel*>(&c)) return x->caption();
    if (auto* x = dynamic_cast<const forms::Edit*>(&c)) return x->text();
    return {};
}

// The text records, one block per window, by the window's name.
std::map<std::string, std::string> read_record()
{
    // A file that cannot be opened gives an empty map, and the test then stops at the first window
    // for want of a record.
    std::map<std::string, std::string> blocks;
    std::ifstream in(kRecord);
    std::string line, name;
    while (std::getline(in, line)) {
        // rfind from position 0 is a prefix test. Lines ahead of the first heading are dropped,
        // and getline's lost newline is put back so blocks compare equal to describe's text.
        if (line.rfind("== ", 0) == 0)
            name = line.substr(3);
        else if (!name.empty())
            blocks[name] += line + "\n";
    }
    return blocks;
}

class ReportWindowsLayout : public gui_test::ProgramOnScreen {
protected:
    void SetUp() override
    {
        ProgramOnScreen::SetUp();
        prog->start();
        prog->frmMain.intLevels = 2;
    }

    // The names the focus reaches, Tab after Tab through the window system, from where the
    // window puts it until it comes round again.
    std::string tab_walk(forms::Form& form, gui::FormWindow& w)
    {
        // The starting control is written once, at the front; a dash stands for no active control.
        std::string walk;
        const forms::Control* first = form.active_control();
        walk += first ? first->name() : std::string("-");
        // The cap ends a walk that never returns to its start, which would otherwise loop forever.
        for (int i = 0; i < 60; ++i) {
            gui_test::user_key(&w, Qt::Key_Tab);
            QApplication::processEvents();
            const forms::Control* now = form.active_control();
            if (now == first)
                break;
            walk += " " + (now ? now->name() : std::string("-"));
        }
        return walk + "\n";
    }

    std::string describe(forms::Form& form)
    {
        // The window must be shown first, since its size, its focus and the visibility of its
        // widgets are read from the live window.
        form.show();
        gui::FormWindow* w = services.window_of(form);
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        EXPECT_TRUE(gui_test::wait_until([&] { return w->isVisible(); }));
        QApplication::processEvents();
        gui_test::screenshot(w, "layout_" + form.name());
        std::ostringstream out;
        out << "size " << w->width() << "x" << w->height() << "\n";
        out << "tab " << tab_walk(form, *w);
        std::vector<std::string> controls;
        for (forms::Component* component : form.components()) {
            auto* control = dynamic_cast<forms::Control*>(component);
            gui::ControlView* view = control ? w->view_of(*control) : nullptr;
            // Components that are not controls, and controls without a view in this window, leave
            // no line.
            if (!view)
                continue;
            QWidget* widget = view->widget();
            std::ostringstream c;
            c << control->name() << " \"" << caption_of(*control) << "\" ";
            // Qt calls a widget invisible when a parent is hidden, so controls on a tab page
            // behind another are recorded as hidden.
            if (widget->isVisible()) {
                // Measured from the window's own corner, so where the window lands on the screen
                // does not matter.
                const QPoint at = widget->mapTo(w, QPoint(0, 0));
                c << at.x() << "," << at.y() << " " << widget->width() << "x" << widget->height();
            } else {
                c << "hidden";
            }
            c << (control->enabled() ? "" : " disabled");
            controls.push_back(c.str());
        }
        // Sorted, so the order in which components are created cannot alter the record.
        std::sort(controls.begin(), controls.end());
        for (const auto& c : controls)
            out << c << "\n";
        // The second range tab, chosen as a user does, and the walk there.
        if (auto* tabs = qobject_cast<QTabWidget*>(w->widget_of("TabControl1")); tabs && tabs->isVisible()) {
            gui_test::user_click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
            QApplication::processEvents();
            out << "second tab " << tab_walk(form, *w);
        }
        // Closed before the next window is described.
        form.close();
        QApplication::processEvents();
        return out.str();
    }
};

TEST_F(ReportWindowsLayout, EveryReportWindowWalksAndStandsAsRecorded)
{
    const std::vector<forms::Form*> windows = {
        &prog->frmTKol,      &prog->frmTTafsil, &prog->frmDaftMoein,       &prog->frmDaftTaf, &prog->frmDaftRizTaf,
        &prog->frmFactRep,   &prog->frmTkol8,   &prog->frmTMoein8,         &prog->frmORDaftar, &prog->frmTafMos,
        &prog->frmRuzname,   &prog->frmOR,      &prog->frmTarazEntekhabi, &prog->frmRvTKol,
    };
    // Keyed by name, so the record is written in name order whatever the order of the list above.
    std::map<std::string, std::string> now;
    for (forms::Form* form : windows)
        now[form->name()] = describe(*form);
    // Being set is enough, even to an empty value. The old record is overwritten and the test
    // reports itself skipped, since nothing was compared.
    if (std::getenv("VELMORAN_RECORD_LAYOUT")) {
        std::ofstream out(kRecord);
        for (const auto& [name, text] : now)
            out << "== " << name << "\n" << text;
        GTEST_SKIP() << "recorded " << kRecord;
    }
    const auto recorded = read_record();
    for (const auto& [name, text] : now) {
        const auto it = recorded.find(name);
        // Fatal, because the next line reads through the iterator.
        ASSERT_NE(it, recorded.end()) << name << " has no record";
        EXPECT_EQ(text, it->second) << name;
    }
    EXPECT_EQ(take_errors(), std::vector<std::string> {});
}

}  // namespace

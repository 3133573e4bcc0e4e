/*
 * Sets up what the two-column trial balance windows share: captions, tab order, closing, Enter
 * keys and the overall layout. The constructor wires the common boxes first; a derived constructor
 * then adds its own handlers and calls arrange() with its back buttons, panels and second run
 * button.
 */
#include "reports/TwoColumnBalance.h"

#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "reports/OrderReport_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

TwoColumnBalance::TwoColumnBalance(Program& prog, const char* name)
    : forms::Form(prog.services, name)
    , FilterPanel(*this, {})
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_help_context(154);
    // The general account's panel stands between the range and the states.
    report_filter::tab_order_from(pnlD.tab_order() + 1, { &pnlK });
    lay_out_filter(report_texts::kTabBySanad, report_texts::kTabByDate);
    cmbKno.set_max_length(forms::WholeNumber::Int);
    chkWithZero.set_caption(report_texts::kWithZero);
    btnShow.set_caption(report_texts::kShow);
    Exitt.set_cancel(true);
    btnclose.set_cancel(true);
    btnclose.set_caption(report_texts::kClose);
    set_popup_menu(&prog.frmOR.PopupMenu1);

    Exitt.on_click = [this] { close(); };
    btnclose.on_click = [this] { close(); };
    TabControl1.on_change = [this] { report_filter::tab_changed(filter()); };
    // Makes Enter move from one box to the next and uses the key up. The handler keeps a reference
    // to the next box, which is a member of the same form. The last box of each pair gets no
    // handler here, so a derived window can choose where it leads.
    auto enter_to = [](forms::Edit& box, forms::Edit& next) {
        box.on_key_down = [&next](forms::KeyEvent& e) {
            if (e.key == forms::Key::Enter) {
                e.clear();
                next.set_focus();
            }
        };
    };
    enter_to(txtSF, txtSU);
    enter_to(txtDF, txtDU);
    for (auto* box : { &txtDF, &txtDU })
        box->on_click = [box] { box->select_all(); };
    wire_year_keys();
}

std::string TwoColumnBalance::calc_s_number()
{
    return report_filter::calc_s_number(adoqTemp, prog.frmMain.strCurrentYear);
}

// Stacks the back buttons, the filter, the account panels, the zero-balance box and the run
// buttons from top to bottom. The stretch before the last row takes up the spare height, which
// keeps the buttons at the bottom.
void TwoColumnBalance::arrange(std::vector<forms::Arrangement> back, std::vector<forms::Arrangement> panels,
                               forms::Button& second_run)
{
    using A = forms::Arrangement;
    // Escape's own button: nothing for a user to read or press.
    Exitt.set_visible(false);
    back.push_back(A::stretch());
    std::vector<A> items { A::row(std::move(back)), filter_arrangement() };
    for (auto& panel : panels)
        items.push_back(std::move(panel));
    items.push_back(chkWithZero);
    items.push_back(A::stretch());
    items.push_back(A::buttons({ btnShow, second_run, btnclose, Exitt }));
    set_arrangement(A::column(std::move(items)));
}

/*
 * Lets the user pick a report heading from presets in the settings file and stores it in the main
 * window on closing. The first showing builds the radio buttons; later showings reuse them with
 * their last choice. FormClose applies the choice, so the button and a double click merely close
 * the window.
 */
#include "reports/RepTitle_Unit.h"

#include "reports/ReportTexts.h"
#include "program/Program.h"
#include "session/main_Unit.h"

namespace {

const char* const kOkCaption = "تاييد";

}  // namespace

TfrmRepTitle::TfrmRepTitle(Program& prog)
    : forms::Form(prog.services, "frmRepTitle")
    , prog(prog)
{
    GroupBox1.set_caption(report_texts::kRepTitleGroup);
    btnOk.set_caption(kOkCaption);
    btnOk.set_default(true);
    // Enter and Escape both press this button, so Escape doesn't discard a checked preset.
    btnOk.set_cancel(true);
    btnOk.set_modal_result(ui::ModalResult::Ok);
    lay_out();
    wire_events();
}

void TfrmRepTitle::wire_events()
{
    on_show = [this] { FormShow(); };
    on_close = [this](forms::CloseAction& a) { FormClose(a); };
}

void TfrmRepTitle::load_presets()
{
    // Set before reading, so even an empty list is read only once.
    m_loaded = true;
    const auto& ini = prog.frmMain.myIniFile;
    for (int i = 1;; ++i) {
        const auto text = ini.read_string(kPresetSection, std::to_string(i));
        // Numbering must have no gaps: with keys 1, 2 and 4, only 1 and 2 are loaded.
        if (text.empty())
            break;
        auto button = std::make_unique<forms::RadioButton>(GroupBox1, "RadioButton" + std::to_string(i));
        button->set_caption(text);
        button->on_dbl_click = [this] { close(); };
        presets.push_back(std::move(button));
    }
    lay_out();
}

void TfrmRepTitle::FormShow()
{
    if (!m_loaded)
        load_presets();
}

void TfrmRepTitle::FormClose(forms::CloseAction&)
{
    // With no preset checked, the old heading stays.
    for (const auto& preset : presets) {
        if (!preset->checked())
            continue;
        prog.frmMain.RepTitle = preset->caption();
        // Panel index 3 exists only from four panels up.
        if (prog.frmMain.StatusBar1.panels().size() > 3)
            prog.frmMain.StatusBar1.set_panel_text(3, preset->caption());
        return;
    }
}

// The presets one under another in their box, the button below it; the presets are read
// when the window first shows, and the box takes them then.
void TfrmRepTitle::lay_out()
{
    using A = forms::Arrangement;
    std::vector<A> rows;
    for (const auto& preset : presets)
        rows.emplace_back(*preset);
    rows.push_back(A::stretch());
    GroupBox1.set_arrangement(A::column(std::move(rows)));
    set_arrangement(A::column({ A::fill(GroupBox1), A::buttons({ btnOk }) }));
}

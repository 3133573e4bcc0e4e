/*
 * Captions three version labels in the constructor and, once the form's create event fires, joins
 * them with dots and hands the text, "6.0.7", to the main window's CreateTrayIcon.
 */
#include "session/About_Unit.h"

#include "program/Program.h"
#include "session/main_Unit.h"

TfrmAbout::TfrmAbout(Program& prog)
    : forms::Form(prog.services, "frmAbout")
    , prog(prog)
{
    lblVersion1.set_caption("6");
    lblVersion2.set_caption("0");
    lblVersion3.set_caption("7");
    btnOk.set_modal_result(ui::ModalResult::Ok);
    btnOk.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmAbout::wire_events()
{
    on_create = [this] { FormCreate(); };
}

void TfrmAbout::FormCreate()
{
    // Read from the labels, so the box and the tray icon cannot show different versions; the
    // constructor must have set the captions by now.
    prog.frmMain.CreateTrayIcon(lblVersion1.caption() + "." + lblVersion2.caption() + "." + lblVersion3.caption());
}

// The version's three numbers side by side, the button under them.
void TfrmAbout::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({
        A::row({ A::stretch(), lblVersion1, lblVersion2, lblVersion3, A::stretch() }),
        A::buttons({ btnOk }),
    }));
}

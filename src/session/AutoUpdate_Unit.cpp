/*
 * Shows two captioned buttons side by side and keeps both disabled, so the window offers nothing
 * to run. The constructor does all the work: it sets captions and state, then calls lay_out to
 * place the buttons in one row.
 */
#include "session/AutoUpdate_Unit.h"

#include "program/Program.h"

namespace {

const char* const kCheckUpdate = "بررسی برای به روز رسانی(&X)";
const char* const kUpdateMessage = "پیام به روز رسانی کوئنفور(&Z)";

}  // namespace

TfrmAutoUpdate::TfrmAutoUpdate(Program& prog)
    : forms::Form(prog.services, "frmAutoUpdate")
    , prog(prog)
{
    // No handler is bound: neither command has an operation.
    btnCheckUpdate.set_caption(kCheckUpdate);
    btnCheckUpdate.set_enabled(false);
    btnUpdateMessage.set_caption(kUpdateMessage);
    btnUpdateMessage.set_enabled(false);
    lay_out();
}

void TfrmAutoUpdate::lay_out()
{
    using A = forms::Arrangement;
    set_arrangement(A::column({ A::buttons({ btnCheckUpdate, btnUpdateMessage }) }));
}

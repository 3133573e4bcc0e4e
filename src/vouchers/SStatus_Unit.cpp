/*
 * Sets up the voucher status window around a VoucherList, which is handed the grid, the query,
 * both radio buttons and the exit button. The form itself arranges the controls, marks rbLast when
 * shown and answers F1. Loading hangs on activation, so each return to the window reads the
 * vouchers again.
 */
#include "vouchers/SStatus_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/BrowseTexts.h"

namespace tx = voucher_lists_texts;

TfrmSStatus::TfrmSStatus(Program& prog)
    : forms::Form(prog.services, "frmSStatus")
    , adoqSStatus(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , list(prog, *this, DBGrid1, adoqSStatus, GroupBox1, rbFirst, rbLast, btnExit, VoucherList::TitleClick::Reload)
{
    set_caption(tx::status_caption);
    set_position(forms::Position::ScreenCenter);
    set_key_preview(true);
    lay_out();
    wire_events();
}

void TfrmSStatus::wire_events()
{
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    on_key_down = [this](forms::KeyEvent& e) { FormKeyDown(e); };
}

void TfrmSStatus::FormShow()
{
    // Marked without running the button's callback, so showing the window does not start a load of
    // its own; FormActivate does that.
    rbLast.set_checked(true, forms::AllowCallback::No);
}

// Vouchers saved meanwhile, here or on another workstation, are in the list each time
// the user comes back to it.
void TfrmSStatus::FormActivate()
{
    list.load();
}

void TfrmSStatus::FormKeyDown(forms::KeyEvent& e)
{
    // Other keys pass through untouched; F1 is cleared once it is taken.
    if (e.key != forms::Key::F1) return;
    e.clear();
    prog.frmMain.open_help(tx::status_help);
}

void TfrmSStatus::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::row({ rbFirst, rbLast }));
    set_arrangement(A::column({ A::fill(DBGrid1), A::row({ GroupBox1, A::stretch(), btnExit }) }));
}

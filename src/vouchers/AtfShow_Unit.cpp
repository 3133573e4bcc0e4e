/*
 * Looks a voucher up by its reference number and otherwise lists vouchers in a grid. VoucherList
 * runs the shared grid and query, while the handlers here decide what it loads. Enter in the
 * number box goes through the button's click, so both take the same path: a match opens the
 * voucher and closes the form, a miss brings back the unfiltered list.
 */
#include "vouchers/AtfShow_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/Text.h"
#include "vouchers/BrowseTexts.h"

namespace tx = voucher_lists_texts;

TfrmAtfShow::TfrmAtfShow(Program& prog)
    : forms::Form(prog.services, "frmAtfShow")
    , adoqAtf(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , list(prog, *this, DBGrid1, adoqAtf, GroupBox1, rbFirst, rbLast, btnExit, VoucherList::TitleClick::Alternate, true)
{
    set_caption(tx::atf_heading);
    set_position(forms::Position::ScreenCenter);
    lblAtf.set_caption(tx::atf_heading);
    // The reference number is a whole number of the header.
    txtAtf.set_max_length(forms::WholeNumber::Int);
    btnShowSanad.set_caption(tx::show_voucher);
    btnShowAll.set_caption(tx::show_all);
    lay_out();
    wire_events();
}

void TfrmAtfShow::wire_events()
{
    on_show = [this] { FormShow(); };
    txtAtf.on_key_press = [this](forms::KeyPressEvent& e) { txtAtfKeyPress(e); };
    btnShowSanad.on_click = [this] { btnShowSanadClick(); };
    btnShowAll.on_click = [this] { btnShowAllClick(); };
}

void TfrmAtfShow::FormShow()
{
    list.show();
    // set_focus is used only when the box can take focus at this moment; otherwise it is made the
    // form's active control.
    if (txtAtf.can_focus()) txtAtf.set_focus();
    else set_active_control(&txtAtf);
}

void TfrmAtfShow::txtAtfKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    btnShowSanad.click();
}

void TfrmAtfShow::btnShowSanadClick()
{
    // While N6 is hidden, the search ends here without a message and leaves the list as it was.
    if (!prog.frmMain.N6.visible()) return;
    const std::string number = text::trim(txtAtf.text());
    // An empty box asks for nothing; anything but a number names no voucher.
    if (number.empty()) return;
    // The digit test keeps std::stoll from throwing on text such as "12a", which goes to the
    // not-found message instead.
    if (text::all_digits(number)) {
        list.load("s#", "atf", std::stoll(number));
        if (!adoqAtf.is_empty()) {
            // If several rows match, the first in the list's order is opened.
            adoqAtf.first();
            list.open_current();
            txtAtf.clear();
            close();
            return;
        }
    }
    // The search for the number may have left the grid empty, so the list is loaded without it
    // before the message appears.
    list.load();
    services().message_box(tx::no_such_atf, caption(), ui::MessageKind::Information, ui::Buttons::Ok);
    txtAtf.clear();
    txtAtf.set_focus();
}

void TfrmAtfShow::btnShowAllClick()
{
    list.load();
    txtAtf.set_focus();
}

void TfrmAtfShow::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::row({ rbFirst, rbLast }));
    set_arrangement(A::column({
        A::row({ lblAtf, txtAtf, btnShowSanad, btnShowAll, A::stretch() }),
        A::fill(DBGrid1),
        A::row({ GroupBox1, A::stretch(), btnExit }),
    }));
}

/*
 * Looks up vouchers by a secondary number typed into a box and shows them in a grid. The form owns
 * the controls and the query and lends them to a VoucherList, which does the loading; the form
 * itself only decides when to call show and load.
 */
#include "vouchers/SecondaryShow_Unit.h"

#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/Text.h"
#include "vouchers/BrowseTexts.h"

namespace tx = voucher_lists_texts;

TfrmSecondaryShow::TfrmSecondaryShow(Program& prog)
    : forms::Form(prog.services, "frmSecondaryShow")
    , adoqSecondary(prog.dmHoruf.ADOConnection)
    , prog(prog)
    , list(prog, *this, DBGrid1, adoqSecondary, GroupBox1, rbFirst, rbLast, btnExit, VoucherList::TitleClick::Alternate)
{
    set_caption(tx::secondary_heading);
    set_position(forms::Position::ScreenCenter);
    lblSecondary.set_caption(tx::secondary_heading);
    // The secondary number is a whole number of the header.
    txtSecondary.set_max_length(forms::WholeNumber::Int);
    lay_out();
    wire_events();
}

void TfrmSecondaryShow::wire_events()
{
    on_show = [this] { FormShow(); };
    txtSecondary.on_key_press = [this](forms::KeyPressEvent& e) { txtSecondaryKeyPress(e); };
}

void TfrmSecondaryShow::FormShow()
{
    list.show();
    // When the box cannot take the focus yet, it is named as the active control instead, so typing
    // starts there either way.
    if (txtSecondary.can_focus()) txtSecondary.set_focus();
    else set_active_control(&txtSecondary);
}

void TfrmSecondaryShow::txtSecondaryKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch != "\r") return;
    e.clear();
    // Only a number can be a secondary number: anything else leaves the list as it is.
    const std::string number = text::trim(txtSecondary.text());
    // The trimmed text is what gets tested and converted, so " 12 " loads number 12. The box is
    // selected afterwards in both cases, ready to be typed over.
    if (text::all_digits(number)) list.load("s#", "secondary", std::stoll(number));
    txtSecondary.select_all();
}

void TfrmSecondaryShow::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::row({ rbFirst, rbLast }));
    set_arrangement(A::column({
        A::row({ lblSecondary, txtSecondary, A::stretch() }),
        A::fill(DBGrid1),
        A::row({ GroupBox1, A::stretch(), btnExit }),
    }));
}

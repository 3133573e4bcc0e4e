/*
 * Lets the user switch the due-cheque alert on or off and stores the choice through the login
 * window's settings file. The tick box opens the day box, and btnShowClick turns both into one
 * text: the days, or 0 for off.
 */
#include "treasury/AlarmExpired_Unit.h"

#include "reports/LevelReports.h"
#include "program/Program.h"
#include "session/pass_Unit.h"
#include "treasury/TreasuryTexts.h"

namespace tx = treasury_texts;

TfrmAlarmExpired::TfrmAlarmExpired(Program& prog)
    : forms::Form(prog.services, "frmAlarmExpired")
    , prog(prog)
{
    set_help_context(410);
    set_caption(tx::alarmCaption);
    GroupBox1.set_caption(tx::alarmGroup);
    Label1.set_caption(tx::lblAlarmUpTo);
    Label2.set_caption(tx::lblDaysDue);
    Label3.set_caption(tx::alarmNote1);
    Label4.set_caption(tx::alarmNote2);
    for (auto* note : { &Label3, &Label4 }) {
        forms::Font font = note->font();
        // font is a copy, so the italic reaches the label only through set_font.
        font.italic = true;
        note->set_font(font);
    }
    // The days can be typed only while the box is ticked; chkShowClick keeps the two in step from
    // here on.
    txtN_Day.set_enabled(false);
    btnShow.set_caption(tx::btnAlarmOk);
    btnclose.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmAlarmExpired::wire_events()
{
    chkShow.on_click = [this] { chkShowClick(); };
    btnShow.on_click = [this] { btnShowClick(); };
    btnclose.on_click = [this] { close(); };
}

void TfrmAlarmExpired::chkShowClick()
{
    txtN_Day.set_enabled(chkShow.checked());
}

void TfrmAlarmExpired::btnShowClick()
{
    std::string days = "0";
    if (chkShow.checked()) {
        // Ticked without days: nothing is written and the window stays open with the cursor in the
        // day box.
        if (txtN_Day.text().empty()) {
            level_reports::warn(*this, tx::needDays);
            txtN_Day.select_all();
            txtN_Day.set_focus();
            return;
        }
        days = txtN_Day.text();
    }
    // Ticked with 7 stores 7; unticked stores 0, whatever the disabled day box still shows.
    prog.frmPass.myIniFile1.write_string("Setting", "cheq", days);
    close();
}

void TfrmAlarmExpired::lay_out()
{
    using A = forms::Arrangement;
    // Escape's own button: nothing for a user to read or press.
    btnclose.set_visible(false);
    GroupBox1.set_arrangement(A::column({
        A::row({ chkShow, Label1, txtN_Day, Label2, A::stretch() }),
        A::row({ Label3, A::stretch() }),
        A::row({ Label4, A::stretch() }),
    }));
    set_arrangement(A::column({ GroupBox1, A::stretch(), A::buttons({ btnShow, btnclose }) }));
}

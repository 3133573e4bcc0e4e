/*
 * Changes the fiscal year stored in the database and, if another workplace is picked, the one
 * named in the ini file. FormShow has to run first: it fills the list, remembers the selected
 * workplace and loads the year. btnChangeClick then saves the year through change_year, and
 * take_year passes it on to the main window and voucher entry. Only after that is the workplace
 * compared with the remembered one, and switch_workplace called if it differs.
 */
#include "session/CurrentYear_Unit.h"

#include "platform/db/value.h"
#include "platform/os/paths.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"
#include "vouchers/Sanad_Unit.h"
#include "session/ShamsiDate.h"
#include "session/WorkPlace_Unit.h"

#include <algorithm>

namespace {

const char* const kGroup = "تغييرات";
const char* const kLabelWorkplace = "محیط کاری";
const char* const kLabelYear = "سال مالی";
const char* const kExit = "Exit";
const char* const kChangeYear = "تغيير سال مالي";
const char* const kCreateYear = "ايجاد سال مالي";
const char* const kNoYear = "سال مالي را مشخص كنيد";
const char* const kFiscalYear = "سال مالي 13";   // followed by the year
const char* const kChanged = "عمليات تغيير سال مالي بدرستي انجام گرفت";
const char* const kFailed = "بعلت بروز خطا عمليات انجام نگرفت";
const char* const kSwitchQuestion = "برای تغییر محیط کاری نیاز به خروج از برنامه و ورود مجدد می باشد. آیا تایید می نمایید";

// The text ends in "13", which the four-digit year replaces.
std::string fiscal_year_text(const std::string& code)
{
    std::string text = kFiscalYear;
    text.erase(text.size() - 2);
    return text + four_digit_year(code);
}

}  // namespace

TfrmCurrentYear::TfrmCurrentYear(Program& prog)
    : forms::Form(prog.services, "frmCurrentYear")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_bidi_mode(forms::BidiMode::RightToLeft);
    set_position(forms::Position::ScreenCenter);
    set_border_style(forms::BorderStyle::Dialog);
    GroupBox1.set_caption(kGroup);
    Label1.set_caption(kLabelWorkplace);
    Label2.set_caption(kLabelYear);
    cmbWorkplace.set_style(forms::ComboStyle::DropDownList);
    // The year is meant to change through the plus and minus buttons, which keep it between
    // first_year and last_year.
    txtYear.set_read_only(true);
    UpDown1Up.set_caption("+");
    UpDown1Down.set_caption("-");
    // The Tab key passes over the two small buttons, going from the year straight on to the
    // commands.
    UpDown1Up.set_tab_stop(false);
    UpDown1Down.set_tab_stop(false);
    btnChange.set_caption(kChangeYear);
    btnExit.set_caption(kExit);
    btnExit.set_cancel(true);
    lay_out();
    wire_events();
}

void TfrmCurrentYear::wire_events()
{
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    btnChange.on_click = [this] { btnChangeClick(); };
    btnExit.on_click = [this] { btnExitClick(); };
    txtYear.on_key_press = [this](forms::KeyPressEvent& e) { txtYearKeyPress(e); };
    UpDown1Up.on_click = [this] { UpDown1Click(true); };
    UpDown1Down.on_click = [this] { UpDown1Click(false); };
}

int TfrmCurrentYear::current_persian_year() const
{
    return persian_year(services().now());
}

int TfrmCurrentYear::last_year() const
{
    // The fixed 1396 is a floor for a clock that is set too early: in 1390 the limit is 1396, in
    // 1403 it is 1404.
    return std::max(1396, current_persian_year() + 1);
}

void TfrmCurrentYear::FormShow()
{
    // The window can be shown more than once, so the list is emptied before it is filled again.
    cmbWorkplace.items().clear();
    const std::string current = prog.frmPass.myIniFile1.read_string("Setting", "dbname");
    int selected = -1;
    const auto list = workplaces::read_list(prog.frmPass.myIniFile1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        cmbWorkplace.items().add(list[i].name);
        // The first entry whose database matches wins, whatever the letter case. If none matches,
        // selected stays -1 and nothing is preselected.
        if (selected < 0 && os::iequals(list[i].database, current))
            selected = static_cast<int>(i);
    }
    cmbWorkplace.set_item_index(selected);
    // Kept for btnChangeClick, which takes a different index to mean that another workplace was
    // chosen.
    intWorkplaceIndex = selected;

    const std::string cy = stored_year();
    // A stored "0" stands for no year yet: the button then offers to create one and the box
    // proposes the current Persian year. The click runs the same update in both cases.
    if (cy != "0") {
        btnChange.set_caption(kChangeYear);
        txtYear.set_text(four_digit_year(cy), forms::AllowCallback::No);
    } else {
        btnChange.set_caption(kCreateYear);
        txtYear.set_text(std::to_string(current_persian_year()), forms::AllowCallback::No);
    }
}

void TfrmCurrentYear::FormActivate()
{
    set_focus(txtYear);
}

void TfrmCurrentYear::UpDown1Click(bool up)
{
    // An empty box counts from the current year, so the first plus gives next year. The clamp
    // stops at the ends: minus at 1380 stays at 1380, and a year beyond last_year comes back to
    // it.
    int year = txtYear.text().empty() ? current_persian_year() : std::stoi(txtYear.text());
    year = std::clamp(year + (up ? 1 : -1), first_year(), last_year());
    txtYear.set_text(std::to_string(year));
}

void TfrmCurrentYear::txtYearKeyPress(forms::KeyPressEvent& e)
{
    if (e.ch == "\r") {
        // Takes Enter away from the box before the command runs, as the change may close the
        // window.
        e.clear();
        btnChangeClick();
    }
}

void TfrmCurrentYear::btnExitClick()
{
    close();
}

void TfrmCurrentYear::btnChangeClick()
{
    if (txtYear.text().empty()) {
        services().message_box(kNoYear, "", ui::MessageKind::Warning, ui::Buttons::Ok);
        return;
    }
    // The year goes first, into the workplace still connected; a switch afterwards affects only
    // the next start.
    change_year();
    if (cmbWorkplace.item_index() != intWorkplaceIndex)
        switch_workplace();
}

void TfrmCurrentYear::change_year()
{
    const std::string year = txtYear.text();
    // "1403" gives "03"; a text shorter than two characters is taken whole, where the subtraction
    // would otherwise wrap around.
    const std::string code = year.substr(year.size() >= 2 ? year.size() - 2 : 0);
    try {
        // adoqTemp is shared with stored_year, so it is closed and its old statement cleared
        // before the new one is set.
        adoqTemp.close();
        adoqTemp.sql().clear();
        // There is no where clause: every row of the table gets the code.
        adoqTemp.sql().add("update \"controls_velmoran\" set \"cy\" = :cy");
        // Kept as the two digits: the year code is text wherever it is stored.
        adoqTemp.param("cy") = code;
        adoqTemp.exec_sql();
    } catch (const std::exception&) {
        // Returning here skips take_year, so the session keeps its old year when the database was
        // not changed.
        services().message_box(kFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    take_year(code);
    services().message_box(kChanged, "", ui::MessageKind::Information, ui::Buttons::Ok);
    close();
}

// Unlike change_year this catches nothing: a failing query reaches the caller, FormShow or
// take_stored_year.
std::string TfrmCurrentYear::stored_year()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select \"cy\" from \"controls_velmoran\"");
    adoqTemp.open();
    // Copied into a string before the query is closed, since the field belongs to the open row.
    const std::string cy = adoqTemp.field("cy").as_string();
    adoqTemp.close();
    return cy;
}

// Both change_year and take_stored_year come through here, so the three places showing or using
// the year change together. It writes nothing to the database.
void TfrmCurrentYear::take_year(const std::string& code)
{
    prog.frmMain.strCurrentYear = code;
    prog.frmMain.StatusBar1.set_panel_text(2, fiscal_year_text(code));
    prog.frmSanad.Build_editmask();
}

void TfrmCurrentYear::take_stored_year()
{
    take_year(stored_year());
}

void TfrmCurrentYear::switch_workplace()
{
    // Declining leaves the ini file as it was and closes the window; a year saved just before
    // stays saved.
    if (services().message_box(kSwitchQuestion, "", ui::MessageKind::Confirmation, ui::Buttons::YesNo)
        != ui::ModalResult::Yes) {
        close();
        return;
    }
    // Looked up again by the name shown, since the list keeps only names. If the entry is gone,
    // nothing is written and the session goes on.
    const auto entry = workplaces::find_by_name(prog.frmPass.myIniFile1, cmbWorkplace.text());
    if (!entry)
        return;
    // This is the key FormShow compares to select the current workplace. Both values must be
    // written before the click on N77, or the new start would still find the old workplace.
    prog.frmPass.myIniFile1.write_string("Setting", "dbname", entry->database);
    prog.frmPass.myIniFile1.write_string("Setting", "title", entry->name);
    prog.frmMain.N77.click();   // log out and start anew in the chosen workplace
}

void TfrmCurrentYear::lay_out()
{
    using A = forms::Arrangement;
    GroupBox1.set_arrangement(A::fields({
        { Label1, cmbWorkplace },
        { Label2, A::row({ txtYear, UpDown1Up, UpDown1Down, A::stretch() }) },
    }));
    set_arrangement(A::column({ GroupBox1, A::stretch(), A::buttons({ btnChange, btnExit }) }));
}

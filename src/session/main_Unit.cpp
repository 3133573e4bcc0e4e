/*
 * Builds the main window and takes it through start-up. The constructor sets up the status bar,
 * tray icon and timers and connects the events; FormCreate then brings the database schema up to
 * date, opens the settings file and reads the current year, and FormShow loads the codes, title
 * and level count that depend on both. A schema step here is a pair: a check asks whether a table
 * or column exists, and its partner creates it and announces it. Most database reads share
 * adoqTemp, which is closed and refilled before it is used, so a result has to be copied out
 * before the next helper runs.
 */
#include "session/main_Unit.h"

#include "install/counted_lines.h"
#include "platform/db/value.h"
#include "platform/os/paths.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/pass_Unit.h"
#include "treasury/Banks_Unit.h"
#include "session/SchemaSteps.h"
#include "session/ShamsiDate.h"
#include "vouchers/AttachmentFolders.h"

#include <array>
#include <chrono>
#include <ctime>
#include <exception>

using namespace schema_steps;

namespace {

const char* const kShowItem = "&نمایش";
const char* const kExitItem = "&خروج";
const char* const kFiscalYear = "سال مالي 13";   // followed by the four-digit year

// Zero-based, so month 1 is entry 0; greet subtracts one before looking a name up.
const std::array<const char*, 12> kMonths = {
    "فروردين ماه", "ارديبهشت ماه", "خرداد ماه", "تير ماه", "مرداد ماه", "شهريور ماه",
    "مهر ماه", "آبان ماه", "آذر ماه", "دي ماه", "بهمن ماه", "اسفند ماه",
};
const char* const kGreetingTitle = "وقت بخير";
const char* const kGreetingSystem = "سيستم مکانيزه حسابداري مالي  ";
const char* const kSystemName = "ولموران";
const char* const kToday = "امروز";
const char* const kSystemMechanised = "سيستم مکانيزه حسابداري مالي";
const char* const kYear = "سال";

// The success text is put together as kUnitUpdated, kSystemName and one of the tails; the spaces
// at the ends of the pieces are what separates the words.
const char* const kUnitUpdated = "بروز رساني سيستم    ";
const char* const kUnitUpdatedTail = " به نسخه 4.3.3 با موفقيت انجام شد";
const char* const kUnitFailed = "بعلت بروز خطا عمليات بروز رساني به نسخه 4.3.3 انجام نشد.";
const char* const kBargashtiUpdatedTail = " به نسخه 4.3.9 با موفقيت انجام شد";
const char* const kBargashtiFailed = "بعلت بروز خطا عمليات بروز رساني به نسخه 4.3.9 انجام نشد.";

// The text of the fiscal year ends in "13"; the four-digit year replaces that prefix.
std::string fiscal_year_text(const std::string& code)
{
    std::string text = kFiscalYear;
    // erase counts bytes, not letters. The last two are the ASCII digits "13", one byte each, so
    // no Persian letter is cut in half and the space before them stays to separate the year.
    text.erase(text.size() - 2);
    return text + four_digit_year(code);
}

}  // namespace

// Both queries are bound to the connection of prog.dmHoruf, which therefore has to exist before
// this window does. No table is read here; that waits for FormCreate.
TfrmMain::TfrmMain(Program& prog)
    : forms::Form(prog.services, "frmMain")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , adoqTemp1(prog.dmHoruf.ADOConnection)
    , prog(prog)
{
    set_border_style(forms::BorderStyle::None);
    set_window_state(forms::WindowState::Maximized);
    // The panels are addressed by position elsewhere: 0 date and 1 clock by Timer1Timer, 2 fiscal
    // year by FormCreate, 3 title by FormShow, 4 greeting date by greet. The texts given here are
    // placeholders until those run, and a panel inserted in the middle would shift the others.
    StatusBar1.set_panels({
        { "0000/00/00", 150, forms::Alignment::Center },
        { "00:00:00 AM", 150, forms::Alignment::Center },
        { "   سال مالي 1385   ", 150, forms::Alignment::Center },
        { "", 290, forms::Alignment::Center },
        { kSystemMechanised, 180, forms::Alignment::Right },
    });
    CoolTrayIcon.set_popup_menu(&pupTray);
    CoolTrayIcon.set_visible(true);
    // A one-time delay: Timer3Timer shows prog.frmPass and then switches the timer off.
    Timer3.set_interval(1);
    Timer3.set_enabled(true);
    wire_events();
}

// The order matters at the end: lay_out arranges the ribbon pages and groups that exist when it
// runs, so it has to follow the building calls.
void TfrmMain::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    Timer3.on_timer = [this] { Timer3Timer(); };
    build_commands();
    build_ribbon();
    build_tray_menu();
    wire_shell_events();
    lay_out();
}

// --- shared helpers -----------------------------------------------------------------

std::string TfrmMain::MiladyToShamsi(double date_value) const
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::MiladyToShamsi(date_value);
}

std::string TfrmMain::Hundreds(const std::string& S) const
{
    return ::Hundreds(S);
}

// Returns the sum of bed minus the sum of bes for one k# in strCurrentYear, so bed 500 and 200
// against bes 300 give 400. An empty moein takes in every m#, and sno "0" sets no upper limit. Any
// other sno is exclusive: "10" counts rows up to s# 9. strCurrentYear must already be loaded,
// which FormCreate does.
std::int64_t TfrmMain::Ret_Gardesh(const std::string& kol, const std::string& moein, const std::string& sno)
{
    adoqTemp1.close();
    adoqTemp1.sql().clear();
    adoqTemp1.sql().add("select sum(\"bed\") as \"sbed\", sum(\"bes\") as \"sbes\" from \"bs\"");
    adoqTemp1.sql().add("where \"syear\" = :syear and \"k#\" = :kol");
    if (!moein.empty())
        adoqTemp1.sql().add("and \"m#\" = :moein");
    if (sno != "0")
        adoqTemp1.sql().add("and \"s#\" < :sno");
    adoqTemp1.param("syear") = strCurrentYear;
    adoqTemp1.param("kol") = db::to_int64(kol);
    // The same tests as above decide which parameters are set, because a parameter exists only if
    // its condition was added to the text. Change both places together.
    if (!moein.empty())
        adoqTemp1.param("moein") = db::to_int64(moein);
    if (sno != "0")
        adoqTemp1.param("sno") = db::to_int64(sno);
    adoqTemp1.open();
    // SUM over no rows is null, not zero, so an account without entries is turned into a balance
    // of 0 here.
    const bool none = adoqTemp1.field("sbed").is_null() || adoqTemp1.field("sbes").is_null();
    const std::int64_t balance = none ? 0 : adoqTemp1.field("sbed").as_integer() - adoqTemp1.field("sbes").as_integer();
    adoqTemp1.close();
    return balance;
}

bool TfrmMain::check_if_database_exists(const std::string& name)
{
    return prog.dmHoruf.ADOConnection.database_exists(name);
}

void TfrmMain::Init_DarPar()
{
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select * from \"controls_velmoran\"");
    adoqTemp.open();
    strDaryaftaniCode = adoqTemp.field("dar").as_string();
    strPardakhtaniCode = adoqTemp.field("par").as_string();
    adoqTemp.close();
}

// FormCloseQuery and FormClose store RepTitle under "title", so the last title comes back at the
// next start; "E2" is used as long as "title" is empty. myIniFile must have been opened by
// FormCreate.
std::string TfrmMain::saved_RepTitle() const
{
    const std::string title = myIniFile.read_string("Setting", "title");
    return title.empty() ? myIniFile.read_string("Setting", "E2") : title;
}

// Sets only stranbarno, from the first column of "controls"; strCurrentYear is read in FormCreate.
// The query is borrowed from prog.frmBanks, so whatever it held is closed and lost.
void TfrmMain::init_current_year_and_anbar()
{
    db::Query& query = prog.frmBanks.adoqTempTirbel;
    query.close();
    query.sql().clear();
    query.sql().add("select * from \"controls\"");
    query.open();
    stranbarno = query.field(0).as_string();
    query.close();
}

// A null syear matches no year condition and a null s# fails any "less than" test, so such rows
// would drop out of the sums in Ret_Gardesh. They are deleted for good whenever the window's show
// event runs.
void TfrmMain::delete_nulls()
{
    exec(adoqTemp, "delete from \"bs\" where \"s#\" is null or \"syear\" is null");
}

// For statements that return no rows. The old text is cleared first because add appends to it. No
// transaction is opened here: a caller whose statements must succeed or fail together opens one
// around them, as rebuild_level1_placeholder does.
void TfrmMain::exec(db::Query& query, const std::string& statement)
{
    query.close();
    query.sql().clear();
    query.sql().add(statement);
    query.exec_sql();
}

// --- start-up -----------------------------------------------------------------------

void TfrmMain::FormCreate()
{
    // F1 in a window whose controls carry a help context opens that topic of this file.
    services().set_help_file(help_file());
    PopupMenu2.add_item("N_show", kShowItem).on_click = [this] { restore_from_tray(); };
    // Exit from the hiding icon closes like the exit command: no prompt.
    PopupMenu2.add_item("N_exit", kExitItem).on_click = [this] { N78.click(); };

    // Has to come first: finish_attachment_moves works on the table that the chain creates when it
    // is absent.
    run_schema_chain();
    finish_attachment_moves();

    backup_on_start();

    // Opened here for the whole run; FormShow and the closing handlers use the same object later.
    myIniFile = ini::IniFile(os::resolve_in_folder(prog.program_path.parent_path(), "setting.ini"));
    // A missing version counts as 526, so both a new file and one holding 526 end up with 527
    // stored. intOldVersion still holds 526 for this run, and any other number is left as it is.
    const std::string version = myIniFile.read_string("setting", "version", "526");
    intOldVersion = static_cast<std::int32_t>(db::to_int64(version));
    if (intOldVersion == 526)
        myIniFile.write_string("setting", "version", "527");

    services().desktop(ui::DesktopRequest::KeyboardLayout, "00000429");

    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select * from \"controls_velmoran\"");
    adoqTemp.open();
    // Read by position: column 0 of this table is the level count that FormShow takes, column 1
    // the current year. Reordering the columns would mix the two up without an error.
    strCurrentYear = adoqTemp.field(1).as_string();
    adoqTemp.close();
    StatusBar1.set_panel_text(2, fiscal_year_text(strCurrentYear));

    greet();
}

// Runs at every start, which works because the steps test before they change something. The unit
// and bargashti steps catch their own failure; an exception from the other steps of this window
// ends the chain and leaves FormCreate.
void TfrmMain::run_schema_chain()
{
    TfrmPass& login = prog.frmPass;
    check_if_update_5_4_3_available();
    login.check_if_update_5_4_4_available();
    login.check_if_update_5_4_5_available();
    login.check_if_update_5_4_6_available();
    login.check_if_update_5_4_7_available();
    login.check_if_update_5_4_8_available();
    login.check_if_update_5_4_9_available();
    login.check_if_update_5_4_10_available();
    login.check_if_update_5_4_11_available();
    login.check_if_update_5_4_12_available();
    login.check_if_update_5_4_13_available();
    login.check_if_update_5_4_14_available();
    login.check_if_update_5_6_4_available();
    login.check_if_update_5_6_5_available();
    login.check_if_update_5_6_6_available();
    login.check_if_update_5_6_7_available();
    login.check_if_update_5_6_8_available();
    login.check_if_update_6_0_7_available();
    check_if_unit_table_exists();
    check_if_bargashti_table_exists();
    check_if_des_table_exists();
    // May already have run from do_update_4_6_1; the second call then finds the table and does
    // nothing.
    check_if_Company_table_exists();
    check_if_Persons_table_exists();
    check_bs_cheque_number_column();
    check_attachment_moves_table();
    // The lines' state first: an index covers it.
    install::keep_lines_counted(prog.dmHoruf.ADOConnection);
    // Last, so that the tables and columns added above are there to be indexed.
    schema_steps::create_missing_indexes(prog.dmHoruf.ADOConnection);
}

void TfrmMain::greet()
{
    const auto now = services().now();
    const std::string today = MiladyToShamsi(date_value(now));
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);

    const std::string weekday = weekday_name(local.tm_wday);
    // today is cut by position as YY/MM/DD: "85/03/07" gives month 3, day 7 and year "85".
    const int month = std::stoi(today.substr(3, 2));
    // Going through a number drops the leading zero, so "07" is shown as "7".
    const std::string day = std::to_string(std::stoi(today.substr(6, 2)));
    // at() throws for a month outside 1 to 12 instead of reading past the table.
    const std::string month_name = kMonths.at(static_cast<std::size_t>(month - 1));
    const std::string year = four_digit_year(today.substr(0, 2));
    const std::string date_line = weekday + " " + day + " " + month_name + " " + kYear + " " + year;

    Baloon_Tray(kGreetingTitle, std::string(kGreetingSystem) + kSystemName + " " + "\n" + kToday + " " + date_line, 10, 1);
    StatusBar1.set_panel_text(4, " " + date_line);
}

// Relies on FormCreate having run, since the title comes from myIniFile and the tables read here
// may only just have been created.
void TfrmMain::FormShow()
{
    // The clock's first tick is a second away: the window opens on today, not on zeros.
    Timer1Timer();
    Init_DarPar();
    init_current_year_and_anbar();

    RepTitle = saved_RepTitle();
    StatusBar1.set_panel_text(3, RepTitle);

    delete_nulls();

    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select * from \"controls_velmoran\"");
    adoqTemp.open();
    intLevels = static_cast<std::int32_t>(adoqTemp.field(0).as_integer());
    adoqTemp.close();
    init_menues(intLevels);

    const bool sub_detail = intLevels != 1;
    // With a single level these three commands are hidden. They are set after init_menues so that
    // this choice is the one that stands.
    N56.set_visible(sub_detail);
    N33.set_visible(sub_detail);
    N45.set_visible(sub_detail);
}

void TfrmMain::Timer3Timer()
{
    prog.frmPass.show();
    // Without this the timer, with its interval of 1, would keep showing the window again.
    Timer3.set_enabled(false);
}

// --- schema steps of this window ----------------------------------------------------

void TfrmMain::check_if_update_5_4_3_available()
{
    // Tests by running a query, where the later steps ask table_exists; a failed query leads to
    // creating the table.
    if (!probe_succeeds(adoqTemp, "select \"id\" from \"tg\""))
        do_update_5_4_3();
}

void TfrmMain::do_update_5_4_3()
{
    create_table(prog.dmHoruf.ADOConnection, tg_table());
    announce(services(), "بروز رساني نسخه 5,4,3 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmMain::check_if_unit_table_exists()
{
    if (!prog.dmHoruf.ADOConnection.table_exists("unit"))
        do_update_4_3_3_for_DZoda();
}

void TfrmMain::do_update_4_3_3_for_DZoda()
{
    // This step reports its own failure and lets the chain go on.
    try {
        create_table(prog.dmHoruf.ADOConnection, unit_table());
    } catch (const std::exception&) {
        services().message_box(kUnitFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
        // Leaves before the announcement, so a failure is not followed by the success message.
        return;
    }
    announce(services(), std::string(kUnitUpdated) + kSystemName + kUnitUpdatedTail);
}

void TfrmMain::check_if_bargashti_table_exists()
{
    if (!prog.dmHoruf.ADOConnection.table_exists("bargashti"))
        do_update_4_3_9_for_DZoda();
}

// Handles failure like do_update_4_3_3_for_DZoda: message, early return, and the chain goes on.
void TfrmMain::do_update_4_3_9_for_DZoda()
{
    try {
        create_table(prog.dmHoruf.ADOConnection, bargashti_table());
    } catch (const std::exception&) {
        services().message_box(kBargashtiFailed, "", ui::MessageKind::Error, ui::Buttons::Ok);
        return;
    }
    announce(services(), std::string(kUnitUpdated) + kSystemName + kBargashtiUpdatedTail);
}

void TfrmMain::check_if_des_table_exists()
{
    if (!prog.dmHoruf.ADOConnection.table_exists("des"))
        do_update_4_6_1();
}

void TfrmMain::do_update_4_6_1()
{
    create_table(prog.dmHoruf.ADOConnection, des_table());
    announce(services(), "بروز رساني نسخه 4.6.1 ولموران با موفقيت انجام شد");
    // The firm directory came with the same version; its step runs with its own test, so
    // that an existing directory is neither touched nor announced.
    check_if_Company_table_exists();
}

void TfrmMain::check_if_Company_table_exists()
{
    if (!prog.dmHoruf.ADOConnection.table_exists("company"))
        do_update_4_6_2();
}

void TfrmMain::do_update_4_6_2()
{
    create_table(prog.dmHoruf.ADOConnection, company_table());
    announce(services(), "بروز رساني نسخه 4.6.2 ولموران با موفقيت انجام شد");
}

void TfrmMain::check_if_Persons_table_exists()
{
    if (!prog.dmHoruf.ADOConnection.table_exists("persons"))
        do_update_4_6_3();
}

void TfrmMain::do_update_4_6_3()
{
    create_table(prog.dmHoruf.ADOConnection, persons_table());
    announce(services(), "بروز رساني نسخه 4.6.3 ولموران با موفقيت انجام شد");
}

void TfrmMain::check_bs_cheque_number_column()
{
    // Asked of the column itself: a count of columns misses it once later steps have
    // added theirs.
    if (!prog.dmHoruf.ADOConnection.column_exists("bs", "ch#"))
        add_columns(prog.dmHoruf.ADOConnection, { "bs", { varchar("ch#", 15) }, {} });
}

void TfrmMain::check_attachment_moves_table()
{
    if (!prog.dmHoruf.ADOConnection.table_exists("attachment_moves"))
        create_table(prog.dmHoruf.ADOConnection, attachment_moves_table());
}

void TfrmMain::finish_attachment_moves()
{
    // The moves stay written down for the next start or command: a failure here is shown
    // and the program goes on.
    try {
        // Returns the moves that could not be done; they are listed in a warning, while an
        // exception is shown by the handler below.
        const auto unmoved = vouchers::finish_folder_moves(prog.dmHoruf.ADOConnection, prog.frmPass.strDrive);
        if (!unmoved.empty())
            services().message_box(vouchers::unmoved_message(unmoved), "", ui::MessageKind::Warning, ui::Buttons::Ok);
    } catch (const std::exception& e) {
        services().show_exception(e);
    }
}

// --- frame --------------------------------------------------------------------------

void TfrmMain::Baloon_Tray(const std::string& strTitle, const std::string& strText, int intSeconds, int Style)
{
    // Only Style 3 gives the error icon; any other value, such as the 1 that greet passes, gives
    // the information icon.
    CoolTrayIcon.show_balloon(strTitle, strText, intSeconds,
                              Style == 3 ? forms::BalloonIcon::Error : forms::BalloonIcon::Info);
}

// Undoes hide_to_tray, from a double click on the hiding icon or from its menu. Hiding only
// minimises the window, so show is called just for the case where it is really not visible.
void TfrmMain::restore_from_tray()
{
    HideTrayIcon.set_visible(false);
    set_window_state(forms::WindowState::Maximized);
    if (!visible())
        show();
    activate();
}

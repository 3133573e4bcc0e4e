/*
 * Brings up the login window with the databases behind it, and holds the schema steps that bring
 * an older book up to date. FormCreate takes the single-copy lock, reads the settings, opens the
 * connections and reads the workstation number; FormShow fills the labels and checks one table;
 * FormActivate deals with a pending restore before the window becomes visible. The schema steps
 * come in pairs: a check probes for a table or column, and only when the probe fails does its
 * partner make the change and announce it. A second run therefore finds nothing to do.
 */
#include "session/pass_Unit.h"

#include "platform/db/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/program_location.h"
#include "program/Program.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "session/SchemaSteps.h"

#include <charconv>
#include <stdexcept>

using namespace schema_steps;

namespace {

const char* const kLoginCaption = "ورود به سيستم حسابداري مالي";
const char* const kAlreadyRunning = "برنامه حسابداري روي سيستم شما در حال اجرا مي باشد";

// ADO-style prefixes; the password of a server login is never part of the text: the
// server engine reads it from the login's protected password file.
const char* const kIntegratedPrefix =
    "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=";

std::string login_prefix(const std::string& user)
{
    return "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=" + user + ";Initial Catalog=";
}

// A whole number as the settings hold it; anything else is refused with a clear text.
std::int32_t whole_number(const std::string& text, const std::string& key)
{
    // Blanks at both ends are dropped, then the whole rest must be digits with an optional minus:
    // " 12 " gives 12, while "12a", "+5", an empty text and a number beyond 32 bits are refused.
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    auto [end, error] = std::from_chars(first, last, value);
    // The test on end catches trailing characters, which from_chars by itself accepts: for "12a"
    // it reports success and stops at the a.
    if (first == last || error != std::errc() || end != last)
        throw std::runtime_error("مقدار '" + text + "' براي کليد " + key + " در Setting.ini عدد صحيح نيست");
    return value;
}

}  // namespace

// The two queries are tied to different connections for good: adoqTemp works on the accounting
// book, adoqTirbel on the suite's database. prog.dmHoruf has to exist before this window does.
TfrmPass::TfrmPass(Program& prog)
    : forms::Form(prog.services, "frmPass")
    , adoqTemp(prog.dmHoruf.ADOConnection)
    , adoqTirbel(prog.dmHoruf.adocTirbel)
    , prog(prog)
{
    // Nothing shows before the activation has looked at the restore flag.
    set_alpha_blend(true);
    // Zero keeps the window fully transparent until FormActivate sets 255.
    set_alpha_blend_value(0);
    set_border_style(forms::BorderStyle::None);
    // The size has to be set before FormCreate runs, which cuts the window's outline from width
    // and height.
    set_bounds({ 0, 0, 415, 560 });
    lay_out();
    wire_events();
}

void TfrmPass::wire_events()
{
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_activate = [this] { FormActivate(); };
    wire_login_events();
}

void TfrmPass::FormCreate()
{
    strDrive = os::program_drive(prog.program_path).string();

    const int w = width();
    const int h = height();
    // An octagon with 20 cut off each corner: at 415 by 560 the left edge runs from (0, 20) to (0,
    // 540) and the bottom edge from (20, 560) to (395, 560).
    set_region({ { 20, 0 }, { 0, 20 }, { 0, h - 20 }, { 20, h }, { w - 20, h }, { w, h - 20 }, { w, 20 }, { w - 20, 0 } });

    // One copy per workstation: a lock in the program's folder stands for the search of a
    // window with the login caption.
    set_caption("");
    // The lock is kept in a member because it has to last as long as the run;
    // release_instance_mark drops it earlier when needed.
    instance_lock = os::InstanceLock::try_acquire(os::resolve_path(strDrive, "Zoda_vusk/Source") / "velmoran.lock");
    set_caption(kLoginCaption);
    // A second copy leaves before it touches the settings or opens a connection, so nothing after
    // this point may be counted on when the lock was not obtained.
    if (!instance_lock) {
        services().message_box(kAlreadyRunning, "", ui::MessageKind::Error, ui::Buttons::Ok);
        services().terminate();
        hide();
        return;
    }

    strPath = os::resolve_path(strDrive, "Zoda_vusk/Source").string();
    const auto update_batch = os::resolve_in_folder(strPath, "do_update.cmd");
    if (os::file_exists(update_batch))
        os::delete_file(update_batch);

    const auto settings_file = os::resolve_in_folder(strPath, "Setting.ini");
    myIniFile1 = ini::IniFile(settings_file);
    myIniFile1.require_readable();

    strComputerName = myIniFile1.read_string("Setting", "computer");
    // str1 ends with "Initial Catalog=" and str2 starts the data source, so a connection text is
    // str1 + database + str2 + computer. With user u, database books and computer pc1 it ends in
    // "User ID=u;Initial Catalog=books;Data Source=pc1".
    str1 = strComputerName == db::embedded_server ? kIntegratedPrefix
                                                  : login_prefix(myIniFile1.read_string("Setting", "sqluser"));
    str2 = ";Data Source=";
    strDBName = myIniFile1.read_string("Setting", "dbname");
    if (strComputerName.empty())
        strComputerName = myIniFile1.read_string("Setting", "E3");

    // All four connections get the folder before the first of them is opened below.
    const auto data_folder = os::resolve_path(strDrive, "Zoda_vusk/Data");
    for (db::Connection* connection : { &prog.dmHoruf.ADOConnection, &prog.dmHoruf.adocTirbel,
                                        &prog.dmHoruf.adocDravinel, &prog.dmHoruf.adocTemp })
        connection->set_data_folder(data_folder);

    db::Connection& accounting = prog.dmHoruf.ADOConnection;
    accounting.close();
    accounting.set_connection_string(str1 + strDBName + str2 + strComputerName);
    accounting.open();

    db::Connection& suite = prog.dmHoruf.adocTirbel;
    suite.close();
    suite.set_connection_string(str1 + "Quenfor" + str2 + strComputerName);
    suite.open();

    // Only prepared: unlike the two connections above, this one is not opened here.
    db::Connection& cheques = prog.dmHoruf.adocDravinel;
    cheques.close();
    cheques.set_connection_string(str1 + "dravinel" + str2 + strComputerName);

    strFull = accounting.connection_string();

    // Comes last because it may throw; by then the connections and strFull are set.
    read_workstation_number();
}

void TfrmPass::read_workstation_number()
{
    // Without its own number a workstation would key its vouchers and log its work as
    // workstation 0: the error is shown and the program ends.
    try {
        // Only a sysid of 0 leads on to E5. An empty or malformed sysid is refused by whole_number
        // and ends the program through the handler below.
        userID = whole_number(myIniFile1.read_string("Setting", "sysid"), "sysid");
        if (userID == 0)
            userID = whole_number(myIniFile1.read_string("Setting", "E5"), "E5");
    } catch (...) {
        // The end is requested first, then the same exception goes on with its text, which names
        // the key and the value.
        services().terminate();
        throw;
    }
}

void TfrmPass::FormShow()
{
    set_product_labels();
    check_if_blist_table_exists();
}

void TfrmPass::FormActivate()
{
    prog.frmMain.pupTray.set_auto_popup(false);

    // The flag is only carried out of the block. Acting on it waits until in_database has
    // returned, so the restore dialog does not open in the middle of the work on master.
    int restore_flag = 0;
    in_database(prog.dmHoruf.ADOConnection, "master", [&] {
        adoqTemp.close();
        adoqTemp.sql().clear();
        adoqTemp.sql().add("select * from \"controls\"");
        adoqTemp.open();
        // Read by position: field(2) is the third column, so a column placed before it would
        // change what counts as the flag. An empty table means no restore.
        restore_flag = adoqTemp.is_empty() ? 0 : static_cast<int>(adoqTemp.field(2).as_integer());
        adoqTemp.close();
    });

    if (restore_flag == 1) {
        // With b true, FormClose does not end the program if the login window closes during the
        // restore. It goes back to false afterwards because nobody has logged in yet.
        b = true;
        prog.frmMain.open_restore_dialog();
        b = false;
    }
    set_alpha_blend_value(255);

    // The order matters: the first step recognises an old table by its having exactly two columns.
    // Were pwhash added before it, the count would be 3 and the four rights columns would not be
    // added.
    check_and_create_microsoft_fields();
    check_and_create_pwhash_field();
}

void TfrmPass::run_on_main(const std::string& statement)
{
    // Borrows the main window's query, so a result still open there is lost. It is for statements
    // that return no rows.
    db::Query& query = prog.frmMain.adoqTemp;
    query.close();
    query.sql().clear();
    query.sql().add(statement);
    query.exec_sql();
}

// --- schema steps -------------------------------------------------------------------

void TfrmPass::check_if_update_5_4_4_available()
{
    // The pattern of the steps below: the select names what the step adds, so once the step has
    // run the probe succeeds and the step is skipped.
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"id\" from \"tgr\""))
        do_update_5_4_4();
}

void TfrmPass::do_update_5_4_4()
{
    create_table(prog.dmHoruf.ADOConnection, tgr_table());
    announce(services(), "بروز رساني نسخه5,4,4 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_5_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"id\" from \"mgr\""))
        do_update_5_4_5();
}

void TfrmPass::do_update_5_4_5()
{
    create_table(prog.dmHoruf.ADOConnection, mgr_table());
    announce(services(), "بروز رساني نسخه5,4,5 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_6_available()
{
    // Another column of Moein is no sign that this one exists: scope, active and expire each come
    // with their own step and are probed separately.
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"scope\" from \"Moein\""))
        do_update_5_4_6();
}

void TfrmPass::do_update_5_4_6()
{
    // Rows already in the table have no value in a new column, so the statement after the column
    // list fills them. The null test leaves a value that is already set alone.
    add_columns(prog.dmHoruf.ADOConnection,
                { "Moein", { tinyint("scope") }, { "update \"Moein\" set \"scope\" = 0 where \"scope\" is null" } });
    announce(services(), "بروز رساني نسخه5,4,6  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_7_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"mah\" from \"Kol\""))
        do_update_5_4_7();
}

void TfrmPass::do_update_5_4_7()
{
    add_columns(prog.dmHoruf.ADOConnection,
                { "Kol", { tinyint("mah") }, { "update \"Kol\" set \"mah\" = 0 where \"mah\" is null" } });
    announce(services(), "بروز رساني نسخه5,4,7 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_8_available()
{
    // The same column name is probed in Kol by the 5,4,9 step; here it stands for the whole groups
    // table.
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"g#\" from \"groups\""))
        do_update_5_4_8();
}

void TfrmPass::do_update_5_4_8()
{
    create_table(prog.dmHoruf.ADOConnection, groups_table());
    announce(services(), "بروز رساني نسخه 5,4,8 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_9_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"g#\" from \"Kol\""))
        do_update_5_4_9();
}

void TfrmPass::do_update_5_4_9()
{
    // This form also names the table's primary key and its column, K#, next to the new column and
    // its fill.
    add_columns(prog.dmHoruf.ADOConnection,
                { "Kol", { integer("g#") }, { "update \"Kol\" set \"g#\" = 0 where \"g#\" is null" }, "PK_Kol", { "K#" } });
    announce(services(), "بروز رساني نسخه5,4,9  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_10_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"active\" from \"Moein\""))
        do_update_5_4_10();
}

void TfrmPass::do_update_5_4_10()
{
    // Filled with 1, not 0, so that the rows already in the book count as active after the step.
    add_columns(prog.dmHoruf.ADOConnection,
                { "Moein", { tinyint("active") }, { "update \"Moein\" set \"active\" = 1 where \"active\" is null" } });
    announce(services(), "بروز رساني نسخه5,4,10  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_11_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"active\" from \"Tafsil\""))
        do_update_5_4_11();
}

void TfrmPass::do_update_5_4_11()
{
    add_columns(prog.dmHoruf.ADOConnection,
                { "Tafsil", { tinyint("active") }, { "update \"Tafsil\" set \"active\" = 1 where \"active\" is null" },
                  "PK_Tafsil", { "T#", "tl" } });
    announce(services(), "بروز رساني نسخه5,4,11  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_12_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"expire\" from \"Moein\""))
        do_update_5_4_12();
}

void TfrmPass::do_update_5_4_12()
{
    // M# is unique only together with K#: M# 1 may stand under K# 10 and again under K# 11.
    add_columns(prog.dmHoruf.ADOConnection,
                { "Moein", { tinyint("expire") }, { "update \"Moein\" set \"expire\" = 0 where \"expire\" is null" },
                  "PK_Moein", { "M#", "K#" } });
    announce(services(), "بروز رساني نسخه5,4,12  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_13_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"secondary\" from \"hs\""))
        do_update_5_4_13();
}

void TfrmPass::do_update_5_4_13()
{
    add_columns(prog.dmHoruf.ADOConnection,
                { "hs", { integer("secondary") }, { "update \"hs\" set \"secondary\" = 0 where \"secondary\" is null" } });
    announce(services(), "بروز رساني نسخه5,4,13  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_4_14_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"atf\" from \"hs\""))
        do_update_5_4_14();
}

void TfrmPass::do_update_5_4_14()
{
    // Every row's atf starts as a copy of its own s#, so a row with s# 57 gets 57. There is no
    // null test, so running it again would overwrite values changed since; the probe in the check
    // is what prevents that.
    add_columns(prog.dmHoruf.ADOConnection, { "hs", { integer("atf") }, { "update \"hs\" set \"atf\" = \"s#\"" } });
    announce(services(), "بروز رساني نسخه 5,4,14 سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_6_4_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"id\" from \"transactions\""))
        do_update_5_6_4();
}

void TfrmPass::do_update_5_6_4()
{
    // save_log_file writes to this table at login, so the step has to be done before a user can
    // get in.
    create_table(prog.dmHoruf.ADOConnection, transactions_table());
    announce(services(), "بروز رساني نسخه5,6,4  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_6_5_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"alarmdate\" from \"bs\""))
        do_update_5_6_5();
}

void TfrmPass::do_update_5_6_5()
{
    // Both columns are filled together with the text '0': a row missing either one gets '0' in
    // both. The probe looks at alarmdate alone, which stands for the pair.
    add_columns(prog.dmHoruf.ADOConnection,
                { "bs",
                  { varchar("alarmdate", 10), varchar("alarmdes", 150) },
                  { "update \"bs\" set \"alarmdate\" = '0', \"alarmdes\" = '0' where \"alarmdate\" is null or \"alarmdes\" is null" } });
    announce(services(), "بروز رساني نسخه سیستم 5.6.5 مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_6_6_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"bank\" from \"bs\""))
        do_update_5_6_6();
}

void TfrmPass::do_update_5_6_6()
{
    // This is a text column of bs, filled with the text '0'; the bank table of the 5_6_8 step is
    // something else.
    add_columns(prog.dmHoruf.ADOConnection,
                { "bs", { varchar("bank", 50) }, { "update \"bs\" set \"bank\" = '0' where \"bank\" is null" } });
    announce(services(), "بروز رساني نسخه سیستم 6و6و5 مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_6_7_available()
{
    if (!probe_succeeds(prog.frmMain.adoqTemp, "select \"dar\" from \"controls_velmoran\""))
        do_update_5_6_7();
}

void TfrmPass::do_update_5_6_7()
{
    add_columns(prog.dmHoruf.ADOConnection,
                { "controls_velmoran",
                  { integer("dar"), integer("par") },
                  { "update \"controls_velmoran\" set \"dar\" = 0, \"par\" = 0 where \"dar\" is null or \"par\" is null" } });
    announce(services(), "بروز رساني نسخه سیستم 7و6و5 مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_5_6_8_available()
{
    // Probed through adoqTirbel because the bank table is in the suite's database. Probe and
    // change must use the same database, or the step would run again at every check.
    if (!probe_succeeds(adoqTirbel, "select \"t#1\" from \"bank\""))
        do_update_5_6_8();
}

void TfrmPass::do_update_5_6_8()
{
    // One null among the four columns resets all four in that row, numbers to 0 and names to empty
    // text.
    add_columns(prog.dmHoruf.adocTirbel,
                { "bank",
                  { integer("t#1"), varchar("tname", 150), integer("t#2"), varchar("rname", 150) },
                  { "update \"bank\" set \"t#1\" = 0, \"tname\" = '', \"t#2\" = 0, \"rname\" = ''"
                    " where \"t#1\" is null or \"tname\" is null or \"t#2\" is null or \"rname\" is null" } });
    announce(services(), "بروز رساني نسخه سیستم 8و6و5 مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_update_6_0_7_available()
{
    // The result is taken out of the block first, since do_update_6_0_7 switches to master itself
    // and would otherwise nest one switch in the other.
    bool present = false;
    in_database(prog.dmHoruf.ADOConnection, "master", [&] {
        present = probe_succeeds(prog.frmMain.adoqTemp, "select \"opendlg\" from \"controls\"");
    });
    if (!present)
        do_update_6_0_7();
}

void TfrmPass::do_update_6_0_7()
{
    // The table is created with its first row, where opendlg starts at 0. It has to be made in
    // master, the database where the check and FormActivate look for controls.
    in_database(prog.dmHoruf.ADOConnection, "master", [&] {
        create_table(prog.dmHoruf.ADOConnection, master_controls_table(),
                     { "insert into \"controls\" (\"levels\", \"cy\", \"opendlg\", \"dar\", \"par\") values (2, 96, 0, 1112, 2111)" });
    });
    announce(services(), "بروز رساني نسخه 6,0,7  سیستم مدیریت وظایف کوئنفور با موفقيت انجام شد");
}

void TfrmPass::check_if_blist_table_exists()
{
    try {
        adoqTemp.close();
        adoqTemp.sql().clear();
        // One row is enough to prove that the table exists, and an empty table passes as well.
        adoqTemp.sql().add("select * from \"blist\" limit 1");
        adoqTemp.open();
        adoqTemp.close();
        return;
    } catch (const db::DbError& error) {
        adoqTemp.close();
        // Only a missing table is repaired; any other failure leaves the step without effect.
        if (error.kind() != db::ErrorKind::NoSuchTable)
            return;
    }
    create_table(prog.dmHoruf.ADOConnection, blist_table());
    // One line per number of an account and year, whichever workstation writes it.
    prog.dmHoruf.ADOConnection.execute_script(std::string(schema_steps::blist_line_key) + ";\n");
    announce(services(), "بروزرساني 3.7.6 با موفقيت به انجام رسيد");
}

void TfrmPass::check_and_create_microsoft_fields()
{
    db::Connection& accounting = prog.dmHoruf.ADOConnection;
    // Two columns mark the table as it was before rights were stored; any other count means there
    // is nothing to do here.
    if (accounting.column_count("microsoft_sql") != 2)
        return;

    // New columns and the first user's rights are committed together. If only the columns stayed
    // after a failure, the count would no longer be 2, the next start would skip the step, and no
    // user would have been given rights.
    db::Transaction transaction(accounting);
    accounting.add_columns("microsoft_sql",
                           { varchar("setting", 10), varchar("doc", 10), varchar("rep", 10), varchar("tools", 10) });
    adoqTemp.close();
    adoqTemp.sql().clear();
    adoqTemp.sql().add("select * from \"microsoft_sql\"");
    adoqTemp.open();
    if (!adoqTemp.is_empty()) {
        // Copied before the query is closed and reused for the update. The user of the first row
        // returned gets the rights, so that somebody can reach the menus after the step; the other
        // rows are left as they are.
        const std::string first_user = adoqTemp.field(0).as_string();
        adoqTemp.close();
        adoqTemp.sql().clear();
        // One character per position, '1' for granted, as init_menos_visiblity reads them: the
        // four of setting open the four menu groups.
        adoqTemp.sql().add("update \"microsoft_sql\" set \"setting\" = '1111', \"doc\" = '11111111',");
        adoqTemp.sql().add("\"rep\" = '11111111', \"tools\" = '111111111' where \"logid\" = :logid");
        adoqTemp.param("logid") = first_user;
        adoqTemp.exec_sql();
    }
    adoqTemp.close();
    transaction.commit();
    // Announced after the commit, so the message does not report a change that was rolled back.
    announce(services(), "توجه! بروز رساني شماره 3.2.0 انجام شد");
}

// The product's title over the login boxes, the buttons and the change-password line under
// them, the maker's lines at the foot.
void TfrmPass::lay_out()
{
    using A = forms::Arrangement;
    // Pairs each label with its box inside the group, and the column below then places the group
    // as one item.
    GroupBox2.set_arrangement(A::fields({ { Label1, txtID }, { Label2, txtPass } }));
    set_arrangement(A::column({
        A::stretch(),
        Label4,
        Label5,
        GroupBox2,
        A::buttons({ btnGo, btnExit }),
        Label9,
        A::stretch(),
        lblSite,
        lblProductNameEN,
    }));
}

/*
 * Drives the workplace and fiscal year windows of a running program through scripted clicks, then
 * checks what they leave in the settings file, the databases and the program's own fields. Each
 * test starts from a fresh demo installation on the database DZoda, with one row added to hs and
 * one to bs for year 05. A callback registered under a form's name acts while show_modal runs, so
 * it has to be registered before that call. Results are mostly read back through separate
 * connections and new settings objects, so that a window showing the right text is not enough to
 * pass.
 */
#include "program_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/os/paths.h"
#include "session/ShamsiDate.h"
#include "session/AutoUpdate_Unit.h"
#include "session/CurrentYear_Unit.h"
#include "session/Horuf_Unit.h"
#include "session/WorkPlace_Unit.h"
#include "session/main_Unit.h"
#include "session/pass_Unit.h"

#include <gtest/gtest.h>

#include <algorithm>

using test_support::ProgramTest;
namespace fs = std::filesystem;

namespace {

// The messages are compared byte for byte. They mix two forms of yeh that look alike: kCreated
// uses the Persian letter and kYearChanged the Arabic one, so retyping a string on another
// keyboard can break a comparison with no visible difference.
const std::string kCreated = "محیط کاری جدید با موفقیت ذخیره شد";
const std::string kCreateFailed = "بعلت بروز خطا عملیات انجام نشد";
const std::string kNoSimilar = "برای ایجاد انتخاب محیط مشابه الزامی است";
const std::string kDeleteCurrent = "حذف محیط کاری که هم اکنون در آن قرار دارید امکان پذیر نمی باشد";
const std::string kYearChanged = "عمليات تغيير سال مالي بدرستي انجام گرفت";
const std::string kCreateYear = "ايجاد سال مالي";
// Ends in the two digits 13, which the fiscal year test cuts off before it appends a full year.
const std::string kFiscalYear = "سال مالي 13";

// The lines come back sorted, so two tables can be compared whatever order the engine returns
// their rows in. The Catalogue is a temporary and is destroyed before the caller goes on.
std::vector<std::string> rows(const fs::path& data_folder, const std::string& catalogue, const std::string& sql)
{
    return test_support::Catalogue(data_folder, catalogue).sorted_lines(sql);
}

void exec(const fs::path& data_folder, const std::string& catalogue, const std::string& sql)
{
    test_support::Catalogue(data_folder, catalogue).exec(sql);
}

class WorkplaceTest : public ProgramTest {
protected:
    // The base SetUp goes first, because it may skip the test or set the database prefix that the
    // installation needs. A skip there returns only from that function, hence the check here. The
    // rows are added after install, when the database exists, and before start, so the program
    // finds them when it opens.
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped())
            return;
        install(install::Template::Current, true);
        exec(data_folder(), "DZoda", "insert into \"hs\" (\"s#\", \"syear\") values (1, '05')");
        // Matches the hs row on s# and syear. Its bed of 70 on account 1111 is the amount from
        // which the later tests must differ: 5 in another year, 9 in another workplace.
        exec(data_folder(), "DZoda", "insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"bed\", \"bes\", \"syear\", \"rno\") values (1, 1111, 1, 70, 0, '05', 1)");
        start();
        first_display();
    }
    // Made anew on each call, so a check after a window has closed does not rest on an object
    // created before it.
    ini::IniFile settings() const { return ini::IniFile(settings_file()); }

    // Shows the workplace window and lets the user act in it.
    void in_workplace_window(const std::function<void(TfrmWorkPlace&)>& act)
    {
        // The callback holds act by reference, which is good only while this function runs;
        // show_modal below calls it within that time. Returning Cancel closes the window once act
        // is done.
        services.on_modal("frmWorkPlace", [&](forms::Form&) {
            act(prog->frmWorkPlace);
            return ui::ModalResult::Cancel;
        });
        prog->frmWorkPlace.show_modal();
    }
    // The argument similar is an index into cmbSimilar: 0 takes the first workplace as the model,
    // and -1 leaves nothing selected.
    void create(TfrmWorkPlace& w, const std::string& name, int similar)
    {
        w.PageControl1.choose_page(w.TabSheet1);
        w.txtCreatName.set_text(name);
        w.cmbSimilar.set_item_index(similar);
        w.btnCreatGroup.user_click();
    }
    // Row 1 is the first workplace, w0. Rows follow the entries that exist and not their index, so
    // w4 stands in row 2 when w1 to w3 are absent.
    void pick(TfrmWorkPlace& w, int row) { w.StringGrid1.click_cell(1, row); }
};

TEST_F(WorkplaceTest, NewWorkplaceKeepsOnlyTheChartTopLevelsUsersAndSettings)
{
    in_workplace_window([&](TfrmWorkPlace& w) { create(w, "branch", 0); });

    EXPECT_EQ(services.last_message().text, kCreated);
    EXPECT_EQ(settings().read_string("Workplace", "w1"), "branch");
    EXPECT_EQ(settings().read_string("Workplace", "d1"), "DZoda1");
    EXPECT_EQ(prog->frmWorkPlace.StringGrid1.cell(1, 2), "branch");
    for (const std::string table : { "Kol", "Moein", "microsoft_sql", "controls_velmoran" }) {
        const std::string all = "select * from \"" + table + "\"";
        // Checked before the comparison, because two empty tables would also compare equal.
        EXPECT_FALSE(rows(data_folder(), "DZoda1", all).empty()) << table;
        EXPECT_EQ(rows(data_folder(), "DZoda1", all), rows(data_folder(), "DZoda", all)) << table;
    }
    for (const std::string table : { "Tafsil", "sysusr", "hs", "bs", "groups", "tgr" })
        EXPECT_TRUE(rows(data_folder(), "DZoda1", "select * from \"" + table + "\"").empty()) << table;
    // The source must still have its bs rows: the copy is emptied, not the workplace it was made
    // from.
    EXPECT_FALSE(rows(data_folder(), "DZoda", "select * from \"bs\"").empty());
    EXPECT_FALSE(fs::exists(os::resolve_path(temp.path(), "Zoda_vusk/DB/DZoda1.Quenfor")));
    EXPECT_FALSE(prog->dmHoruf.adocTemp.connected());
}

// Entries 0, 1 and 3 are taken, so the first free index is 2. As DZoda2 already exists, creation
// has to fail there rather than overwrite it or move on to 4.
TEST_F(WorkplaceTest, CreationTakesTheFirstFreeIndexAndNeverOverwritesADatabase)
{
    auto ini = settings();
    ini.write_string("Workplace", "w1", "one");
    ini.write_string("Workplace", "d1", "DZoda1");
    ini.write_string("Workplace", "w3", "three");
    ini.write_string("Workplace", "d3", "DZoda3");
    // A database of the next index is already on the server: it stays as it is.
    prog->dmHoruf.ADOConnection.copy_database("DZoda", "DZoda2");
    exec(data_folder(), "DZoda2", "insert into \"hs\" (\"s#\", \"syear\") values (9, '05')");
    const auto untouched = rows(data_folder(), "DZoda2", "select * from \"hs\"");

    in_workplace_window([&](TfrmWorkPlace& w) {
        // Three come from w0, w1 and w3. The last two are entries alone, with no database made for
        // them in this test.
        EXPECT_EQ(w.cmbSimilar.items().count(), 3);
        create(w, "two", 0);
    });
    EXPECT_EQ(services.last_message().text, kCreateFailed);
    EXPECT_EQ(rows(data_folder(), "DZoda2", "select * from \"hs\""), untouched);
    // No entry names the older database as if it were the new workplace.
    EXPECT_FALSE(settings().key_exists("Workplace", "w2"));
    EXPECT_FALSE(settings().key_exists("Workplace", "d2"));

    // No workplace to copy: nothing is made.
    ini.erase_section("Workplace");
    // With the section erased there is nothing to select, so the index is -1. The section must
    // still be absent afterwards, which shows that the refusal comes before any entry is written.
    in_workplace_window([&](TfrmWorkPlace& w) { create(w, "x", -1); });
    EXPECT_EQ(services.last_message().text, kNoSimilar);
    EXPECT_FALSE(settings().section_exists("Workplace"));
}

// The grid starts as row 1 DZoda, row 2 DZoda1 and row 3 master. Deleting row 2 moves master up
// into its place, which is why row 2 is picked twice.
TEST_F(WorkplaceTest, DeleteRefusesTheCurrentAndTheSuiteDatabasesAndDropsAnother)
{
    in_workplace_window([&](TfrmWorkPlace& w) { create(w, "branch", 0); });
    auto ini = settings();
    ini.write_string("Workplace", "w2", "suite");
    ini.write_string("Workplace", "d2", "master");
    ASSERT_TRUE(prog->dmHoruf.ADOConnection.database_exists("DZoda1"));

    in_workplace_window([&](TfrmWorkPlace& w) {
        w.PageControl1.choose_page(w.TabSheet3);
        pick(w, 1);   // the current workplace
        w.btnDelete.user_click();
        EXPECT_EQ(services.last_message().text, kDeleteCurrent);
        EXPECT_EQ(services.last_message().kind, ui::MessageKind::Warning);

        pick(w, 2);
        // Queued before the click, because the question is asked while user_click runs.
        services.answer_next(ui::ModalResult::Yes);
        w.btnDelete.user_click();

        pick(w, 2);   // now "suite"
        services.answer_next(ui::ModalResult::Yes);
        w.btnDelete.user_click();
    });
    EXPECT_FALSE(prog->dmHoruf.ADOConnection.database_exists("DZoda1"));
    EXPECT_FALSE(settings().key_exists("Workplace", "w1"));
    EXPECT_TRUE(prog->dmHoruf.ADOConnection.database_exists("DZoda"));
    EXPECT_TRUE(prog->dmHoruf.ADOConnection.database_exists("master"));
    // The refusal to drop master arrives as an error box. Taking it here also keeps TearDown from
    // reporting it as a failure.
    EXPECT_EQ(services.take_errors().size(), 1u);
    // Only w1 is gone while w2 remains, so the free index is the lowest gap, 1, and not one past
    // the last entry.
    EXPECT_EQ(workplaces::free_index(settings()), 1);
}

// Entries w0 and w4 carry the same name, and w4 is the one picked. The new name lands on w0, in
// row 1, because the first entry of that name is the one written.
TEST_F(WorkplaceTest, RenameWritesTheNameOfTheFirstOfThatName)
{
    auto ini = settings();
    const std::string first = ini.read_string("Workplace", "w0");
    ini.write_string("Workplace", "w4", first);
    ini.write_string("Workplace", "d4", "DZoda4");
    in_workplace_window([&](TfrmWorkPlace& w) {
        w.PageControl1.choose_page(w.TabSheet2);
        pick(w, 2);
        EXPECT_EQ(w.active_control(), &w.txtEditName);
        w.txtEditName.set_text("renamed");
        w.btnEditGroup.user_click();
        EXPECT_EQ(w.StringGrid1.cell(1, 1), "renamed");
    });
    EXPECT_EQ(settings().read_string("Workplace", "w0"), "renamed");
    EXPECT_EQ(settings().read_string("Workplace", "w4"), first);
}

TEST_F(WorkplaceTest, NameTypedWithPersianLettersIsStoredWithArabicOnes)
{
    in_workplace_window([&](TfrmWorkPlace& w) {
        w.set_focus(w.txtCreatName);
        // Keheh becomes kaf, and both Farsi yeh and alef maksura become the Arabic yeh, so three
        // typed letters give two distinct ones. The text goes to the focused control, so the focus
        // is set first.
        w.type_text("\u06A9\u06CC\u0649");
        EXPECT_EQ(w.txtCreatName.text(), "\u0643\u064A\u064A");
    });
}

TEST_F(WorkplaceTest, FiscalYearChangeReachesEveryLaterStatement)
{
    // A second amount on the same account but in year 06. After the change the turnover must be 5;
    // 70 would mean the old year is still used, and 75 that both are added.
    exec(data_folder(), "DZoda", "insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"bed\", \"bes\", \"syear\", \"rno\") values (1, 1111, 1, 5, 0, '06', 2)");
    services.on_modal("frmCurrentYear", [&](forms::Form&) {
        auto& y = prog->frmCurrentYear;
        EXPECT_EQ(y.txtYear.text(), "1405");
        EXPECT_EQ(y.active_control(), &y.txtYear);
        y.UpDown1Up.user_click();
        y.btnChange.user_click();
        // None leaves the closing to the button's own handler, which the visible() check below
        // confirms.
        return ui::ModalResult::None;
    });
    prog->frmCurrentYear.show_modal();

    EXPECT_EQ(services.last_message().text, kYearChanged);
    EXPECT_FALSE(prog->frmCurrentYear.visible());
    EXPECT_EQ(prog->frmMain.strCurrentYear, "06");
    std::string panel = kFiscalYear;
    // The cut counts bytes, which works because the two digits at the end take one byte each.
    EXPECT_EQ(prog->frmMain.StatusBar1.panel(2).text, panel.substr(0, panel.size() - 2) + "1406");
    // The year is stored with two digits; the bar is the separator that ends each value in a line.
    EXPECT_EQ(rows(data_folder(), "DZoda", "select \"cy\" from \"controls_velmoran\""), std::vector<std::string> { "06|" });
    EXPECT_EQ(prog->frmMain.Ret_Gardesh("1111", "", "0"), 5);
    // A change of year takes effect in the running program, so no restart may be requested, unlike
    // a change of workplace.
    for (const auto& request : services.desktop_requests())
        EXPECT_NE(request.request, ui::DesktopRequest::RunProgram);

    // The up-down stays inside its range.
    auto& y = prog->frmCurrentYear;
    y.txtYear.set_text("1380");
    y.UpDown1Click(false);
    EXPECT_EQ(y.txtYear.text(), "1380");
    y.txtYear.set_text(std::to_string(y.last_year()));
    y.UpDown1Click(true);
    EXPECT_EQ(y.txtYear.text(), std::to_string(y.last_year()));
    EXPECT_GE(y.last_year(), 1405);
}

TEST_F(WorkplaceTest, YearZeroOffersToCreateOneForThisYear)
{
    exec(data_folder(), "DZoda", "update \"controls_velmoran\" set \"cy\" = 0");
    services.on_modal("frmCurrentYear", [&](forms::Form&) {
        EXPECT_EQ(prog->frmCurrentYear.btnChange.caption(), kCreateYear);
        const std::string today = prog->frmMain.MiladyToShamsi(date_value(services.now()));
        // The expected year is derived from services.now() instead of a literal; the first two
        // characters of the converted date are its year.
        EXPECT_EQ(prog->frmCurrentYear.txtYear.text(), four_digit_year(today.substr(0, 2)));
        return ui::ModalResult::Cancel;
    });
    prog->frmCurrentYear.show_modal();
}

TEST_F(WorkplaceTest, SwitchingWorkplaceRestartsIntoTheOtherDatabase)
{
    in_workplace_window([&](TfrmWorkPlace& w) { create(w, "branch", 0); });
    exec(data_folder(), "DZoda1", "insert into \"bs\" (\"s#\", \"k#\", \"m#\", \"bed\", \"bes\", \"syear\", \"rno\") values (1, 1111, 1, 9, 0, '05', 1)");
    // Drops what creating the workplace recorded, so the requests checked below belong to the
    // switch.
    services.clear_record();
    services.on_modal("frmCurrentYear", [&](forms::Form&) {
        prog->frmCurrentYear.cmbWorkplace.set_item_index(1);
        services.answer_next(ui::ModalResult::Yes);
        prog->frmCurrentYear.btnChange.user_click();
        return ui::ModalResult::None;
    });
    prog->frmCurrentYear.show_modal();

    EXPECT_EQ(settings().read_string("Setting", "dbname"), "DZoda1");
    EXPECT_EQ(settings().read_string("Setting", "title"), "branch");
    ASSERT_FALSE(services.desktop_requests().empty());
    EXPECT_EQ(services.desktop_requests().back().request, ui::DesktopRequest::RunProgram);

    EXPECT_TRUE(services.terminated());

    // The new run (a new process, so a front end of its own) reads the chosen workplace.
    stop();
    // The first program is stopped beforehand, and prog is null from then on, so the checks go
    // through next. An amount of 9 can come only from the row added to DZoda1, since creation left
    // bs empty there.
    ui::ScriptedServices next_services;
    Program next(next_services, program_path());
    next.start();
    EXPECT_EQ(next.frmPass.strDBName, "DZoda1");
    EXPECT_EQ(next.frmMain.Ret_Gardesh("1111", "", "0"), 9);
}

// The check button also has no click handler, so enabling it alone would start nothing.
TEST_F(WorkplaceTest, UpdateCommandsStayDisabled)
{
    EXPECT_FALSE(prog->frmAutoUpdate.btnCheckUpdate.enabled());
    EXPECT_FALSE(prog->frmAutoUpdate.btnUpdateMessage.enabled());
    EXPECT_FALSE(static_cast<bool>(prog->frmAutoUpdate.btnCheckUpdate.on_click));
}

}  // namespace

/*
 * Sets up a started program with a small chart of accounts for the treasury tests and gives them
 * shorthands for querying the suite database, typing into boxes and checking for errors. SetUp
 * runs the base set-up, the installation, the start and the current year in that order, then
 * inserts the chart. The chart goes in through ADOConnection while suite and suite_exec use
 * adocTirbel, so a test has to pick the connection that holds its table.
 */
#pragma once

#include "program_fixture.h"

#include "platform/forms/forms.h"
#include "session/ShamsiDate.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace treasury_test {

using test_support::Rows;

// A started program over a fresh installation, with a small chart whose subsidiary
// account 1112/1 accepts the detail accounts 101 and 102 (103 is inactive), and whose
// detail account 101 is related to the sub-detail accounts 201 and 202.
class TreasuryTest : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the set-up would carry on.
        if (IsSkipped()) return;
        install();
        start();
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
        prog->frmMain.init_current_year_and_anbar();
        // Group 1 in tgr holds 101, 102 and 103, and mgr ties it to 1112/1; group 2 holds 201 and
        // 202, and tgr2 ties it to 101. Subsidiary 1112/2 gets no mgr row, so it offers no detail
        // account. The update needs 1112/1 to exist already from the installation.
        for (const char* sql : {
                 "insert into \"Moein\" (\"M#\", \"MName\", \"K#\", \"Have\", \"scope\", \"active\", \"expire\")"
                 " values (2, 'بانك ملت', 1112, 'دارد', 0, 1, 0)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (101, 'شعبه مركزي', 'دارد', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (102, 'شعبه غرب', 'ندارد', 1, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (103, 'شعبه بسته', 'ندارد', 1, 0)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (201, 'حساب جاري', 'ندارد', 2, 1)",
                 "insert into \"Tafsil\" (\"T#\", \"TName\", \"Have\", \"tl\", \"active\") values (202, 'حساب سپرده', 'ندارد', 2, 1)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 101, 1)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 102, 1)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (1, 103, 1)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (2, 201, 2)",
                 "insert into \"tgr\" (\"id\", \"T#\", \"tl\") values (2, 202, 2)",
                 "update \"Moein\" set \"Have\" = 'دارد' where \"K#\" = 1112 and \"M#\" = 1",
                 "insert into \"mgr\" (\"K#\", \"M#\", \"id\") values (1112, 1, 1)",
                 "insert into \"tgr2\" (\"id\", \"T#\", \"tl\") values (2, 101, 1)",
             })
            test_support::exec(prog->dmHoruf.ADOConnection, sql);
    }

    Rows suite(const std::string& sql) { return test_support::rows(prog->dmHoruf.adocTirbel, sql); }
    void suite_exec(const std::string& sql) { test_support::exec(prog->dmHoruf.adocTirbel, sql); }
    std::string today() const { return MiladyToShamsi(date_value(services.now())); }

    // Focus a box, select what it holds and type over it; Enter after it when asked.
    static void type_into(forms::Edit& box, const std::string& text, bool enter = false)
    {
        // Keys go to the owning form, so the box must have the focus first; with the text
        // selected, typing replaces it and Backspace clears it.
        box.set_focus();
        box.select_all();
        if (text.empty()) box.owner().press(forms::Key::Backspace);
        else box.owner().type_text(text);
        if (enter) box.owner().press(forms::Key::Enter);
    }
    std::vector<std::string> messages() const { return services.message_texts(); }
    // The message is built only when the check fails, so front() is not called on an empty list.
    void expect_no_errors() const { EXPECT_TRUE(services.errors().empty()) << services.errors().front(); }
};

}  // namespace treasury_test

#pragma once

#include "program_fixture.h"

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "session/Horuf_Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace accounts_test {

using test_support::Rows;

// A started program over a fresh installation; the windows are shown and driven as the
// user would, and the tables read back through the program's own connection.
class BaseDataTest : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        install();
        start();
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }

    Rows rows(const std::string& sql) { return test_support::rows(prog->dmHoruf.ADOConnection, sql); }
    void exec(const std::string& sql) { test_support::exec(prog->dmHoruf.ADOConnection, sql); }
    // The activity log's messages with their voucher numbers, oldest first.
    Rows log_rows() { return rows("select \"des\", \"s#\" from \"transactions\" order by \"id\""); }

    // Focus a box, select what it holds and type over it.
    static void type_into(forms::Edit& box, const std::string& text)
    {
        box.set_focus();
        box.select_all();
        box.owner().type_text(text);
    }
    static void enter(forms::Form& form) { form.press(forms::Key::Enter); }

    void expect_no_errors() const
    {
        EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    }
};

}  // namespace accounts_test

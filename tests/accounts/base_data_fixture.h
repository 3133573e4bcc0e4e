#pragma once

#include "program_fixture.h"

#include "platform/db/query.h"
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace accounts_test {

using Rows = std::vector<std::vector<std::string>>;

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

    Rows rows(const std::string& sql)
    {
        db::Query query(prog->dmHoruf.ADOConnection);
        query.sql().add(sql);
        query.open();
        Rows out;
        for (; !query.eof(); query.next()) {
            std::vector<std::string> row;
            for (int i = 0; i < query.field_count(); ++i)
                row.push_back(query.field(i).is_null() ? "<null>" : query.field(i).as_string());
            out.push_back(row);
        }
        return out;
    }
    void exec(const std::string& sql)
    {
        db::Query query(prog->dmHoruf.ADOConnection);
        query.sql().add(sql);
        query.exec_sql();
    }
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

#pragma once

#include "base_data_fixture.h"

#include "accounts/Grp_Unit.h"
#include "accounts/Tg_Unit.h"
#include "session/main_Unit.h"

#include <fstream>
#include <string>

namespace chart_editors_test {

using accounts_test::Rows;

// Texts of the system, read from the editors' own text table so a test compares them
// byte for byte.
class ChartEditorsTest : public accounts_test::BaseDataTest {
protected:
    void SetUp() override
    {
        BaseDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        prog->frmMain.intLevels = 2;
    }

    // One use of a one-use editor: the script drives it while it is shown modally.
    template <typename Editor>
    void with_one_use(const std::string& name, std::function<void(Editor&)> script)
    {
        services.on_modal(name, [script](forms::Form& f) {
            script(dynamic_cast<Editor&>(f));
            return ui::ModalResult::Cancel;
        });
        Editor::open_for_one_use(*prog);
    }

    // Types text over a box and presses Enter in it.
    static void type_enter(forms::Edit& box, const std::string& text)
    {
        type_into(box, text);
        box.owner().press(forms::Key::Enter);
    }

    // The group list's item of that title ticked.
    static void tick(forms::CheckListBox& list, const std::string& title)
    {
        const int i = list.items().index_of(title);
        ASSERT_GE(i, 0) << title;
        list.set_checked(i, true);
    }

    std::string one(const std::string& sql) { return rows(sql).at(0).at(0); }
    int count(const std::string& sql) { return std::stoi(one("select count(*) from (" + sql + ") as c")); }

    // Voucher rows of some fiscal year that hold these codes.
    void voucher_row(const std::string& columns, const std::string& values)
    {
        exec("insert into \"bs\" (\"s#\", \"syear\", " + columns + ") values (7, '03', " + values + ")");
    }
};

}  // namespace chart_editors_test

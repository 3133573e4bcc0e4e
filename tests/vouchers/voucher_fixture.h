#pragma once

#include "program_fixture.h"

#include "platform/db/query.h"
#include "platform/forms/forms.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"
#include "vouchers/Sanad_Unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace voucher_test {

using test_support::Rows;

inline const std::string kYes = "بلي";

// Reads and writes the tables through a program's own connection.
inline Rows rows(Program& prog, const std::string& sql) { return test_support::rows(prog.dmHoruf.ADOConnection, sql); }

inline void exec(Program& prog, const std::string& sql) { test_support::exec(prog.dmHoruf.ADOConnection, sql); }

// The user at voucher entry, with nothing but the keyboard.
class Typist final {
public:
    explicit Typist(TfrmSanad& form) : f(form) {}

    void enter() { f.press(forms::Key::Enter); }
    void type(const std::string& text) { f.type_text(text); }
    void type_enter(const std::string& text)
    {
        type(text);
        enter();
    }
    // The date into its box (the box selects its text on entry, and typing goes to the
    // first free position after the fixed year), then on through the header.
    void header(const std::string& month_day, const std::string& description = {})
    {
        f.txtDate.set_focus();
        f.txtDate.select_all();
        type_enter(month_day);
        enter();   // attachment count
        type_enter(description);
    }
    // One line: codes, description, then the debit or the credit.
    void line(const std::string& kol, const std::string& moein, const std::string& des, const std::string& bed,
              const std::string& bes)
    {
        type_enter(kol);
        type_enter(moein);
        type_enter(des);
        type_enter(bed);
        if (!bes.empty()) type_enter(bes);
    }
    void f10() { f.press(forms::Key::F10); }
    // A voucher of one debit and one credit line of 100, saved.
    void balanced_voucher(const std::string& description = {})
    {
        header("0203", description);
        line("1111", "1", "a", "100", "");
        line("3111", "1", "b", "", "100");
        f10();
    }
    // A number typed over the number box.
    void number(const std::string& text)
    {
        f.txtSno.set_focus();
        f.txtSno.select_all();
        type(text);
    }

private:
    TfrmSanad& f;
};

// A started program over a fresh installation with voucher entry shown.
class VoucherTest : public test_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        install();
        start();
        prog->frmMain.intLevels = 2;
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }
    TfrmSanad& sanad() { return prog->frmSanad; }
    void show()
    {
        sanad().show();
        ASSERT_TRUE(services.errors().empty()) << services.errors().front();
    }
    Rows rows(const std::string& sql) { return voucher_test::rows(*prog, sql); }
    void exec(const std::string& sql) { voucher_test::exec(*prog, sql); }
    void expect_no_errors() const
    {
        EXPECT_TRUE(services.errors().empty()) << services.errors().front();
    }
};

}  // namespace voucher_test

#include "base_data_fixture.h"
#include "accounts/DesSelect_Unit.h"
#include "accounts/Des_Unit.h"

using accounts_test::BaseDataTest;
using accounts_test::Rows;

namespace {

const std::string kAskDelete = "آيا واقعاً قصد حذف اين مورد را داريد";

class DesTest : public BaseDataTest {
protected:
    TfrmDes& frm() { return prog->frmDes; }
    Rows descriptions() { return rows("select \"k#\", \"m#\", \"des\" from \"des\" order by \"id\""); }
    std::string title(const std::string& sql) { return rows(sql).at(0).at(0); }
    // The general account 1111 and its subsidiary account 1, chosen by their codes.
    void choose_account()
    {
        type_into(frm().txtKNo, "1111");
        enter(frm());
        ASSERT_TRUE(frm().txtMNo.focused());
        frm().type_text("1");
        enter(frm());
        ASSERT_TRUE(frm().memDes.focused());
    }
};

TEST_F(DesTest, CodesFillTheTitlesAndEnterInTheMemoAddsADescription)
{
    frm().show();
    EXPECT_EQ(frm().cmbKName.items().count(), std::stoi(title("select count(*) from \"Kol\"")));
    EXPECT_FALSE(frm().adoqDes.active());
    choose_account();
    EXPECT_EQ(frm().cmbKName.text(), title("select \"KName\" from \"Kol\" where \"K#\" = 1111"));
    EXPECT_EQ(frm().cmbMName.text(), title("select \"MName\" from \"Moein\" where \"K#\" = 1111 and \"M#\" = 1"));
    EXPECT_EQ(frm().cmbMName.items().count(), std::stoi(title("select count(*) from \"Moein\" where \"K#\" = 1111")));

    frm().type_text("  بابت خريد  ");
    enter(frm());
    frm().type_text("بابت فروش");
    enter(frm());

    EXPECT_EQ(descriptions(), (Rows { { "1111", "1", "بابت خريد" }, { "1111", "1", "بابت فروش" } }));
    EXPECT_EQ(frm().adoqDes.record_count(), 2);
    EXPECT_EQ(frm().memDes.text(), "");
    EXPECT_TRUE(frm().memDes.focused());
    // Neither adding nor anything else here is logged.
    EXPECT_TRUE(log_rows().empty());
    expect_no_errors();
}

TEST_F(DesTest, TitlesChosenByNameGiveTheirCodes)
{
    frm().show();
    const std::string kol = title("select \"KName\" from \"Kol\" where \"K#\" = 1112");
    frm().cmbKName.choose(frm().cmbKName.items().index_of(kol));
    EXPECT_EQ(frm().txtKNo.text(), "1112");
    ASSERT_TRUE(frm().txtMNo.focused());
    frm().cmbMName.choose(0);
    EXPECT_EQ(frm().txtMNo.text(), "1");
    EXPECT_TRUE(frm().adoqDes.active());
}

TEST_F(DesTest, DeleteAsksThenRemovesEveryCopyOfTheTrimmedText)
{
    for (const char* text : { "تکراري", "تکراري", "ديگر" })
        exec(std::string("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1111, 1, '") + text + "')");
    exec("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1112, 1, 'تکراري')");
    frm().show();
    choose_account();
    frm().type_text(" تکراري ");

    services.answer_next(ui::ModalResult::No);
    frm().btnDel.user_click();
    EXPECT_EQ(descriptions().size(), 4u);

    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kAskDelete, kAskDelete }));
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(descriptions(), (Rows { { "1111", "1", "ديگر" }, { "1112", "1", "تکراري" } }));
    // The boxes are cleared; the list keeps showing what is left of that account.
    EXPECT_EQ(frm().txtKNo.text(), "");
    EXPECT_EQ(frm().memDes.text(), "");
    ASSERT_EQ(frm().adoqDes.record_count(), 1);
    EXPECT_EQ(frm().DBGrid1.cell_text(0, 0), "ديگر");
    expect_no_errors();
}

TEST_F(DesTest, WithoutBothCodesNothingIsAddedOrDeleted)
{
    exec("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1111, 1, 'x')");
    frm().show();
    type_into(frm().txtKNo, "1111");
    enter(frm());
    frm().memDes.set_focus();
    frm().type_text("x");
    enter(frm());
    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    EXPECT_EQ(descriptions(), (Rows { { "1111", "1", "x" } }));
    // Letters never reach a code box.
    type_into(frm().txtMNo, "ab");
    EXPECT_EQ(frm().txtMNo.text(), "");
    expect_no_errors();
}

TEST_F(DesTest, ARowTypedInTheGridTakesTheCodesOfTheBoxes)
{
    frm().show();
    choose_account();
    frm().type_text("اول");
    enter(frm());
    frm().DBGrid1.set_focus();
    frm().press(forms::Key::Down);   // a new row after the last
    frm().type_text("دوم");
    frm().press(forms::Key::Up);     // leaving it stores it
    EXPECT_EQ(descriptions(), (Rows { { "1111", "1", "اول" }, { "1111", "1", "دوم" } }));
    // Emptying the kol box empties the list, so nothing more is typed there.
    type_into(frm().txtKNo, "");
    frm().press(forms::Key::Backspace);
    EXPECT_FALSE(frm().adoqDes.active());
    expect_no_errors();
}

TEST_F(DesTest, ThePickerChoosesWithEnterAndEscapeChoosesNothing)
{
    exec("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1111, 1, 'الف')");
    exec("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1111, 1, 'ب')");
    TfrmDesSelect& picker = prog->frmDesSelect;
    picker.KNo = "1111";
    picker.MNo = "1";
    picker.init_adoqDes();
    services.on_modal("frmDesSelect", [&](forms::Form& f) {
        f.press(forms::Key::Down);
        f.press(forms::Key::Enter);
        return ui::ModalResult::None;
    });
    EXPECT_EQ(picker.show_modal(), ui::ModalResult::Ok);
    EXPECT_EQ(picker.strDes, "ب");

    // An account without descriptions lists none; Escape returns no choice.
    picker.MNo = "2";
    picker.init_adoqDes();
    EXPECT_EQ(picker.adoqDes.record_count(), 0);
    services.on_modal("frmDesSelect", [&](forms::Form& f) {
        f.press(forms::Key::Enter);
        f.press(forms::Key::Escape);
        return ui::ModalResult::None;
    });
    EXPECT_EQ(picker.show_modal(), ui::ModalResult::Cancel);
    EXPECT_EQ(picker.strDes, "");
    expect_no_errors();
}

}  // namespace

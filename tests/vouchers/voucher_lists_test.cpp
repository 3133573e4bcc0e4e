// The three voucher lists: what each loads, how its titles sort, and the voucher a double
// click, or a typed reference number, opens in voucher entry for a user who may issue them.

#include "browse_fixture.h"

#include "vouchers/BrowseTexts.h"
#include "session/main_Unit.h"
#include "vouchers/AtfShow_Unit.h"
#include "vouchers/SStatus_Unit.h"
#include "vouchers/Search_Unit.h"
#include "vouchers/SecondaryShow_Unit.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using browse_test::BrowseTest;
using browse_test::column;

const std::string kNoSuchAtf = "سندی با شماره عطف فوق وجود ندارد";

class VoucherLists : public BrowseTest {
protected:
    void SetUp() override
    {
        BrowseTest::SetUp();
        if (IsSkipped()) return;
        prog->frmMain.N6.set_visible(true);
        header(1, year(), "اول", "ufix", year() + "/03/01");
        header(2, year(), "دوم", "tem", year() + "/01/05");
        header(3, year(), "سوم", "fix", year() + "/02/01");
        header(4, year(), "چهارم", "", year() + "/01/20");
        line(2, year(), 1, 1111, 1, "x");
    }
    // The window shown modally, the script acting in it.
    void open(forms::Form& form, const std::function<void()>& act)
    {
        services.on_modal(form.name(), [&](forms::Form&) {
            act();
            return ui::ModalResult::Cancel;
        });
        form.show_modal();
        expect_no_errors();
    }
    void double_click(forms::DBGrid& grid, int recno)
    {
        grid.click_cell(recno, 0);
        grid.user_dbl_click_after_click();
    }
    void type_enter(forms::Form& f, const std::string& text)
    {
        f.type_text(text);
        f.press(forms::Key::Enter);
    }
    using Numbers = std::vector<std::string>;
};

TEST_F(VoucherLists, StatusListColoursByStateSortsByTitleAndReloadsWhenBackInFront)
{
    TfrmSStatus& f = prog->frmSStatus;
    open(f, [&] {
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "1", "2", "3", "4" }));
        EXPECT_EQ(f.adoqSStatus.recno(), 3);
        EXPECT_TRUE(f.rbLast.checked());
        // The first flag that says yes decides; a voucher in none of the states is drawn plain.
        const forms::Color colours[] = { forms::rgb(255, 234, 234), forms::rgb(255, 255, 244), forms::rgb(230, 255, 230),
                                         f.DBGrid1.color() };
        for (int r = 0; r < 4; ++r) EXPECT_EQ(f.DBGrid1.cell_style(r, 3).color, colours[r]) << r;
        f.rbFirst.user_click();
        EXPECT_EQ(f.adoqSStatus.recno(), 0);

        f.DBGrid1.click_title(1);   // the date
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "2", "4", "3", "1" }));
        EXPECT_EQ(f.adoqSStatus.recno(), 3);

        double_click(f.DBGrid1, 0);
        ASSERT_TRUE(sanad().visible());
        EXPECT_EQ(sanad().txtSno.text(), "2");
        EXPECT_EQ(sanad().txtSDes.text(), "دوم");
        EXPECT_EQ(sanad().txtDate.text(), year() + "/01/05");
        EXPECT_EQ(sanad().adoqbs.record_count(), 1);
        // Saved elsewhere while the voucher was open: the list shows it, in number order,
        // once the user is back at it.
        header(5, year(), "پنجم");
        sanad().press(forms::Key::Escape);
        EXPECT_FALSE(sanad().visible());
        f.activate();   // the window system hands the front back to the list
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "1", "2", "3", "4", "5" }));
        EXPECT_EQ(f.adoqSStatus.recno(), 4);
        f.DBGrid1.set_focus();
        f.press(forms::Key::Escape);
        EXPECT_FALSE(f.visible());
    });
}

TEST_F(VoucherLists, WithoutTheRightToIssueVouchersNoListOpensOne)
{
    prog->frmMain.N6.set_visible(false);
    exec("update \"hs\" set \"atf\" = 40 where \"s#\" = 4");
    open(prog->frmSStatus, [&] {
        EXPECT_EQ(prog->frmSStatus.adoqSStatus.record_count(), 4);
        double_click(prog->frmSStatus.DBGrid1, 0);
    });
    open(prog->frmSecondaryShow, [&] { double_click(prog->frmSecondaryShow.DBGrid1, 0); });
    TfrmAtfShow& a = prog->frmAtfShow;
    open(a, [&] {
        double_click(a.DBGrid1, 0);
        a.txtAtf.user_click();
        type_enter(a, "40");
        // Not even the message: the typed number is simply left.
        EXPECT_EQ(a.txtAtf.text(), "40");
        EXPECT_TRUE(a.visible());
    });
    EXPECT_FALSE(sanad().visible());
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(VoucherLists, SecondaryNumberNarrowsTheListAndTitlesSortUpThenDown)
{
    exec("update \"hs\" set \"secondary\" = 7 where \"s#\" in (1, 3)");
    TfrmSecondaryShow& f = prog->frmSecondaryShow;
    open(f, [&] {
        EXPECT_TRUE(f.txtSecondary.focused());
        EXPECT_EQ(f.adoqSecondary.recno(), 3);
        type_enter(f, "7");
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "1", "3" }));
        EXPECT_EQ(f.txtSecondary.sel_text(), "7");
        // 0 is the number of a voucher that has none.
        type_enter(f, "0");
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "2", "4" }));
        // Something that is no number leaves the list as it is.
        type_enter(f, "a");
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "2", "4" }));
        type_enter(f, "0");

        // One alternation for the window, whatever the column: up, down, up.
        f.DBGrid1.click_title(1);
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "2", "4" }));
        f.DBGrid1.click_title(1);
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "4", "2" }));
        f.DBGrid1.click_title(0);
        EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "2", "4" }));

        double_click(f.DBGrid1, 1);
        EXPECT_EQ(sanad().txtSno.text(), "4");
        EXPECT_TRUE(f.visible());
    });
}

TEST_F(VoucherLists, AReferenceNumberOpensItsVoucherOrSaysThereIsNone)
{
    exec("update \"hs\" set \"atf\" = 30 where \"s#\" = 3");
    // The number exists only in another year.
    header(1, "99", "گذشته");
    exec("update \"hs\" set \"atf\" = 77 where \"syear\" = '99'");
    TfrmAtfShow& f = prog->frmAtfShow;
    open(f, [&] {
        EXPECT_TRUE(f.txtAtf.focused());
        EXPECT_EQ(column(f.DBGrid1, 1), (Numbers { "1", "2", "30", "4" }));
        type_enter(f, "77");
        EXPECT_EQ(services.last_message().text, kNoSuchAtf);
        EXPECT_EQ(services.last_message().kind, ui::MessageKind::Information);
        EXPECT_EQ(f.adoqAtf.record_count(), 4);
        EXPECT_EQ(f.txtAtf.text(), "");
        EXPECT_TRUE(f.txtAtf.focused());
        EXPECT_FALSE(sanad().visible());

        // Two clicks on one title: up, then down.
        f.DBGrid1.click_title(1);
        f.DBGrid1.click_title(1);
        EXPECT_EQ(column(f.DBGrid1, 1), (Numbers { "30", "4", "2", "1" }));
        f.btnShowAll.user_click();
        EXPECT_EQ(column(f.DBGrid1, 1), (Numbers { "1", "2", "30", "4" }));
        EXPECT_TRUE(f.txtAtf.focused());

        f.type_text("30");
        f.btnShowSanad.user_click();
    });
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.txtAtf.text(), "");
    EXPECT_EQ(column(f.DBGrid1, 0), (Numbers { "3" }));
    ASSERT_TRUE(sanad().visible());
    EXPECT_EQ(sanad().txtSno.text(), "3");
    EXPECT_EQ(sanad().txtSDes.text(), "سوم");
    EXPECT_EQ(services.messages().size(), 1u);
}

TEST_F(VoucherLists, F1AsksForTheWindowsHelpTopic)
{
    const std::pair<forms::Form*, const char*> cases[] = { { &prog->frmSStatus, "#12" }, { &prog->frmSearch, "#44" } };
    for (const auto& [form, topic] : cases) {
        SCOPED_TRACE(form->name());
        services.clear_record();
        open(*form, [&] { form->press(forms::Key::F1); });
        ASSERT_EQ(services.desktop_requests().size(), 1u);
        EXPECT_EQ(services.desktop_requests()[0].request, ui::DesktopRequest::Help);
        EXPECT_TRUE(services.desktop_requests()[0].argument.ends_with(topic));
    }
}

}  // namespace

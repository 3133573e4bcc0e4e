#include "treasury_fixture.h"

#include "treasury/BList_Unit.h"
#include "treasury/TreasuryTexts.h"
#include "session/Horuf_Unit.h"
#include "session/main_Unit.h"

using treasury_test::Rows;
using treasury_test::TreasuryTest;
namespace tx = treasury_texts;

namespace {

enum Column { colRno, colDate, colNumber, colDes, colBed, colBes };

class BankStatementTest : public TreasuryTest {
protected:
    TfrmBList& frm() { return prog->frmBList; }
    std::string year() const { return prog->frmMain.strCurrentYear; }
    Rows lines()
    {
        return test_support::rows(prog->dmHoruf.ADOConnection,
                                  "select \"k#\", \"m#\", \"r#\", \"mdate\", \"s#\", \"des\", \"bed\", \"bes\", \"t#1\", \"t#2\""
                                  " from \"blist\" order by \"k#\", \"m#\", \"syear\", \"r#\"");
    }
    void choose(const std::string& kol, const std::string& moein)
    {
        type_into(frm().cmbKNo, kol, true);
        type_into(frm().cmbMNo, moein, true);
    }
    // Types into the current line's cell and confirms it with Enter.
    void cell(int column, const std::string& text)
    {
        ASSERT_TRUE(frm().DBGrid1.focused());
        frm().DBGrid1.set_selected_index(column);
        if (!text.empty()) frm().type_text(text);
        frm().press(forms::Key::Enter);
    }
    void line(const std::string& date, const std::string& number, const std::string& des, const std::string& bed,
              const std::string& bes)
    {
        cell(colDate, date);
        cell(colNumber, number);
        cell(colDes, des);
        if (!bed.empty()) cell(colBed, bed);
        else {
            cell(colBed, "");
            cell(colBes, bes);
        }
    }
};

TEST_F(BankStatementTest, LinesAreTypedByEnterAndNumberedPerAccount)
{
    frm().show();
    type_into(frm().cmbKNo, "1112", true);
    EXPECT_EQ(frm().cmbKName.text(), "بانك ها");
    ASSERT_TRUE(frm().cmbMNo.focused());
    EXPECT_EQ(frm().cmbMNo.items().items(), (std::vector<std::string> { "2", "1" }))
        << "the subsidiary accounts by name: ملت before ملي";
    type_into(frm().cmbMNo, "1", true);
    EXPECT_EQ(frm().cmbMName.text(), "بانك ملي");
    ASSERT_TRUE(frm().DBGrid1.focused());
    EXPECT_EQ(frm().DBGrid1.selected_index(), colDate);
    EXPECT_EQ(frm().adoqBList.field("r#").as_string(), "1");

    // Enter in an empty cell stays; Enter on a debit of 0 goes to the credit and back.
    cell(colDate, "");
    EXPECT_EQ(frm().DBGrid1.selected_index(), colDate);
    cell(colDate, "05/01/10");
    EXPECT_EQ(frm().DBGrid1.selected_index(), colNumber);
    cell(colNumber, "3381");
    cell(colDes, "واريز نقدي");
    EXPECT_EQ(frm().DBGrid1.selected_index(), colBed);
    cell(colBed, "");
    EXPECT_EQ(frm().DBGrid1.selected_index(), colBes);
    cell(colBes, "");
    EXPECT_EQ(frm().DBGrid1.selected_index(), colBed);
    EXPECT_TRUE(lines().empty());
    cell(colBed, "2500000");
    EXPECT_EQ(lines(), (Rows { { "1112", "1", "1", "05/01/10", "3381", "واريز نقدي", "2500000", "0", "0", "0" } }));
    // A new line follows at once, with the next number, its date cell current.
    EXPECT_EQ(frm().adoqBList.record_count(), 2);
    EXPECT_EQ(frm().adoqBList.field("r#").as_string(), "2");
    EXPECT_EQ(frm().DBGrid1.selected_index(), colDate);
    EXPECT_EQ(frm().DBGrid1.display_text(0, colBed), "2,500,000");

    // Insert repeats the last description.
    cell(colDate, "05/01/11");
    cell(colNumber, "12");
    frm().DBGrid1.set_selected_index(colDes);
    frm().press(forms::Key::Insert);
    EXPECT_EQ(frm().adoqBList.field("des").as_string(), "واريز نقدي");
    frm().press(forms::Key::Enter);
    cell(colBed, "");
    cell(colBes, "400000");

    // The other subsidiary account numbers its lines on its own.
    choose("1112", "2");
    EXPECT_EQ(frm().adoqBList.record_count(), 1);
    frm().press(forms::Key::Insert);
    EXPECT_EQ(frm().adoqBList.field("des").as_string(), "") << "no earlier line to repeat";
    line("05/02/01", "7", "كارمزد", "", "15000");

    // An earlier line confirmed again is changed in place.
    choose("1112", "1");
    frm().press(forms::Key::Up);
    frm().press(forms::Key::Up);
    EXPECT_EQ(frm().adoqBList.field("r#").as_string(), "1");
    cell(colBed, "2600000");
    EXPECT_EQ(lines(), (Rows { { "1112", "1", "1", "05/01/10", "3381", "واريز نقدي", "2600000", "0", "0", "0" },
                               { "1112", "1", "2", "05/01/11", "12", "واريز نقدي", "0", "400000", "0", "0" },
                               { "1112", "2", "1", "05/02/01", "7", "كارمزد", "0", "15000", "0", "0" } }));
    EXPECT_EQ(frm().adoqBList.field("r#").as_string(), "3");

    // Lines are never deleted here.
    frm().press(forms::Key::Up);
    frm().press(forms::Key::Delete, { .ctrl = true });
    EXPECT_EQ(lines().size(), 3u);
    expect_no_errors();
}

TEST_F(BankStatementTest, ChoosingTheAccount)
{
    frm().show();
    choose("1112", "1");
    line("05/01/10", "1", "الف", "100", "");
    auto shows_the_line = [this] { return frm().adoqBList.active() && frm().DBGrid1.cell_text(0, colDes) == "الف"; };
    ASSERT_TRUE(shows_the_line());

    // An unknown general code empties its name and leaves the rest as it was.
    type_into(frm().cmbKNo, "999", true);
    EXPECT_EQ(frm().cmbKName.text(), "");
    EXPECT_EQ(frm().cmbMNo.text(), "1");
    EXPECT_EQ(frm().cmbMNo.items().count(), 2);
    EXPECT_TRUE(shows_the_line());
    // So does an unknown subsidiary code.
    type_into(frm().cmbKNo, "1112", true);
    type_into(frm().cmbMNo, "9", true);
    EXPECT_EQ(frm().cmbMName.text(), "");
    EXPECT_TRUE(shows_the_line());

    // The names fill the codes and load nothing: the list is still that of 1112/1.
    frm().cmbMName.choose(frm().cmbMName.items().index_of("بانك ملت"));
    EXPECT_EQ(frm().cmbMNo.text(), "2");
    EXPECT_TRUE(shows_the_line());

    // Shown again, the window starts without an account and without lines.
    frm().close();
    frm().show();
    for (auto* box : { &frm().cmbKNo, &frm().cmbKName, &frm().cmbMNo, &frm().cmbMName }) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(frm().cmbMNo.items().count(), 0);
    EXPECT_FALSE(frm().adoqBList.active());
    EXPECT_EQ(frm().DBGrid1.cell_text(0, colDes), "");
    expect_no_errors();
}

TEST_F(BankStatementTest, BadInputIsRefusedAndNothingStored)
{
    struct Case {
        const char* what;
        const char* kol_after;   // typed over the general code once the lines are loaded
        const char* amount;
        const char* message;
    };
    const Case cases[] = {
        { "an amount with a letter", nullptr, "12a", tx::badAmount },
        { "an amount beyond a bigint", nullptr, "12345678901234567890", tx::badAmount },
        { "a general code that is no number", "11x2", "500", tx::badKol },
        { "an emptied general code", "", "500", tx::badKol },
    };
    frm().show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services.clear_record();
        choose("1112", "1");
        if (c.kol_after) {
            frm().cmbKNo.set_text(c.kol_after);
            frm().DBGrid1.set_focus();
        }
        line("05/01/10", "1", "الف", c.amount, "");
        ASSERT_FALSE(services.messages().empty());
        EXPECT_EQ(services.last_message().text, c.message);
        EXPECT_TRUE(lines().empty());
    }
    // A text longer than its column is refused on both engines alike.
    choose("1112", "1");
    services.clear_record();
    line("05/01/10", std::string(21, '9'), "الف", "500", "");
    EXPECT_EQ(services.take_errors().size(), 1u);
    EXPECT_TRUE(lines().empty());
}

}  // namespace

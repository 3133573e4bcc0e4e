/*
 * Drives the customer window by keys and compares the cust table, the log and the boxes
 * afterwards. The code in txtCode decides which record is meant: a known code fills the boxes, an
 * unknown one empties them for a new customer. Saving is reached by Enter through the boxes or by
 * F10, and F7 deletes. Rows needed beforehand are inserted by SQL before the window is shown, so
 * that its grid and name list include them.
 */
#include "base_data_fixture.h"
#include "accounts/Cust_Unit.h"

using accounts_test::BaseDataTest;
using accounts_test::Rows;

namespace {

// A log text is this head, the code and one of the tails joined, such as head + "7" + kLogAdded.
// The spaces at the joins belong to the text, which is compared whole.
const std::string kLogHead = "مشتري با کد ";
const std::string kLogAdded = " اضافه شد";
const std::string kLogDeleted = " حذف شد";
const std::string kUsedInInvoices = "اين شخص/شرکت در فاکتورها بکار رفته و حذف آن امکان پذير نمي باشد";

class CustTest : public BaseDataTest {
protected:
    TfrmCust& frm() { return prog->frmCust; }
    Rows customers()
    {
        // Null columns come back as "<null>", so a value left out can be told from an empty text
        // that was saved.
        return rows("select \"kh#\", \"khname\", \"tel\", \"fax\", \"addr\", \"des\", \"t#\", \"ecode\" from \"cust\""
                    " order by \"kh#\"");
    }
};

TEST_F(CustTest, AnUnknownCodeEmptiesTheBoxesAndEnterWalksToTheSave)
{
    exec("insert into \"cust\" (\"kh#\", \"khname\", \"tel\", \"t#\", \"ecode\") values (2, 'رضا', '021', 4, 'e1')");
    frm().show();
    type_into(frm().txtCode, "2");
    enter(frm());
    // Asserted first, because finding the boxes empty after the unknown code proves nothing unless
    // they were filled before.
    ASSERT_EQ(frm().txtTel.text(), "021");
    // The code stays selected after a load, so the next code typed replaces it.
    EXPECT_EQ(frm().txtCode.sel_text(), "2");

    type_into(frm().txtCode, "7");
    enter(frm());
    EXPECT_EQ(frm().txtTel.text(), "");
    EXPECT_EQ(frm().txtECode.text(), "");
    EXPECT_EQ(frm().cmbName.text(), "");
    ASSERT_TRUE(frm().txtECode.focused());

    frm().type_text("123");
    enter(frm());
    ASSERT_TRUE(frm().cmbName.focused());
    // An empty name keeps the focus.
    enter(frm());
    ASSERT_TRUE(frm().cmbName.focused());
    // The order of the pairs is the order in which Enter must move the focus. Enter in the last
    // box, txtTafsil, saves. The combo box is held as a forms::Edit pointer like the rest, so one
    // loop can type into them all.
    const std::vector<std::pair<forms::Edit*, std::string>> walk = {
        { &frm().cmbName, "شرکت الف" }, { &frm().txtTel, "88" }, { &frm().txtFax, "89" },
        { &frm().txtAddr, "تهران" }, { &frm().txtDes, "" }, { &frm().txtTafsil, "" },
    };
    for (const auto& [box, text] : walk) {
        ASSERT_TRUE(box->focused()) << box->name();
        frm().type_text(text);
        enter(frm());
    }

    // Boxes left empty are saved as values: des becomes an empty text and t# becomes 0. Row 2 was
    // inserted by SQL without fax, addr and des, and keeps its nulls.
    EXPECT_EQ(customers(), (Rows { { "2", "رضا", "021", "<null>", "<null>", "<null>", "4", "e1" },
                                   { "7", "شرکت الف", "88", "89", "تهران", "", "0", "123" } }));
    EXPECT_EQ(log_rows(), (Rows { { kLogHead + "7" + kLogAdded, "0" } }));
    // After the save the next code is proposed as the highest plus one: codes 2 and 7 give 8, not
    // the free 3.
    EXPECT_EQ(frm().txtCode.text(), "8");
    EXPECT_EQ(frm().adoqCust.record_count(), 2);
    expect_no_errors();
}

TEST_F(CustTest, ACustomerOnAnInvoiceHeaderCannotBeDeleted)
{
    exec("insert into \"cust\" (\"kh#\", \"khname\") values (3, 'a')");
    exec("insert into \"cust\" (\"kh#\", \"khname\") values (4, 'b')");
    exec("insert into \"hf\" (\"f#\", \"kh#\") values (1, 3)");
    // Here 4 is a goods code in kala#, not a customer. The equal number must not keep customer 4
    // from being deleted, while customer 3 stands in kh# of a header and is held.
    exec("insert into \"bf\" (\"f#\", \"kala#\") values (1, 4)");
    frm().show();

    type_into(frm().txtCode, "3");
    frm().press(forms::Key::F7);
    ASSERT_EQ(services.message_texts(), (std::vector<std::string> { kUsedInInvoices }));
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Error);
    type_into(frm().txtCode, "4");
    frm().press(forms::Key::F7);

    EXPECT_EQ(rows("select \"kh#\" from \"cust\""), (Rows { { "3" } }));
    EXPECT_EQ(log_rows(), (Rows { { kLogHead + "4" + kLogDeleted, "0" } }));
}

TEST_F(CustTest, BadInputIsRefusedAndWritesNothing)
{
    frm().show();
    type_into(frm().txtCode, "x9y");
    type_into(frm().txtTafsil, "ab");
    // The digit is kept and the letters around it are dropped, so x9y leaves 9; a text with no
    // digit leaves the box empty.
    EXPECT_EQ(frm().txtCode.text(), "9");
    EXPECT_EQ(frm().txtTafsil.text(), "");
    type_into(frm().txtFax, std::string(25, '1'));
    // The box takes 20 characters, so the last five of the 25 typed are lost.
    EXPECT_EQ(frm().txtFax.text(), std::string(20, '1'));
    // No name: nothing stored.
    frm().press(forms::Key::F10);
    EXPECT_TRUE(frm().cmbName.focused());
    EXPECT_TRUE(customers().empty());
    EXPECT_TRUE(log_rows().empty());
    expect_no_errors();
}

TEST_F(CustTest, ClickingAGridRowAndChoosingANameLoadTheRecord)
{
    exec("insert into \"cust\" (\"kh#\", \"khname\", \"addr\", \"t#\") values (1, 'ب', 'x', 0)");
    exec("insert into \"cust\" (\"kh#\", \"khname\", \"addr\", \"t#\") values (2, 'الف', 'y', 0)");
    frm().show();
    // Rows count from 0, so this clicks the second one. It holds code 1 although that was inserted
    // first, as the name الف sorts before ب.
    frm().DBGrid1.click_cell(1, 0);
    EXPECT_EQ(frm().txtCode.text(), "1");
    EXPECT_EQ(frm().txtAddr.text(), "x");
    frm().cmbName.choose(frm().cmbName.items().index_of("الف"));
    EXPECT_EQ(frm().txtCode.text(), "2");
    EXPECT_EQ(frm().txtAddr.text(), "y");
}

TEST_F(CustTest, EscapeOnTheGridClosesTheWindow)
{
    exec("insert into \"cust\" (\"kh#\", \"khname\", \"addr\", \"t#\") values (1, 'ب', 'x', 0)");
    frm().show();
    frm().DBGrid1.click_cell(0, 0);
    ASSERT_TRUE(frm().DBGrid1.focused());
    frm().press(forms::Key::Escape);
    EXPECT_FALSE(frm().visible());
    // Closing from the grid must leave the record itself alone.
    EXPECT_EQ(customers().size(), 1u);
    expect_no_errors();
}

}  // namespace

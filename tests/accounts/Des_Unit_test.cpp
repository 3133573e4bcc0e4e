/*
 * Drives the window that keeps ready descriptions for accounts, and the picker that hands one of
 * them back. An account is a pair of codes, the general k# and the subsidiary m#, and each can be
 * given by code or by title. Once both are known adoqDes opens, and Enter in the memo adds a
 * description while btnDel removes one. Titles and descriptions are compared without regard to
 * Persian or Arabic letter forms. The picker has no code boxes in its test: KNo and MNo are set,
 * init_adoqDes reads the list, and show_modal comes last.
 */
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
    // Sorted by id and not by text, since the expected lists follow the order in which the rows
    // were added.
    Rows descriptions() { return rows("select \"k#\", \"m#\", \"des\" from \"des\" order by \"id\""); }
    // Returns the first cell of the first row as text, which is why callers put counts through
    // std::stoi. A query that finds no row makes at() throw, so a missing account cannot pass as
    // an empty title.
    std::string title(const std::string& sql) { return rows(sql).at(0).at(0); }
    // The general account 1111 and its subsidiary account 1, chosen by their codes.
    void choose_account()
    {
        // Enter in the general box moves to the subsidiary box, and Enter there to the memo. The
        // focus is checked before going on because type_text types into whatever has the focus.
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
    // No account is chosen yet, so there is no list to show.
    EXPECT_FALSE(frm().adoqDes.active());
    choose_account();
    // The expected titles are read from the tables, so the test does not depend on what the base
    // data calls these accounts.
    EXPECT_EQ(frm().cmbKName.text(), title("select \"KName\" from \"Kol\" where \"K#\" = 1111"));
    EXPECT_EQ(frm().cmbMName.text(), title("select \"MName\" from \"Moein\" where \"K#\" = 1111 and \"M#\" = 1"));
    // The subsidiary list holds the accounts under 1111 and not the whole Moein table.
    EXPECT_EQ(frm().cmbMName.items().count(), std::stoi(title("select count(*) from \"Moein\" where \"K#\" = 1111")));

    // The spaces at both ends are dropped when the text is stored, as the expected row shows.
    frm().type_text("  بابت خريد  ");
    enter(frm());
    // Typed with no click in between: adding empties the memo and leaves the focus in it, so
    // several descriptions can be entered in a row.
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
    // Index 0 is the first subsidiary account of 1112, whose code is 1. With both codes known the
    // list opens without any further key.
    frm().cmbMName.choose(0);
    EXPECT_EQ(frm().txtMNo.text(), "1");
    EXPECT_TRUE(frm().adoqDes.active());
}

// One title comparison: what labels a failure, stored is written to the account tables, typed goes
// into the title box, and found tells whether the account's code must then appear.
struct TitleCase {
    const char* what;
    const char* stored;
    const char* typed;
    bool found;
};

// Titles as the books keep them, against what a Persian or an Arabic keyboard types.
const TitleCase kTitles[] = {
    { "Persian letters typed, Arabic stored", "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A", "\u0628\u0627\u0646\u06A9 \u0645\u0644\u06CC", true },
    { "Arabic letters typed, Persian stored", "\u0628\u0627\u0646\u06A9 \u0645\u0644\u06CC", "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A", true },
    { "alef maksura stored for the final yeh", "\u0645\u0648\u0633\u0649", "\u0645\u0648\u0633\u06CC", true },
    { "Persian digits typed, Latin stored", "\u0635\u0646\u062F\u0648\u0642 2", "\u0635\u0646\u062F\u0648\u0642 \u06F2", true },
    { "the same letters as stored", "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A", "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A", true },
    { "a diacritic still counts for nothing", "\u0628\u0627\u0646\u0643\u0650", "\u0628\u0627\u0646\u06A9", true },
    { "kaf is not gaf", "\u0628\u0627\u0646\u0643", "\u0628\u0627\u0646\u06AF", false },
    { "the whole title, not a part of it", "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A", "\u0628\u0627\u0646\u06A9", false },
};

TEST_F(DesTest, TitlesTypedOnEitherKeyboardFindTheirAccounts)
{
    for (const TitleCase& c : kTitles) {
        SCOPED_TRACE(c.what);
        // The stored title goes to a general account, 1112, and to a subsidiary one under 1111, so
        // both title boxes are tried with the same pair. The window is shown again in every round
        // after the titles have changed.
        exec(std::string("update \"Kol\" set \"KName\" = '") + c.stored + "' where \"K#\" = 1112");
        exec(std::string("update \"Moein\" set \"MName\" = '") + c.stored + "' where \"K#\" = 1111 and \"M#\" = 1");
        frm().show();
        type_into(frm().cmbKName, c.typed);
        enter(frm());
        // A title that matches nothing must leave the code box empty, not holding the code of the
        // round before.
        EXPECT_EQ(frm().txtKNo.text(), c.found ? "1112" : "");

        // Back to 1111 by code, because the subsidiary account with the changed title belongs to
        // it and not to 1112.
        type_into(frm().txtKNo, "1111");
        enter(frm());
        type_into(frm().cmbMName, c.typed);
        enter(frm());
        EXPECT_EQ(frm().txtMNo.text(), c.found ? "1" : "");
        // Without a match there is no subsidiary code, so the list stays closed; it opens just in
        // the rounds where found is true.
        EXPECT_EQ(frm().adoqDes.active(), c.found);
    }
    expect_no_errors();
}

TEST_F(DesTest, TheTitleAsTypedComesFirstAndADeleteTakesTheTextInEveryForm)
{
    exec("update \"Kol\" set \"KName\" = '\u0643\u0627\u0644\u0627' where \"K#\" = 1112");
    exec("update \"Kol\" set \"KName\" = '\u06A9\u0627\u0644\u0627' where \"K#\" = 1113");
    frm().show();
    type_into(frm().cmbKName, "\u06A9\u0627\u0644\u0627");
    enter(frm());
    EXPECT_EQ(frm().txtKNo.text(), "1113");
    type_into(frm().cmbKName, "\u0643\u0627\u0644\u0627");
    enter(frm());
    EXPECT_EQ(frm().txtKNo.text(), "1112");

    // The first two texts are the same words in the two letter forms and the third is a different
    // one. The row added below repeats the words under account 1112, to show that a delete stays
    // within the chosen account.
    for (const char* text : { "\u06A9\u0627\u0631\u0645\u0632\u062F \u0628\u0627\u0646\u06A9\u06CC",
                              "\u0643\u0627\u0631\u0645\u0632\u062F \u0628\u0627\u0646\u0643\u064A", "\u062F\u064A\u06AF\u0631" })
        exec(std::string("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1111, 1, '") + text + "')");
    exec("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1112, 1, '\u0643\u0627\u0631\u0645\u0632\u062F \u0628\u0627\u0646\u0643\u064A')");
    frm().show();
    choose_account();
    frm().type_text(" \u06A9\u0627\u0631\u0645\u0632\u062F \u0628\u0627\u0646\u06A9\u06CC ");
    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    // One delete removed both forms under 1111, though just one was typed and with spaces around
    // it.
    EXPECT_EQ(descriptions(), (Rows { { "1111", "1", "\u062F\u064A\u06AF\u0631" },
                                      { "1112", "1", "\u0643\u0627\u0631\u0645\u0632\u062F \u0628\u0627\u0646\u0643\u064A" } }));
    expect_no_errors();
}

TEST_F(DesTest, DeleteAsksThenRemovesEveryCopyOfTheTrimmedText)
{
    // Two identical copies, to show that one delete takes both, and another text that must stay.
    for (const char* text : { "تکراري", "تکراري", "ديگر" })
        exec(std::string("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1111, 1, '") + text + "')");
    exec("insert into \"des\" (\"k#\", \"m#\", \"des\") values (1112, 1, 'تکراري')");
    frm().show();
    choose_account();
    frm().type_text(" تکراري ");

    // The answer is queued before the click, since the question is asked and answered while the
    // click is still being handled.
    services.answer_next(ui::ModalResult::No);
    frm().btnDel.user_click();
    EXPECT_EQ(descriptions().size(), 4u);

    // Nothing is typed again: after No the codes and the text are still in their boxes, so the
    // second click means the same description.
    services.answer_next(ui::ModalResult::Yes);
    frm().btnDel.user_click();
    EXPECT_EQ(services.message_texts(), (std::vector<std::string> { kAskDelete, kAskDelete }));
    EXPECT_EQ(services.last_message().kind, ui::MessageKind::Confirmation);
    EXPECT_EQ(descriptions(), (Rows { { "1111", "1", "ديگر" }, { "1112", "1", "تکراري" } }));
    // The boxes are cleared; the list keeps showing what is left of that account.
    EXPECT_EQ(frm().txtKNo.text(), "");
    EXPECT_EQ(frm().memDes.text(), "");
    // The list still belongs to 1111 and 1 although the code boxes are now empty. Of its three
    // rows the two copies are gone and one is left.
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
    // The focus is set by hand, as the subsidiary box is passed over without a code. Enter must
    // then add nothing, though the memo has text.
    frm().memDes.set_focus();
    frm().type_text("x");
    enter(frm());
    // Yes is queued in case the question comes, so the row survives because a code is missing and
    // not because the delete was declined.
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
    // Just the text was typed in the grid; 1111 and 1 were filled in from the code boxes.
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
    // The account is set before init_adoqDes, which fills the list for it.
    picker.KNo = "1111";
    picker.MNo = "1";
    picker.init_adoqDes();
    // Runs while the picker is open. It returns None, so the Ok or Cancel checked afterwards has
    // to come from the picker's own handling of the keys.
    services.on_modal("frmDesSelect", [&](forms::Form& f) {
        // Down moves off the first row, so the ب expected below proves that the selected row is
        // taken and not just the first.
        f.press(forms::Key::Down);
        f.press(forms::Key::Enter);
        return ui::ModalResult::None;
    });
    EXPECT_EQ(picker.show_modal(), ui::ModalResult::Ok);
    EXPECT_EQ(picker.strDes, "ب");

    // An account without descriptions lists none; Escape returns no choice.
    picker.MNo = "2";
    // Read again after MNo changes, or the list would still be that of account 1.
    picker.init_adoqDes();
    EXPECT_EQ(picker.adoqDes.record_count(), 0);
    services.on_modal("frmDesSelect", [&](forms::Form& f) {
        // Enter on an empty list must not count as a choice; the picker stays open and Escape ends
        // it with Cancel.
        f.press(forms::Key::Enter);
        f.press(forms::Key::Escape);
        return ui::ModalResult::None;
    });
    EXPECT_EQ(picker.show_modal(), ui::ModalResult::Cancel);
    // The ب chosen before must be gone, so that a caller cannot take it for a new choice.
    EXPECT_EQ(picker.strDes, "");
    expect_no_errors();
}

}  // namespace

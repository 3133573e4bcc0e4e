#include "test_form.h"

namespace forms::testing {
namespace {

class Edits : public FormsTest {
protected:
    void SetUp() override
    {
        form.create();
        form.show();
    }
    TestForm form{services};
};

TEST_F(Edits, MaskEditTypingAndReading)
{
    const std::string date = "!99/99/00;1;_";
    const std::string fixed_year = "!\\1\\4\\0\\3/99/99;1;_";
    struct Case {
        std::string mask, typed, text, display;
    };
    const Case cases[] = {
        {date, "", "  /  /  ", "__/__/__"},
        {date, "010203", "01/02/03", "01/02/03"},
        {date, "0a1/2", "01/2 /  ", "01/2_/__"},   // a letter and a misplaced "/" are refused
        {date, "0102\b", "01/0 /  ", "01/0_/__"},   // Backspace clears the last position
        {date, "01/02", "01/02/  ", "01/02/__"},   // the "/" after a skipped fixed character is refused
        {date, "01020304", "01/02/03", "01/02/03"},   // a full box takes no more
        {fixed_year, "", "1403/  /  ", "1403/__/__"},
        {fixed_year, "0105", "1403/01/05", "1403/01/05"},
        {"99/99;0;_", "1234", "1234", "12/34"},   // without saved literals the text has none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask + " typed " + c.typed);
        form.mskDate.set_edit_mask(c.mask);
        form.mskDate.set_text("");
        form.mskDate.set_focus();
        form.mskDate.set_sel_start(0);
        form.type_text(c.typed);
        EXPECT_EQ(form.mskDate.text(), c.text);
        EXPECT_EQ(form.mskDate.display_text(), c.display);
        form.txtA.set_focus();
    }
}

TEST_F(Edits, MaskEditSetTextAndEnteringSelectsAll)
{
    form.mskDate.set_edit_mask("!\\1\\4\\0\\3/99/99;1;_");
    form.mskDate.set_text("1403/02/07");
    EXPECT_EQ(form.mskDate.text(), "1403/02/07");
    EXPECT_FALSE(form.mskDate.is_blank());

    form.mskDate.set_edit_mask("!99/99/00;1;_");
    form.mskDate.set_text("03/11/25");
    form.mskDate.set_focus();   // entering selects everything: the first key replaces it
    form.type_text("1");
    EXPECT_EQ(form.mskDate.text(), "1 /  /  ");
    EXPECT_FALSE(form.mskDate.is_complete());
    form.type_text("20304");
    EXPECT_TRUE(form.mskDate.is_complete());
}

// Every date mask the windows declare, typed every way a bookkeeper reaches the box.
TEST_F(Edits, DateBoxesTakeMonthAndDayOrTheWholeDateHoweverTheBoxWasReached)
{
    const std::string year05 = "!\\0\\5/99/00;1;_";   // the fiscal year fixes "05"
    const std::string year00 = "!\\0\\0/99/00;1;_";
    const std::string year89 = "!8\\9/99/00;1;_";
    const std::string year45 = "!45/99/00;1;_";
    const std::string plain = "!99/99/00;1;_";   // the year is typed too
    const std::string every_digit = "00/00/00;1;_";
    enum class Way {
        Selected,      // entered: the whole text selected
        Reset,         // emptied by the program, the caret at the start
        Backspaced,    // emptied with Backspace from the end
        AfterFixed,    // the caret after the fixed year
        MonthAndDay,   // month and day selected
        DaySelected,   // the day selected
    };
    struct Case {
        std::string mask;
        Way way;
        std::string typed, text;
    };
    const Case cases[] = {
        {year05, Way::Selected, "0925", "05/09/25"},
        {year05, Way::Selected, "1225", "05/12/25"},
        {year05, Way::Selected, "050925", "05/09/25"},   // with its year
        {year05, Way::Selected, "05092", "05/09/2 "},    // the fifth digit makes it a date with its year
        {year05, Way::Selected, "05092517", "05/09/25"},   // a full box takes no more
        {year05, Way::Selected, "0731", "05/07/31"},     // impossible, but as typed: the window refuses it
        {year05, Way::Selected, "040925", "05/  /  "},   // another year's date is no date of this box
        {year05, Way::Selected, "\u06F0\u06F9\u06F2\u06F5", "05/09/25"},   // Persian digits are the same digits
        {year05, Way::Selected, "\u0660\u0669\u0662\u0665", "05/09/25"},   // and so are the Arabic-Indic ones
        {year05, Way::Selected, "5a/7", "05/57/  "},   // a letter and the fixed character are refused in place
        {year05, Way::Reset, "0101", "05/01/01"},
        {year05, Way::Reset, "0925", "05/09/25"},
        {year05, Way::Reset, "050925", "05/09/25"},
        {year05, Way::Reset, "012", "05/01/2 "},
        {year05, Way::Backspaced, "0631", "05/06/31"},
        {year05, Way::Backspaced, "050925", "05/09/25"},
        {year05, Way::AfterFixed, "0925", "05/09/25"},
        {year05, Way::AfterFixed, "050925", "05/09/25"},
        {year05, Way::MonthAndDay, "0925", "05/09/25"},
        {year05, Way::DaySelected, "25", "05/11/25"},
        {year05, Way::DaySelected, "3", "05/11/3 "},
        {year00, Way::Selected, "0101", "00/01/01"},
        {year00, Way::Reset, "000101", "00/01/01"},
        {year00, Way::Reset, "0001", "00/00/01"},   // month 00 as typed, for the window to refuse
        {year89, Way::Reset, "0925", "89/09/25"},
        {year89, Way::Reset, "890925", "89/09/25"},
        {year89, Way::Selected, "8", "89/8 /  "},   // a digit equal to the fixed one is the month's
        {year45, Way::Selected, "451225", "45/12/25"},
        {plain, Way::Selected, "050925", "05/09/25"},
        {plain, Way::Reset, "0509", "05/09/  "},
        {plain, Way::Reset, "0509251", "05/09/25"},
        {plain, Way::Backspaced, "0601", "06/01/  "},
        {plain, Way::DaySelected, "25", "05/11/25"},
        {every_digit, Way::Selected, "050925", "05/09/25"},
        {every_digit, Way::Reset, "1231", "12/31/  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask + " way " + std::to_string(static_cast<int>(c.way)) + " typed " + c.typed);
        form.mskDate.set_edit_mask(c.mask);
        const bool fixed_year = form.mskDate.mask().positions().front().slot == EditMask::Slot::Literal;
        const std::string year = fixed_year ? form.mskDate.text().substr(0, 2) : "05";
        form.mskDate.set_text(year + "/11/22");
        form.mskDate.set_focus();   // entering selects the whole text
        switch (c.way) {
        case Way::Selected: break;
        case Way::Reset: form.mskDate.clear(); break;
        case Way::Backspaced:
            form.press(Key::End);
            for (int i = 0; i < 8; ++i) form.press(Key::Backspace);
            break;
        case Way::AfterFixed: form.mskDate.set_sel_start(3); break;
        case Way::MonthAndDay:
            form.mskDate.set_sel_start(3);
            form.mskDate.set_sel_length(5);
            break;
        case Way::DaySelected:
            form.mskDate.set_sel_start(6);
            form.mskDate.set_sel_length(2);
            break;
        }
        form.type_text(c.typed);
        EXPECT_EQ(form.mskDate.text(), c.text);
        form.txtA.set_focus();
    }
}

TEST_F(Edits, TheSameMaskAgainKeepsTheTextAnotherClearsIt)
{
    const std::string mask = "!\\0\\5/99/00;1;_";
    form.mskDate.set_edit_mask(mask);
    form.mskDate.set_text("05/01/02");
    form.mskDate.set_edit_mask(mask);   // as a window does each time it is activated
    EXPECT_EQ(form.mskDate.text(), "05/01/02");
    form.mskDate.set_edit_mask("!\\0\\6/99/00;1;_");
    EXPECT_EQ(form.mskDate.text(), "06/  /  ");
}

TEST_F(Edits, ControlCharactersAreNeverStored)
{
    form.txtA.set_focus();
    form.type_text("a\x7f" "b\x01\x1f" "c");
    EXPECT_EQ(form.txtA.text(), "abc");
    form.mskDate.set_edit_mask("ccc;1;_");   // any character, but no control one
    form.mskDate.set_focus();
    form.type_text("\x7f" "x");
    EXPECT_EQ(form.mskDate.text(), "x  ");
}

TEST_F(Edits, DigitBoxesTakeEveryLayoutsDigitsAndRefuseTheRest)
{
    // A code or number box: the window's filter, then the box.
    form.txtA.on_key_press = [](KeyPressEvent& e) { refuse_non_digit(e); };
    struct Case {
        std::string typed, text;
    };
    const Case cases[] = {
        {"0123456789", "0123456789"},
        {"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9", "0123456789"},
        {"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669", "0123456789"},
        {"1.5", "15"},   // the decimal point is refused: the box keeps only what it takes
        {"12a%' or 1=1", "1211"},
        {"\u0661\u06F2 3\u0665", "1235"},
        {"12\b3", "13"},   // Backspace still edits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        form.txtA.set_text("");
        form.txtA.set_focus();
        form.type_text(c.typed);
        EXPECT_EQ(form.txtA.text(), c.text);
        form.txtB.set_focus();
    }

    KeyPressEvent enter{"\r"};
    EXPECT_FALSE(refuse_non_digit(enter));   // Enter goes on to the box's own handler
    EXPECT_EQ(enter.ch, "\r");
    KeyPressEvent point{"."};
    EXPECT_TRUE(refuse_non_digit(point));
    EXPECT_TRUE(point.cleared());
}

TEST_F(Edits, UpDownStepsItsBoxWithinItsRange)
{
    UpDown updown{form, "UpDown1"};
    updown.set_associate(&form.txtA);
    updown.set_range(1380, 1406);
    using Arrow = UpDown::Arrow;
    struct Case {
        std::string before;
        std::vector<Arrow> presses;
        std::string after;
    };
    const Case cases[] = {
        {"1380", {Arrow::Up, Arrow::Up}, "1382"},
        {"1381", {Arrow::Down, Arrow::Down, Arrow::Down}, "1380"},   // held at the bounds
        {"1405", {Arrow::Up, Arrow::Up}, "1406"},
        {"1399", {Arrow::Up}, "1400"},   // no thousands separator
        {"", {Arrow::Up}, "1381"},        // a box without a number starts at the bottom
        {"x", {Arrow::Down}, "1380"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        form.txtA.set_text(c.before);
        for (Arrow a : c.presses) updown.user_press(a);
        EXPECT_EQ(form.txtA.text(), c.after);
    }

    // A disabled box or a hidden up-down does not move.
    form.txtA.set_text("1390");
    form.txtA.set_enabled(false);
    updown.user_press(Arrow::Up);
    EXPECT_EQ(form.txtA.text(), "1390");
    form.txtA.set_enabled(true);
    updown.set_visible(false);
    updown.user_press(Arrow::Up);
    EXPECT_EQ(form.txtA.text(), "1390");
}

TEST_F(Edits, MaxLengthPasswordAndReadOnly)
{
    int changes = 0;
    form.txtA.on_change = [&] { ++changes; };
    form.txtA.set_max_length(3);
    form.txtA.set_password_char("*");
    form.txtA.set_focus();
    form.type_text("سلام");   // counted in characters, not bytes
    EXPECT_EQ(form.txtA.text(), "سلا");
    EXPECT_EQ(form.txtA.display_text(), "***");
    EXPECT_EQ(changes, 3);

    form.txtA.set_read_only(true);
    form.type_text("x\b");
    form.press(Key::Delete);
    EXPECT_EQ(form.txtA.text(), "سلا");
    EXPECT_EQ(changes, 3);

    form.txtA.set_read_only(false);
    form.press(Key::Backspace);
    EXPECT_EQ(form.txtA.text(), "سل");
    form.txtA.set_text("abc", AllowCallback::No);
    form.txtA.set_text("abc");   // the same text is no change
    EXPECT_EQ(changes, 4);
}

// A paste reaches the box as its characters typed: cut to the limit, through the window's
// character check, one line, and no further than the box it began in.
TEST_F(Edits, PastedTextIsTakenAsTypedUpToTheBoxsLimit)
{
    struct Case {
        const char* name;
        int limit;
        std::string before;
        bool all_selected;   // else the caret at the end
        bool digits_only;
        std::string pasted, text;
    };
    const Case cases[] = {
        {"into an empty box", 5, "", false, false, "abcdefgh", "abcde"},
        {"after what the box holds", 5, "abc", false, false, "xyz", "abcxy"},
        {"over the selected text", 5, "abcde", true, false, "1234567", "12345"},
        {"counted in characters", 3, "", false, false, "سلام", "سلا"},
        {"the first line only", 0, "", false, false, "first\r\nsecond", "first"},
        {"without control characters", 0, "", false, false, "a\tb\x01" "c", "abc"},
        {"through the window's digit check", 3, "", false, true, "۱a2b3c4", "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.txtA.on_key_press = nullptr;
        if (c.digits_only) form.txtA.on_key_press = [](KeyPressEvent& e) { refuse_non_digit(e); };
        form.txtA.set_max_length(c.limit);
        form.txtA.set_text(c.before);
        form.txtA.set_focus();
        if (c.all_selected) form.txtA.select_all();
        else form.txtA.set_sel_start(static_cast<int>(c.before.size()));
        form.insert_text(c.pasted);
        EXPECT_EQ(form.txtA.text(), c.text);
        form.txtB.set_focus();
    }
    form.txtA.on_key_press = nullptr;
    form.txtA.set_max_length(0);

    // A date pasted whole into a masked box, as if typed.
    form.mskDate.set_edit_mask("!99/99/00;1;_");
    form.mskDate.set_focus();
    form.insert_text("050925");
    EXPECT_EQ(form.mskDate.text(), "05/09/25");

    // A box that sends the focus on once it is full keeps the rest of the paste from the next.
    form.txtA.set_text("");
    form.txtA.on_change = [&] {
        if (form.txtA.text().size() == 2) form.txtB.set_focus();
    };
    form.txtA.set_focus();
    form.insert_text("abcd");
    EXPECT_EQ(form.txtA.text(), "ab");
    EXPECT_EQ(form.txtB.text(), "");
}

// Text put in at once goes only into a control that takes typed text: a list-only box, a
// read-only box and a memo take none of it, and their window's key checks never hear of it.
TEST_F(Edits, TextPutInAtOnceReachesOnlyAControlThatTakesTypedText)
{
    ComboBox typed{form, "cmbTyped"};
    typed.set_max_length(4);
    ComboBox list_only{form, "cmbListOnly"};
    list_only.set_style(ComboStyle::DropDownList);
    list_only.items().assign({"Alef", "Be"});
    list_only.set_item_index(0);
    Edit read_only{form, "txtReadOnly"};
    read_only.set_read_only(true);
    Memo memo{form, "memNotes"};
    struct Case {
        Edit& box;
        bool takes;
        std::string text;   // after "Bank"
    };
    const Case cases[] = {
        {form.txtA, true, "Bank"},
        {typed, true, "Bank"},
        {list_only, false, "Alef"},
        {read_only, false, ""},
        {memo, false, ""},
    };
    int heard = 0;
    form.set_key_preview(true);
    form.on_key_press = [&](KeyPressEvent&) { ++heard; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.name());
        heard = 0;
        c.box.set_focus();
        ASSERT_TRUE(c.box.focused());
        EXPECT_EQ(c.box.takes_typed_text(), c.takes);
        form.insert_text("Bank");
        EXPECT_EQ(c.box.text(), c.text);
        EXPECT_EQ(heard, c.takes ? 4 : 0);
    }
    typed.set_text({});
    typed.set_focus();
    form.insert_text("Bank Melli");
    EXPECT_EQ(typed.text(), "Bank");   // its limit, as typed

    // A composed word is typed keys: a memo takes it, as its window's checks hear it.
    memo.set_focus();
    heard = 0;
    form.insert_composed_text("Bank");
    EXPECT_EQ(memo.text(), "Bank");
    EXPECT_EQ(heard, 4);
}

TEST_F(Edits, ComboBoxChoiceAndListOnlyTyping)
{
    ComboBox cmb{form, "cmb"};
    cmb.items().assign({"Alef", "Be", "Bashir"});
    std::vector<std::string> events;
    cmb.on_click = [&] { events.push_back("click " + cmb.text()); };
    cmb.on_select = [&] { events.push_back("select"); };
    cmb.on_change = [&] { events.push_back("change"); };

    cmb.set_item_index(1);   // from code: no handlers
    EXPECT_EQ(cmb.text(), "Be");
    cmb.choose(0);
    EXPECT_EQ(events, (std::vector<std::string>{"click Alef", "select"}));

    cmb.set_style(ComboStyle::DropDownList);
    cmb.set_focus();
    form.type_text("b");
    EXPECT_EQ(cmb.item_index(), 1);
    form.type_text("b");
    EXPECT_EQ(cmb.text(), "Bashir");
    form.press(Key::Up);
    EXPECT_EQ(cmb.text(), "Be");
    cmb.items().clear();
    EXPECT_EQ(cmb.item_index(), -1);
}

TEST_F(Edits, ComboBoxAutoCompleteFillsTheRestAndTheNextKeyReplacesIt)
{
    ComboBox cmb{form, "cmb"};
    cmb.items().assign({"صندوق", "صندلي", "Bank"});
    cmb.set_auto_complete(true);
    cmb.set_focus();

    form.type_text("صن");
    EXPECT_EQ(cmb.text(), "صندوق");
    EXPECT_EQ(cmb.sel_text(), "دوق");
    EXPECT_EQ(cmb.item_index(), 0);
    form.type_text("دل");   // typing over the selection narrows to the next item
    EXPECT_EQ(cmb.text(), "صندلي");
    form.type_text("\b");  // Backspace removes the completed rest, and completes nothing
    EXPECT_EQ(cmb.text(), "صندل");
    EXPECT_EQ(cmb.item_index(), -1);
    cmb.set_text({});
    form.type_text("b");     // Latin letters in either case, the item's own spelling kept
    EXPECT_EQ(cmb.text(), "Bank");
    cmb.set_text({});
    form.type_text("x");     // nothing starts so: the typed text stays
    EXPECT_EQ(cmb.text(), "x");

    ComboBox plain{form, "plain"};
    plain.items().assign({"صندوق"});
    plain.set_focus();
    form.type_text("صن");
    EXPECT_EQ(plain.text(), "صن");
}

// The list is searched as the Persian keyboard types: keheh and Persian yeh find the Arabic
// kaf and yeh of the items, and the box then shows the item as it is stored.
TEST_F(Edits, ComboBoxFindsItemsWhicheverFormsOfYehAndKafAreTyped)
{
    ComboBox cmb{form, "cmb"};
    cmb.items().assign({"\u0635\u0646\u062F\u0648\u0642", "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A"});
    cmb.set_auto_complete(true);
    cmb.set_focus();
    form.type_text("\u0628\u0627\u0646\u06A9");   // بانک
    EXPECT_EQ(cmb.text(), "\u0628\u0627\u0646\u0643 \u0645\u0644\u064A");
    EXPECT_EQ(cmb.sel_text(), " \u0645\u0644\u064A");
    EXPECT_EQ(cmb.item_index(), 1);

    ComboBox list{form, "list"};
    list.items().assign({"\u0635\u0646\u062F\u0648\u0642", "\u0643\u0627\u0644\u0627", "\u064A\u0627\u0631"});
    list.set_style(ComboStyle::DropDownList);
    list.set_focus();
    form.type_text("\u06A9");   // keheh: the item that starts with kaf
    EXPECT_EQ(list.item_index(), 1);
    form.type_text("\u06CC");   // Persian yeh: the one with the Arabic yeh
    EXPECT_EQ(list.item_index(), 2);
}

// A whole name typed, or set from a stored text, names its item whichever keyboard typed it;
// an item written exactly so comes before one that differs in letter forms.
TEST_F(Edits, ComboBoxTextNamesItsItemWhateverTheLetterForms)
{
    const std::vector<std::string> items { "\u0628\u0627\u0646\u0643", "\u0639\u0644\u06CC", "\u0686\u06A9 12",
                                           "\u0645\u0648\u0633\u0649", "\u0643\u0627\u0644\u0627", "\u06A9\u0627\u0644\u0627" };
    struct Case {
        const char* what;
        const char* typed;
        int item;
    };
    const Case cases[] = {
        { "keheh typed for the Arabic kaf", "\u0628\u0627\u0646\u06A9", 0 },
        { "Arabic yeh typed for the Persian yeh", "\u0639\u0644\u064A", 1 },
        { "Arabic kaf and Persian digits typed", "\u0686\u0643 \u06F1\u06F2", 2 },
        { "Persian yeh typed for alef maksura", "\u0645\u0648\u0633\u06CC", 3 },
        { "the item as written comes first", "\u06A9\u0627\u0644\u0627", 5 },
        { "and so in the other form", "\u0643\u0627\u0644\u0627", 4 },
        { "a part of a name names nothing", "\u0628\u0627\u0646", -1 },
        { "gaf is not kaf", "\u0628\u0627\u0646\u06AF", -1 },
    };
    ComboBox typed_box{form, "typed"};
    ComboBox list{form, "list"};
    typed_box.items().assign(items);
    list.items().assign(items);
    list.set_style(ComboStyle::DropDownList);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typed_box.set_text({});
        typed_box.set_focus();
        form.type_text(c.typed);
        EXPECT_EQ(typed_box.text(), c.typed);   // what was typed stays as typed
        EXPECT_EQ(typed_box.item_index(), c.item);
        EXPECT_EQ(typed_box.item_named(), c.item);
        // A list-only box given the text shows its item as written, or nothing.
        list.set_text(c.typed);
        EXPECT_EQ(list.item_index(), c.item);
        EXPECT_EQ(list.text(), c.item < 0 ? std::string() : items[static_cast<std::size_t>(c.item)]);
    }
}

}  // namespace
}  // namespace forms::testing

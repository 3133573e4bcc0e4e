/*
 * Follows a key from the form to whatever finally takes it: a popup or main menu shortcut, the
 * form's preview handler, the focused control, or a default or cancel button. The KeyRouting
 * fixture puts F5 on two menu items and lets handlers append to form.log, so the log shows the
 * route and its order. Other tests build their own small forms on the services from FormsTest.
 * Focus changes, select-all, shortcut texts and help contexts are checked as well. Where a table
 * of cases shares one form, the loop sets the state again for each row.
 */
#include "test_form.h"

namespace forms::testing {
namespace {

class KeyRouting : public FormsTest {
protected:
    // Both menus offer F5 on purpose, so that the tests can see which one wins. The focus is set
    // last, on txtA, because the popup attached to the focused control is the one that counts.
    void SetUp() override
    {
        form.set_menu(&form.menu);
        form.mnuF5.set_shortcut("F5");
        form.popF5.set_shortcut("F5");
        form.txtA.set_popup_menu(&form.popup);
        form.mnuF5.on_click = [this] { form.log.push_back("menu"); };
        form.popF5.on_click = [this] { form.log.push_back("popup"); };
        // This handler is attached in each test but logs nothing until key preview is turned on.
        form.on_key_down = [this](KeyEvent& e) {
            form.log.push_back("form");
            if (clear_in_form) e.clear();
        };
        form.txtA.on_key_down = [this](KeyEvent&) { form.log.push_back("control"); };
        form.create();
        form.show();
        form.txtA.set_focus();
    }

    TestForm form{services};
    // The handler reads this at each key, so a test can change it after SetUp.
    bool clear_in_form = false;
};

TEST_F(KeyRouting, ShortcutsAndKeyEventsInOrder)
{
    struct Case {
        const char* what;
        bool popup_visible, menu_enabled, key_preview, clear_in_form;
        std::vector<std::string> expected;
        bool consumed;
    };
    // The rows take away one taker after another. In the third, the popup item is invisible and
    // the menu item disabled, so F5 ends at txtA, whose handler just logs it: the key counts as
    // not consumed. In the last, the form clears the key, so the control is not asked and the key
    // counts as consumed.
    const Case cases[] = {
        {"control's popup beats the form's menu", true, true, false, false, {"popup"}, true},
        {"an invisible popup item leaves it to the menu", false, true, false, false, {"menu"}, true},
        {"a disabled menu item leaves it to the key events", false, false, false, false, {"control"}, false},
        {"key preview runs the form first", false, false, true, false, {"form", "control"}, false},
        {"a key cleared by the form stops there", false, false, true, true, {"form"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The form is shared by the rows, so the entries of the previous one must go first.
        form.log.clear();
        form.popF5.set_visible(c.popup_visible);
        form.mnuF5.set_enabled(c.menu_enabled);
        form.set_key_preview(c.key_preview);
        clear_in_form = c.clear_in_form;
        EXPECT_EQ(form.key_down(Key::F5), c.consumed);
        EXPECT_EQ(form.log, c.expected);
    }
}

TEST_F(KeyRouting, HiddenParentItemHidesTheShortcut)
{
    form.popF5.set_visible(false);
    // mnuF5 itself stays visible and enabled; hiding the item above it is enough to switch off its
    // shortcut.
    form.mnuFile.set_visible(false);
    form.key_down(Key::F5);
    EXPECT_EQ(form.log, std::vector<std::string>{"control"});
    // A programmatic click still runs an invisible item, as the platform does.
    form.mnuF5.click();
    EXPECT_EQ(form.log.back(), "menu");
}

TEST_F(KeyRouting, PopupOfTheContainerActsForItsControls)
{
    // Neither txtC nor its panel has a popup, so the search climbs to the form. The popup found
    // there still beats the main menu's F5.
    form.txtA.set_popup_menu(nullptr);
    form.set_popup_menu(&form.popup);
    form.txtC.set_focus();
    form.key_down(Key::F5);
    EXPECT_EQ(form.log, std::vector<std::string>{"popup"});
}

TEST_F(KeyRouting, KeyPressPreviewThenControlThenTyping)
{
    form.set_key_preview(true);
    form.on_key_press = [](KeyPressEvent& e) {
        if (e.ch == "x") e.clear();
        if (e.ch == "u") e.ch = "U";
    };
    form.txtA.on_key_press = [](KeyPressEvent& e) {
        if (e.ch == "y") e.clear();
    };
    // Traced by letter: "a" and "b" pass both handlers, "x" is cleared by the form, "y" passes the
    // form and is cleared by txtA, and "u" reaches the box already changed to "U". That leaves
    // "aUb".
    form.type_text("axyub");
    EXPECT_EQ(form.txtA.text(), "aUb");
}

TEST_F(KeyRouting, EnterClicksTheDefaultButtonAndEscapeTheCancelButton)
{
    int ok = 0, cancel = 0;
    form.btnOk.on_click = [&] { ++ok; };
    form.btnCancel.on_click = [&] { ++cancel; };
    std::vector<std::string> pressed;
    form.txtA.on_key_press = [&](KeyPressEvent& e) { pressed.push_back(e.ch); };

    form.press(Key::Enter);   // no default button: the edit gets its "\r"
    EXPECT_EQ(pressed, std::vector<std::string>{"\r"});
    // txtA keeps the focus from here on, yet the buttons take both keys before its key press
    // handler can see them.
    form.btnOk.set_default(true);
    form.btnCancel.set_cancel(true);
    form.press(Key::Enter);
    form.press(Key::Escape);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(pressed.size(), 1u) << "a key used by a button types nothing";
}

TEST_F(KeyRouting, EscapeReachesAHiddenCancelButtonWhenNoShowingOneTakesIt)
{
    std::vector<std::string> clicks;
    form.btnOk.on_click = [&] { clicks.push_back("ok"); };
    form.btnCancel.on_click = [&] { clicks.push_back("cancel"); };
    // Both buttons claim Escape, so what decides is whether a button shows and whether it is
    // enabled, then the order of declaration.
    form.btnOk.set_cancel(true);
    form.btnCancel.set_cancel(true);
    form.btnOk.set_visible(false);
    form.press(Key::Escape);   // the showing one first, though declared later
    // With both hidden, the one declared first gets its turn, which is btnOk.
    form.btnCancel.set_visible(false);
    form.press(Key::Escape);   // hidden, it still closes the window
    // btnOk is now out because it is disabled, so Escape falls to btnCancel although that is
    // hidden too.
    form.btnOk.set_enabled(false);
    form.press(Key::Escape);
    form.btnCancel.set_enabled(false);
    EXPECT_FALSE(form.key_down(Key::Escape)) << "a disabled cancel button takes nothing";
    EXPECT_EQ(clicks, (std::vector<std::string>{"cancel", "ok", "cancel"}));
}

// Buttons standing in a panel, and one the window keeps out of sight on the form itself.
class PanelButtons final : public Form {
public:
    explicit PanelButtons(ui::Services& services) : Form(services, "frmPanelButtons") {}
    Edit txt{*this, "txt"};
    Panel pnl{*this, "pnl"};
    // The buttons take pnl as their parent, so it has to be declared above them: members are built
    // in the order of declaration.
    Button btnOk{pnl, "btnOk"};
    Button btnCancel{pnl, "btnCancel"};
    Button btnOutOfSight{*this, "btnOutOfSight"};
};

TEST_F(FormsTest, ButtonsOfAHiddenOrDisabledPanelTakeNeitherEnterNorEscape)
{
    struct Case {
        const char* name;
        bool panel_visible, panel_enabled, buttons_enabled, out_of_sight_cancel;
        std::vector<std::string> clicks;   // of Enter, then Escape
    };
    // "\r" stands for an Enter that no button took and that reached the text box. In the third row
    // btnCancel is visible itself but sits in a hidden panel and gets nothing, while
    // btnOutOfSight, hidden itself on a showing form, takes the Escape.
    const Case cases[] = {
        {"panel shown", true, true, true, false, {"ok", "cancel"}},
        {"panel hidden", false, true, true, false, {"\r"}},
        {"panel hidden, a cancel button out of sight", false, true, true, true, {"\r", "out of sight"}},
        {"panel disabled", true, false, true, false, {"\r"}},
        {"buttons disabled", true, true, false, false, {"\r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each row, so no flag or handler is carried over.
        PanelButtons form(services);
        std::vector<std::string> clicks;
        form.btnOk.set_default(true);
        form.btnOk.on_click = [&] { clicks.push_back("ok"); };
        form.btnCancel.set_cancel(true);
        form.btnCancel.on_click = [&] { clicks.push_back("cancel"); };
        form.btnOutOfSight.set_visible(false);
        form.btnOutOfSight.set_cancel(c.out_of_sight_cancel);
        form.btnOutOfSight.on_click = [&] { clicks.push_back("out of sight"); };
        // Just the Enter character is noted, so that anything else typed into the box cannot
        // disturb the list.
        form.txt.on_key_press = [&](KeyPressEvent& e) {
            if (e.ch == "\r") clicks.push_back(e.ch);
        };
        form.create();
        form.show();
        form.txt.set_focus();
        // The focus is in txt, which stands outside the panel, so hiding or disabling the panel
        // does not take it away.
        form.pnl.set_visible(c.panel_visible);
        form.pnl.set_enabled(c.panel_enabled);
        form.btnOk.set_enabled(c.buttons_enabled);
        form.btnCancel.set_enabled(c.buttons_enabled);
        form.press(Key::Enter);
        form.press(Key::Escape);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Ctrl+A selects the whole text of every kind of text box, unless the window has a
// command of its own on it.
class TextBoxes final : public Form {
public:
    explicit TextBoxes(ui::Services& services) : Form(services, "frmTextBoxes") {}
    Edit txt{*this, "txt"};
    Memo mmo{*this, "mmo"};
    MaskEdit msk{*this, "msk"};
    ComboBox cmb{*this, "cmb"};
    MainMenu menu{*this, "MainMenu1"};
    // The item has no shortcut at first. The first half of the test relies on that, and the second
    // half gives it Ctrl+A.
    MenuItem mnuAll{menu, "mnuAll"};
};

TEST_F(FormsTest, CtrlASelectsTheWholeTextUnlessTheWindowHasACommandOnIt)
{
    TextBoxes form(services);
    form.set_menu(&form.menu);
    form.msk.set_edit_mask("!99/99/00;1;_");
    form.create();
    form.show();
    const Shift ctrl{.ctrl = true};
    struct Case {
        Edit* box;
        std::string text, typed_after, result;
    };
    // Typing after the selection shows that the old text is replaced as a whole. In the mask box
    // "05/09/25" becomes "12/  /  ": the slashes stay and the places not typed again are blank.
    const Case cases[] = {
        {&form.txt, "abc", "x", "x"},
        {&form.mmo, "line one\r\nline two", "x", "x"},
        {&form.msk, "05/09/25", "12", "12/  /  "},
        {&form.cmb, "بانک", "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->name());
        c.box->set_text(c.text);
        c.box->set_focus();
        // The caret starts inside the text, so a selection from 0 to the end can come from Ctrl+A
        // alone.
        c.box->set_sel_start(2);
        form.press(Key::A, ctrl);
        EXPECT_EQ(c.box->sel_start(), 0);
        EXPECT_EQ(c.box->sel_text(), c.box->text());
        form.type_text(c.typed_after);
        EXPECT_EQ(c.box->text(), c.result);
    }

    int commands = 0;
    // Once the menu owns the shortcut the command runs and the box is left alone: the caret stays
    // at 1 and nothing is selected.
    form.mnuAll.set_shortcut("Ctrl+A");
    form.mnuAll.on_click = [&] { ++commands; };
    form.txt.set_text("abc");
    form.txt.set_focus();
    form.txt.set_sel_start(1);
    form.press(Key::A, ctrl);
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(form.txt.sel_start(), 1);
    EXPECT_EQ(form.txt.sel_length(), 0);
}

// An exit handler that refuses to let the focus go (a date refused) keeps it, whoever
// asked for it to move; one that sends it elsewhere sends it there.
TEST_F(KeyRouting, AnExitHandlerThatKeepsTheFocusInItsBoxIsHonoured)
{
    std::vector<std::string> trail;
    form.txtB.on_enter = [&] { trail.push_back("enter txtB"); };
    form.txtC.on_enter = [&] { trail.push_back("enter txtC"); };
    bool refuse = true;
    // The handler runs while the focus is on its way out. Whatever it focuses replaces the target
    // the user asked for.
    form.txtA.on_exit = [&] {
        trail.push_back("exit txtA");
        if (refuse) form.txtA.set_focus();
        else form.txtC.set_focus();
    };
    // The click asks for txtB, but the exit handler calls for txtA again, so txtB must not see an
    // enter event.
    form.txtB.user_click();
    EXPECT_EQ(form.active_control(), &form.txtA);
    form.press(Key::Tab);
    EXPECT_EQ(form.active_control(), &form.txtA);
    refuse = false;
    form.txtB.user_click();
    EXPECT_EQ(form.active_control(), &form.txtC);
    // One exit for each of the three attempts: calling set_focus inside the handler does not set
    // off another exit. txtB is missing from the trail because it was passed over even when the
    // focus did move.
    EXPECT_EQ(trail, (std::vector<std::string>{"exit txtA", "exit txtA", "exit txtA", "enter txtC"}));
}

TEST_F(KeyRouting, EnterWalkingSkipsHiddenDisabledAndNonStops)
{
    std::vector<std::string> trail;
    for (Edit* e : {&form.txtA, &form.txtB, &form.txtC}) {
        e->on_enter = [&trail, e] { trail.push_back("enter " + e->name()); };
        e->on_exit = [&trail, e] { trail.push_back("exit " + e->name()); };
        // The key is cleared before the move, so the Enter is used up here. The pointer e is
        // captured by value because the loop variable changes with each round.
        e->on_key_press = [this, e](KeyPressEvent& k) {
            if (k.ch == "\r") {
                k.clear();
                form.select_next(*e);
            }
        };
    }
    // After these lines txtA and txtC are the two stops left, each of the others being skipped for
    // being hidden, disabled or no tab stop.
    form.txtB.set_visible(false);
    form.chk.set_enabled(false);
    form.mskDate.set_tab_stop(false);
    form.btnOk.set_visible(false);
    form.btnCancel.set_visible(false);

    form.press(Key::Enter);   // txtA -> (txtB hidden) -> txtC inside the panel
    EXPECT_EQ(form.active_control(), &form.txtC);
    form.press(Key::Enter);   // chk disabled, mskDate no stop: wraps to txtA
    EXPECT_EQ(form.active_control(), &form.txtA);
    EXPECT_EQ(trail, (std::vector<std::string>{"exit txtA", "enter txtC", "exit txtC", "enter txtA"}));

    // Going backwards from the first stop wraps to the last one, which is txtC in the panel.
    form.press(Key::Tab, {.shift = true});
    EXPECT_EQ(form.active_control(), &form.txtC);
    form.pnl.set_visible(false);
    EXPECT_EQ(form.active_control(), nullptr) << "hiding the focused control's panel takes the focus away";
    // txtB has been hidden since the start of the walk, and asking for it directly is an error,
    // not a silent skip.
    EXPECT_THROW(form.set_focus(form.txtB), std::logic_error);
}

TEST(Shortcut, ParsesThePlatformsWriting)
{
    struct Case {
        const char* text;
        Key key;
        Shift shift;
    };
    // A key can follow one modifier, several or none, and "Del" is accepted as the short name of
    // Delete.
    const Case cases[] = {
        {"F10", Key::F10, {}},
        {"Ctrl+Insert", Key::Insert, {.ctrl = true}},
        {"Ctrl+F2", Key::F2, {.ctrl = true}},
        {"Alt+X", Key::X, {.alt = true}},
        {"Shift+F3", Key::F3, {.shift = true}},
        {"Shift+Ctrl+Del", Key::Delete, {.shift = true, .ctrl = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Shortcut sc = Shortcut::parse(c.text);
        EXPECT_EQ(sc.key, c.key);
        EXPECT_EQ(sc.shift, c.shift);
        // The round trip compares the parsed values, so to_string() may spell a shortcut
        // differently from the text it came from.
        EXPECT_EQ(Shortcut::parse(sc.to_string()), sc);
    }
    // An unknown key name is refused with an exception, so a typing error cannot pass for "no
    // shortcut".
    EXPECT_THROW(Shortcut::parse("Ctrl+Foo"), std::invalid_argument);
    EXPECT_THROW(Shortcut::parse("F13"), std::invalid_argument);
}

}  // namespace
}  // namespace forms::testing

namespace forms::testing {
namespace {

// F1 opens the topic of the nearest help context: the focused control's, its container's,
// else the form's; nothing without a help file or a context, and a handler's F1 comes first.
TEST_F(FormsTest, F1OpensTheNearestHelpContextOfTheHelpFile)
{
    TestForm form{services};
    form.create();
    form.show();
    // Returns the help requests made since the last call. It clears the record as it goes, so that
    // one step's request is not counted again in the next.
    auto help_asked = [&] {
        std::vector<std::string> asked;
        for (const auto& r : services.desktop_requests())
            if (r.request == ui::DesktopRequest::Help) asked.push_back(r.argument);
        services.clear_record();
        return asked;
    };
    // The form has a context but no help file is set yet, so F1 is not consumed and nothing is
    // opened.
    form.set_help_context(410);
    form.txtA.set_focus();
    EXPECT_FALSE(form.key_down(Key::F1));
    EXPECT_TRUE(help_asked().empty());

    services.set_help_file("/drive/Zoda_vusk/Help/Source/Zoda_vusk.hlp");
    struct Case {
        const char* what;
        Control& focus;
        int control_context, panel_context;
        std::string topic;
    };
    // A context of 0 means none and sends the search outwards. For txtC with 0 in a panel with 154
    // the topic is 154; with 158 of its own, the panel is not asked. The form's 410 is what
    // remains when both are 0.
    const Case cases[] = {
        { "the form's", form.txtA, 0, 0, "410" },
        { "the control's own", form.txtA, 152, 0, "152" },
        { "the container's", form.txtC, 0, 154, "154" },
        { "the control's before its container's", form.txtC, 158, 154, "158" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row may have left a context on either box, as the second leaves 152 on
        // txtA. The panel's is set in each row anyway.
        form.txtA.set_help_context(0);
        form.txtC.set_help_context(0);
        c.focus.set_help_context(c.control_context);
        form.pnl.set_help_context(c.panel_context);
        c.focus.set_focus();
        EXPECT_TRUE(form.key_down(Key::F1));
        EXPECT_EQ(help_asked(), (std::vector<std::string> { "/drive/Zoda_vusk/Help/Source/Zoda_vusk.hlp#" + c.topic }));
    }

    // File and contexts are still in place, so the missing request is due to the form's handler,
    // which clears F1 before help is looked up. The key still counts as consumed.
    form.on_key_down = [](KeyEvent& e) { if (e.key == Key::F1) e.clear(); };
    form.set_key_preview(true);
    EXPECT_TRUE(form.key_down(Key::F1));
    EXPECT_TRUE(help_asked().empty());
}

}  // namespace
}  // namespace forms::testing

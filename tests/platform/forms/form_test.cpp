/*
 * Drives forms the way a user and a program would, against scripted services that stand in for
 * prompts, clock and desktop. Handlers note what ran into local variables, and the checks compare
 * those notes with the state of the form and the record kept by the services. A callback given to
 * on_modal plays the user while show_modal is running, so it has to be registered before that
 * call. Timers move when a test calls services.advance.
 */
#include "test_form.h"

#include <map>
#include <stdexcept>

namespace forms::testing {
namespace {

// A dialog in the usual shape: a box to fill and OK / Cancel buttons.
class TestDialog final : public Form {
public:
    // The Form base is built first, so the members can take *this as their parent. The body runs
    // last, when both buttons exist.
    explicit TestDialog(ui::Services& s) : Form(s, "frmDialog")
    {
        btnOk.set_modal_result(ui::ModalResult::Ok);
        btnCancel.set_modal_result(ui::ModalResult::Cancel);
        btnCancel.set_cancel(true);
    }
    Edit txtName{*this, "txtName"};
    Button btnOk{*this, "btnOk"};
    Button btnCancel{*this, "btnCancel"};
};

// The services live in the base fixture, so they are built before both forms and destroyed after
// them.
class Forms : public FormsTest {
protected:
    TestForm form{services};
    TestDialog dialog{services};
};

TEST_F(Forms, ModalFormClosedByItsButtonsModalResult)
{
    std::vector<std::string> steps;
    dialog.on_show = [&] { steps.push_back("show"); };
    dialog.on_activate = [&] { steps.push_back("activate"); };
    dialog.txtName.on_enter = [&] { steps.push_back("enter"); };
    // The text is read at the moment of closing, so "close Ali" shows that the typed name was
    // already in the box when the handler ran.
    dialog.on_close = [&](CloseAction&) { steps.push_back("close " + dialog.txtName.text()); };
    // The callback returns None because the click has already settled the result, and show_modal
    // then reports the Ok set on btnOk.
    services.on_modal("frmDialog", [&](Form& f) {
        EXPECT_TRUE(f.visible());
        EXPECT_TRUE(f.is_modal());
        f.type_text("Ali");
        dialog.btnOk.user_click();
        EXPECT_FALSE(f.visible()) << "the click closed the form";
        return ui::ModalResult::None;
    });
    EXPECT_EQ(dialog.show_modal(), ui::ModalResult::Ok);
    // Nothing here sets the focus: showing the dialog puts it in txtName, and that happens before
    // the form's own activate.
    EXPECT_EQ(steps, (std::vector<std::string>{"show", "enter", "activate", "close Ali"}));
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(dialog.is_modal());
    ASSERT_EQ(services.form_log().size(), 3u);   // modal, hide, end
    EXPECT_EQ(services.form_log().back().result, ui::ModalResult::Ok);

    // Escape reaches the cancel button; a handler may take the result back.
    int tries = 0;
    dialog.btnCancel.on_click = [&] {
        if (++tries == 1) dialog.set_modal_result(ui::ModalResult::None);
    };
    // The second showing needs a callback of its own. On the first Escape the handler puts the
    // result back to None and the dialog stays; on the second, tries is 2, the button's Cancel
    // stands and the dialog closes.
    services.on_modal("frmDialog", [&](Form& f) {
        f.press(Key::Escape);
        EXPECT_TRUE(f.visible());
        f.press(Key::Escape);
        EXPECT_FALSE(f.visible());
        return ui::ModalResult::None;
    });
    EXPECT_EQ(dialog.show_modal(), ui::ModalResult::Cancel);
    EXPECT_TRUE(services.script_done());
}

TEST_F(Forms, CloseQueryAndCloseActionCanRefuse)
{
    // Both handlers capture these variables by reference, so the modal callback can change the
    // answers between one close and the next.
    bool allow = false;
    CloseAction action = CloseAction::None;
    dialog.on_close_query = [&](bool& can_close) { can_close = allow; };
    dialog.on_close = [&](CloseAction& a) { a = action; };
    // Three closes, each getting one step further: with allow false the query stops it, with allow
    // true the action None stops it, and with Hide it goes through.
    services.on_modal("frmDialog", [&](Form& f) {
        f.close();
        EXPECT_TRUE(f.visible()) << "the query refused";
        allow = true;
        f.close();
        EXPECT_TRUE(f.visible()) << "the close action refused";
        action = CloseAction::Hide;
        f.close();
        EXPECT_FALSE(f.visible());
        return ui::ModalResult::None;
    });
    // No button was clicked and the callback returned None, yet a dialog closed by close() reports
    // Cancel.
    EXPECT_EQ(dialog.show_modal(), ui::ModalResult::Cancel);

    // The same sequence for a form that is not modal.
    allow = false;
    // The action is still Hide from the modal part, so here the query alone decides.
    dialog.show();
    dialog.close();
    EXPECT_TRUE(dialog.visible());
    allow = true;
    dialog.close();
    EXPECT_FALSE(dialog.visible());
}

TEST_F(Forms, UnscriptedPromptsFailLoudlyThroughTheGuard)
{
    // No callback is registered for frmDialog and no answer is queued, so both handlers run into a
    // prompt nobody scripted.
    form.btnOk.on_click = [&] { dialog.show_modal(); };
    form.btnCancel.on_click = [&] {
        services.message_box("Sure?", "", ui::MessageKind::Confirmation, ui::Buttons::YesNo);
    };
    form.show();
    // click() lets the exception out to the caller, which is why it is used here instead of
    // user_click(). The dialog must not be left showing after the failed show_modal.
    EXPECT_THROW(form.btnOk.click(), ui::UnexpectedPrompt);
    EXPECT_FALSE(dialog.visible());
    EXPECT_THROW(form.btnCancel.click(), ui::UnexpectedPrompt);
    // swallow_errors drops ordinary exceptions but has to let this one pass, or code that ignores
    // errors would hide a missing script.
    EXPECT_THROW(swallow_errors([&] { form.btnCancel.click(); }), ui::UnexpectedPrompt);

    // The queued answer is used up by the next question. The later message has just an Ok button
    // and needs no queued answer.
    services.answer_next(ui::ModalResult::No);
    form.btnCancel.click();
    EXPECT_EQ(services.message_box("Done", "cap", ui::MessageKind::Information, ui::Buttons::Ok), ui::ModalResult::Ok);
    // The prompts that threw are not in the record, so index 0 is the question answered No and the
    // last is "Done".
    ASSERT_EQ(services.messages().size(), 2u);
    EXPECT_EQ(services.messages()[0].answer, ui::ModalResult::No);
    EXPECT_EQ(services.last_message().text, "Done");
    EXPECT_TRUE(services.errors().empty());
}

TEST_F(Forms, GuardShowsTheErrorAndAbortsTheWholeEvent)
{
    std::vector<std::string> steps;
    form.btnCancel.on_click = [&] { throw std::runtime_error("boom"); };
    form.btnOk.on_click = [&] {
        steps.push_back("before");
        form.btnCancel.click();   // a nested click fails the outer event too
        steps.push_back("after");
    };
    form.show();
    // user_click() runs the handler under the guard. The exception leaves the inner click(), skips
    // "after", and is shown once, at the outer event.
    form.btnOk.user_click();
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    EXPECT_EQ(services.errors(), std::vector<std::string>{"boom"});
    EXPECT_TRUE(form.visible());

    // An error swallowed on purpose is not shown, so the count stays at the one from the click.
    swallow_errors([&] { throw std::runtime_error("ignored"); });
    EXPECT_EQ(services.errors().size(), 1u);
}

TEST_F(Forms, TimersRunOnTheManualClockOnceCreated)
{
    // The splash pattern: a one-shot timer starts a fast one that fades the window.
    Timer Timer2{form, "Timer2"};
    // Timer2 starts out enabled and switches itself off in its handler, which makes it fire once.
    // Timer1 has to start disabled, or the fade would begin at creation.
    Timer2.set_interval(2000);
    form.Timer1.set_interval(1);
    form.Timer1.set_enabled(false);
    form.set_alpha_blend(true);
    Timer2.on_timer = [&] {
        form.Timer1.set_enabled(true);
        Timer2.set_enabled(false);
    };
    form.Timer1.on_timer = [&] {
        form.set_alpha_blend_value(form.alpha_blend_value() - 1);
        if (form.alpha_blend_value() == 0) form.Timer1.set_enabled(false);
    };
    // 5000 is more than twice Timer2's interval, so it would have fired by now if it were running.
    services.advance(5000);
    EXPECT_EQ(form.alpha_blend_value(), 255) << "no timer runs before the form is created";

    form.create();
    // The interval counts from create(), not from the start of the clock: after 1999 nothing has
    // happened, and one more step makes 2000.
    services.advance(1999);
    EXPECT_FALSE(form.Timer1.running());
    services.advance(1);
    EXPECT_TRUE(form.Timer1.running());
    EXPECT_FALSE(Timer2.running());
    // Timer1 takes off 1 at each step, so 254 steps bring 255 down to 1. Of the next 10, the first
    // reaches 0 and the handler stops the timer, leaving the other nine without effect.
    services.advance(254);
    EXPECT_EQ(form.alpha_blend_value(), 1);
    services.advance(10);
    EXPECT_EQ(form.alpha_blend_value(), 0);
    EXPECT_EQ(services.running_timers(), 0);
}

TEST_F(Forms, TrayIconBalloonAndPopup)
{
    form.tray.set_visible(true);
    form.tray.set_popup_menu(&form.popup);
    form.tray.show_balloon("وقت بخير", "متن", 10, BalloonIcon::Info);
    ASSERT_TRUE(form.tray.balloon().has_value());
    EXPECT_EQ(*form.tray.balloon(), (Balloon{"وقت بخير", "متن", 10, BalloonIcon::Info}));

    // With auto popup off, a right click on the icon leaves the attached menu closed.
    form.popup.set_auto_popup(false);
    form.tray.mouse_down(MouseButton::Right);
    EXPECT_FALSE(form.popup.popped_up());
    form.popup.set_auto_popup(true);
    // The point of the mouse press comes back as the point where the menu opened.
    form.tray.mouse_down(MouseButton::Right, 5, 6);
    EXPECT_TRUE(form.popup.popped_up());
    EXPECT_EQ(form.popup.popup_point(), (Point{5, 6}));
    // A click dismisses the current balloon, while balloons() still lists it as shown.
    form.tray.balloon_click();
    EXPECT_FALSE(form.tray.balloon().has_value());
    EXPECT_EQ(form.tray.balloons().size(), 1u);
}

TEST_F(Forms, ObserversCanFollowEveryChange)
{
    // A renderer's mirror of a few properties, kept only from notifications.
    std::map<std::string, std::string> text;
    std::map<std::string, bool> visible;
    std::string focused;
    std::string caption;
    // One subscription covers the form and its components, so the casts pick out the kind that has
    // the property. The focused() test keeps a control that has just lost the focus from being
    // noted as the focused one.
    form.subscribe_all([&](const Component& c, Property p) {
        if (auto e = dynamic_cast<const Edit*>(&c); e && p == Property::Text) text[c.name()] = e->text();
        if (auto ctl = dynamic_cast<const Control*>(&c); ctl && p == Property::Visible) visible[c.name()] = ctl->visible();
        if (auto ctl = dynamic_cast<const Control*>(&c); ctl && p == Property::Focus && ctl->focused()) focused = c.name();
        if (&c == &form && p == Property::Caption) caption = form.caption();
    });
    // This subscription hears txtB alone. The check asks for more than zero, as the exact number
    // of notices is not part of the rule.
    int own = 0;
    form.txtB.subscribe([&](const Component&, Property) { ++own; });

    form.set_caption("ورود");
    form.show();
    form.type_text("ab");
    form.txtB.set_focus();
    form.type_text("z");
    form.mskDate.set_edit_mask("!99/99/00;1;_");
    form.mskDate.set_focus();
    form.type_text("1");
    form.chk.set_visible(false);
    // The focus is in mskDate here, so this covers a change made by the program to a box the user
    // is not in.
    form.txtA.set_text("new");

    EXPECT_EQ(caption, "ورود");
    // A box that sent no notice gets an empty entry from the map, which then differs from its real
    // text. The casts give the list a single element type.
    for (Edit* e : {static_cast<Edit*>(&form.txtA), &form.txtB, static_cast<Edit*>(&form.mskDate)})
        EXPECT_EQ(text[e->name()], e->text()) << e->name();
    EXPECT_EQ(visible["chk"], false);
    EXPECT_EQ(focused, "mskDate");
    EXPECT_GT(own, 0);
}

}  // namespace
}  // namespace forms::testing

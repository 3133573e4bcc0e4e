// Buttons, check boxes and radio buttons: controls whose click is their behaviour.
#include "platform/forms/button.h"
#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/forms/radio_button.h"

namespace forms {

Button::Button(Container& parent, std::string name) : Control(parent, std::move(name)) { set_color(clBtnFace); }

void Button::set_caption(std::string caption)
{
    // Setting the same caption again ends here, so no change is announced.
    if (m_caption == caption) return;
    m_caption = std::move(caption);
    changed(Property::Caption);
}

void Button::set_modal_result(ui::ModalResult result)
{
    m_modal_result = result;
    changed(Property::ModalResult);
}

void Button::set_default(bool on)
{
    m_default = on;
    changed(Property::Default);
}

void Button::set_cancel(bool on)
{
    m_cancel = on;
    changed(Property::Cancel);
}

void Button::set_glyph(std::string name)
{
    m_glyph = std::move(name);
    changed(Property::Picture);
}

// Claims no key, Enter and Escape included; Space is handled as a typed character in
// key_press_event.
bool Button::wants_key(Key, Shift) const { return false; }

// A button whose result is None writes that too, so a click replaces whatever result the form held
// before.
void Button::click_event()
{
    // The form's modal result is set first: a handler may still take it back, and a modal
    // form closes only when the click has been handled.
    owner().set_modal_result(m_modal_result);
    if (on_click) on_click();
}

void Button::key_press_event(KeyPressEvent& e)
{
    if (e.ch == " ") click_event();
}

CheckBox::CheckBox(Container& parent, std::string name) : Control(parent, std::move(name)) { set_color(clBtnFace); }

void CheckBox::set_caption(std::string caption)
{
    if (m_caption == caption) return;
    m_caption = std::move(caption);
    changed(Property::Caption);
}

void CheckBox::set_checked(bool checked, AllowCallback allow)
{
    // Setting the present state runs no handler, so an on_click that sets the box to the value it
    // already has does not call itself again.
    if (m_checked == checked) return;
    m_checked = checked;
    changed(Property::Checked);
    // The new state is stored and announced before this, so the handler reads the new value.
    if (allow == AllowCallback::Yes) fire(on_click);
}

bool CheckBox::wants_key(Key, Shift) const { return false; }

// Toggles the field directly instead of going through set_checked, and runs on_click once itself.
void CheckBox::click_event()
{
    m_checked = !m_checked;
    changed(Property::Checked);
    if (on_click) on_click();
}

void CheckBox::key_press_event(KeyPressEvent& e)
{
    if (e.ch == " ") click_event();
}

RadioButton::RadioButton(Container& parent, std::string name) : Control(parent, std::move(name))
{
    set_color(clBtnFace);
}

void RadioButton::set_caption(std::string caption)
{
    if (m_caption == caption) return;
    m_caption = std::move(caption);
    changed(Property::Caption);
}

// Checking a button clears the other radio buttons among its parent's direct children, so each
// container forms one group. The cleared ones announce their change but run no on_click.
// Unchecking touches no sibling and runs no handler, which can leave the group with none checked.
void RadioButton::set_checked(bool checked, AllowCallback allow)
{
    if (m_checked == checked) return;
    m_checked = checked;
    if (checked)
        for (Control* sibling : parent().children())
            if (auto radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this && radio->m_checked) {
                radio->m_checked = false;
                radio->changed(Property::Checked);
            }
    changed(Property::Checked);
    if (checked && allow == AllowCallback::Yes) fire(on_click);
}

bool RadioButton::wants_key(Key, Shift) const { return false; }

// A click on a button that is already checked ends at the early return in set_checked, with no
// announcement and no on_click.
void RadioButton::click_event() { set_checked(true); }

}  // namespace forms

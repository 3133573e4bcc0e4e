#pragma once

#include "platform/forms/control.h"
#include "platform/ui/services.h"

namespace forms {

// A push button. A click sets the form's modal result to the button's (which closes a
// modal form once the click's handlers have run); Enter anywhere on the form clicks the
// default button, Escape the cancel button.
class Button final : public Control {
public:
    Button(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Button; }

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    ui::ModalResult modal_result() const { return m_modal_result; }
    void set_modal_result(ui::ModalResult result);
    bool default_() const { return m_default; }
    void set_default(bool on);
    bool cancel() const { return m_cancel; }
    void set_cancel(bool on);
    // A picture name for buttons that carry one.
    const std::string& glyph() const { return m_glyph; }
    void set_glyph(std::string name);

protected:
    bool wants_key(Key key, Shift shift) const override;
    void click_event() override;
    void key_press_event(KeyPressEvent& e) override;   // Space clicks

private:
    std::string m_caption;
    std::string m_glyph;
    ui::ModalResult m_modal_result = ui::ModalResult::None;
    bool m_default = false;
    bool m_cancel = false;
};

}  // namespace forms

#pragma once

#include "platform/forms/control.h"

namespace forms {

class CheckBox final : public Control {
public:
    CheckBox(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::CheckBox; }

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    bool checked() const { return m_checked; }
    // Like the platform, a change runs on_click (unless told not to).
    void set_checked(bool checked, AllowCallback allow = AllowCallback::Yes);

protected:
    bool wants_key(Key key, Shift shift) const override;
    void click_event() override;     // toggles
    void key_press_event(KeyPressEvent& e) override;   // Space toggles

private:
    std::string m_caption;
    bool m_checked = false;
};

}  // namespace forms

#pragma once

#include "platform/forms/control.h"

namespace forms {

// Radio buttons with the same parent form one group: checking one unchecks the others.
class RadioButton final : public Control {
public:
    RadioButton(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::RadioButton; }

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    bool checked() const { return m_checked; }
    // Checking runs on_click (unless told not to); unchecking runs nothing.
    void set_checked(bool checked, AllowCallback allow = AllowCallback::Yes);

protected:
    bool wants_key(Key key, Shift shift) const override;
    void click_event() override;     // checks

private:
    std::string m_caption;
    bool m_checked = false;
};

}  // namespace forms

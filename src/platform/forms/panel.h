/*
 * A control that is also a container: controls placed in it reach the form through
 * container_form(), while the panel itself never takes the focus.
 */
#pragma once

#include "platform/forms/control.h"

namespace forms {

enum class BevelKind { None, Lowered, Raised };

// A plain container with an optional caption.
class Panel final : public Control, public Container {
public:
    Panel(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Panel; }
    Form& container_form() override { return owner(); }
    // Lets code that holds just the Container side get back to the control.
    Control* as_control() override { return this; }

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    BevelKind bevel_outer() const { return m_bevel_outer; }
    void set_bevel_outer(BevelKind b);

protected:
    bool accepts_focus() const override { return false; }

private:
    std::string m_caption;
    BevelKind m_bevel_outer = BevelKind::Raised;
};

}  // namespace forms

/*
 * A control that also holds other controls: as_control returns the box itself and container_form
 * its owning form, so code that has only the Container reaches both, while the frame itself
 * refuses the focus.
 */
#pragma once

#include "platform/forms/control.h"

namespace forms {

// A captioned frame around other controls.
class GroupBox final : public Control, public Container {
public:
    GroupBox(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::GroupBox; }
    Form& container_form() override { return owner(); }
    Control* as_control() override { return this; }

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);

protected:
    bool accepts_focus() const override { return false; }

private:
    std::string m_caption;
};

}  // namespace forms

#pragma once

#include "platform/forms/control.h"

namespace forms {

// A drawn frame or line: layout only.
class Bevel final : public Control {
public:
    Bevel(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Bevel; }

protected:
    bool accepts_focus() const override { return false; }
};

}  // namespace forms

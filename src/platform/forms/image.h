#pragma once

#include "platform/forms/control.h"

namespace forms {

// A picture, by the name of its file in the program's pictures.
class Image final : public Control {
public:
    Image(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Image; }

    const std::string& picture() const { return m_picture; }
    void set_picture(std::string name);
    bool stretch() const { return m_stretch; }
    void set_stretch(bool on);

protected:
    bool accepts_focus() const override { return false; }

private:
    std::string m_picture;
    bool m_stretch = false;
};

}  // namespace forms

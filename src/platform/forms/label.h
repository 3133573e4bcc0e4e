/*
 * Holds a caption with its alignment and a transparency flag, starting left-aligned and not
 * transparent; the getters return the stored values directly, and the label refuses the focus, so
 * it serves for display rather than input.
 */
#pragma once

#include "platform/forms/control.h"

namespace forms {

class Label final : public Control {
public:
    Label(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Label; }

    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    Alignment alignment() const { return m_alignment; }
    void set_alignment(Alignment a);
    bool transparent() const { return m_transparent; }
    void set_transparent(bool on);

protected:
    bool accepts_focus() const override { return false; }

private:
    std::string m_caption;
    Alignment m_alignment = Alignment::Left;
    bool m_transparent = false;
};

}  // namespace forms

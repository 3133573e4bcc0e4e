#pragma once

#include "platform/forms/control.h"

#include <algorithm>

namespace forms {

// How far a long piece of work has come, between min and max.
class ProgressBar final : public Control {
public:
    ProgressBar(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    ComponentKind kind() const override { return ComponentKind::ProgressBar; }

    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    // Held within min and max, as the platform does.
    void set_position(int position)
    {
        position = std::clamp(position, m_min, m_max);
        if (position == m_position) return;
        m_position = position;
        changed(Property::Progress);
    }
    void step_by(int delta) { set_position(m_position + delta); }

protected:
    bool accepts_focus() const override { return false; }

private:
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};

}  // namespace forms

#pragma once

#include "platform/forms/control.h"

namespace forms {

class Edit;

// The two arrow buttons beside a number box: each press steps the box's number by the
// increment within min and max and writes it back, without a thousands separator. The
// box's text is the position, so a number written into the box from elsewhere is where
// the next step starts; a text that is no number starts at min.
class UpDown final : public Control {
public:
    enum class Arrow { Up, Down };

    UpDown(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::UpDown; }

    Edit* associate() const { return m_associate; }
    void set_associate(Edit* box) { m_associate = box; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    void set_range(int min, int max);
    int increment() const { return m_increment; }
    void set_increment(int step) { m_increment = step; }
    // The number the box holds now, min when it holds none.
    int position() const;

    // One step, as the arrow keys in the box give it; nothing while the box is disabled.
    void step(Arrow arrow);
    // A user's press on one of the arrows: ignored unless the control can be reached.
    void user_press(Arrow arrow);

    std::function<void(Arrow)> on_arrow;

protected:
    bool accepts_focus() const override { return false; }

private:
    Edit* m_associate = nullptr;
    int m_min = 0;
    int m_max = 100;
    int m_increment = 1;
};

}  // namespace forms

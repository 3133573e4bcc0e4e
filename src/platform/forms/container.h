#pragma once

#include "platform/forms/arrangement.h"

#include <optional>
#include <vector>

namespace forms {

class Control;
class Form;

// A form, panel, group box, page control or tab sheet: holds child controls in tab order.
class Container {
public:
    virtual ~Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::vector<Control*>& children() const { return m_children; }
    virtual Form& container_form() = 0;
    // The control this container is, or nullptr for the form.
    virtual Control* as_control() = 0;

    // How the children stand on screen; without one they stand at their bounds.
    const Arrangement* arrangement() const { return m_arrangement ? &*m_arrangement : nullptr; }
    void set_arrangement(Arrangement arrangement) { m_arrangement = std::move(arrangement); }

protected:
    Container() = default;

private:
    friend class Control;
    std::vector<Control*> m_children;   // tab order; declaration order unless changed
    std::optional<Arrangement> m_arrangement;
};

}  // namespace forms

#pragma once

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

protected:
    Container() = default;

private:
    friend class Control;
    std::vector<Control*> m_children;   // tab order; declaration order unless changed
};

}  // namespace forms

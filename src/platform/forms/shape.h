#pragma once

#include "platform/forms/control.h"

namespace forms {

enum class ShapeKind { Rectangle, RoundRect, Ellipse, Square, Circle };

// A filled figure (colour() is its brush): layout only.
class Shape final : public Control {
public:
    Shape(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::Shape; }

    ShapeKind shape() const { return m_shape; }
    void set_shape(ShapeKind s);

protected:
    bool accepts_focus() const override { return false; }

private:
    ShapeKind m_shape = ShapeKind::Rectangle;
};

}  // namespace forms

#pragma once

#include <utility>
#include <vector>

namespace forms {

class Control;

// Where the children of a window, panel, group box or tab sheet stand on screen, said by
// the window itself: the front end builds it with real layouts, right to left (the first
// item of a row stands on the right). A container without one places its children at
// their bounds. A control's own width, where it has one, is the least it is given; hidden
// controls take no room.
class Arrangement {
public:
    enum class Kind { Control, Column, Row, Fields, Buttons, Stretch };

    // A control at its natural size: controls stand in a list as themselves.
    Arrangement(Control& control);   // NOLINT(google-explicit-constructor)
    // A control that takes the room left over (a grid, a list, a memo).
    static Arrangement fill(Control& control);
    static Arrangement column(std::vector<Arrangement> items);
    static Arrangement row(std::vector<Arrangement> items);
    // Each caption beside its field, per_row pairs to a row, their columns aligned.
    struct Field;
    static Arrangement fields(std::vector<Field> pairs, int per_row = 1);
    // The window's command buttons in a row along its far edge.
    static Arrangement buttons(std::vector<Arrangement> items);
    // Empty room that pushes the neighbours apart.
    static Arrangement stretch();

    Kind kind() const { return m_kind; }
    Control* control() const { return m_control; }
    bool fills() const { return m_fill; }
    const std::vector<Arrangement>& items() const { return m_items; }
    // For fields: the caption of each item (nullptr where the item has none).
    const std::vector<Control*>& captions() const { return m_captions; }
    int per_row() const { return m_per_row; }

    // Every control named anywhere in it, captions included.
    std::vector<Control*> controls() const;

private:
    explicit Arrangement(Kind kind) : m_kind(kind) {}
    void collect(std::vector<Control*>& out) const;

    Kind m_kind;
    Control* m_control = nullptr;
    bool m_fill = false;
    std::vector<Arrangement> m_items;
    std::vector<Control*> m_captions;
    int m_per_row = 1;
};

struct Arrangement::Field {
    Control& caption;
    Arrangement field;
};

}  // namespace forms

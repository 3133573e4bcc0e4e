/*
 * Translates Qt keyboard input into the form model's keys, modifier flags and typed characters.
 * The first two functions are plain conversions, and their results are what typed_character
 * expects beside the original event. It takes printable text from the event itself and uses the
 * model key just for control characters.
 */
#include "gui/key_map.h"

#include <QKeyEvent>

namespace gui {

forms::Key to_model_key(int qt_key)
{
    using forms::Key;
    // Letters, digits and function keys are mapped by offset, which needs both enums to number
    // each run consecutively. Qt::Key_C lies 2 after Qt::Key_A, so it becomes Key::A + 2.
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (qt_key - Qt::Key_A));
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (qt_key - Qt::Key_0));
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (qt_key - Qt::Key_F1));
    switch (qt_key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the direction survives in the shift flag, not in the key.
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Plus: return Key::Add;
    case Qt::Key_Minus: return Key::Subtract;
    case Qt::Key_Asterisk: return Key::Multiply;
    case Qt::Key_Slash: return Key::Divide;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    case Qt::Key_Alt: return Key::Alt;
    // Keys without a model name still give a value, so callers need no failure case.
    default: return Key::Other;
    }
}

forms::Shift to_model_shift(Qt::KeyboardModifiers modifiers)
{
    forms::Shift s;
    s.shift = modifiers.testFlag(Qt::ShiftModifier);
    s.ctrl = modifiers.testFlag(Qt::ControlModifier);
    s.alt = modifiers.testFlag(Qt::AltModifier);
    return s;
}

std::optional<std::string> typed_character(const QKeyEvent& event, forms::Key key, forms::Shift shift)
{
    const QString text = event.text();
    // The first character alone decides, but the whole text is returned. Enter, Backspace and
    // Escape carry control characters or no text, so they fail this test and reach the key check
    // below.
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    // Ctrl+letter types nothing in the model; only the menus see it.
    if (printable && !shift.ctrl) return text.toStdString();
    if (key == forms::Key::Enter || key == forms::Key::Backspace || key == forms::Key::Escape)
        return forms::char_for_key(key, shift);
    return std::nullopt;
}

}  // namespace gui

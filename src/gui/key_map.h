#pragma once

#include "platform/forms/keys.h"

#include <Qt>

#include <optional>
#include <string>

class QKeyEvent;

namespace gui {

// A key of the keyboard as the form model names it.
forms::Key to_model_key(int qt_key);
forms::Shift to_model_shift(Qt::KeyboardModifiers modifiers);

// The character a key event types for the model's key_press: printable text as typed,
// Enter, Backspace and Escape as the model's control characters; nothing otherwise.
std::optional<std::string> typed_character(const QKeyEvent& event, forms::Key key, forms::Shift shift);

}  // namespace gui

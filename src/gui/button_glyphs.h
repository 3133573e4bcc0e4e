#pragma once

#include <QIcon>

#include <string>

class QColor;

namespace gui {

// The picture of a button that carries one instead of a caption, drawn by the program
// itself so that it shows whatever fonts the desktop has. Arrows point the way the window
// reads when mirrored is set. A name without a picture gives a null icon.
QIcon glyph_icon(const std::string& name, const QColor& ink, bool mirrored);

}  // namespace gui

#pragma once

#include "platform/forms/color.h"
#include "platform/forms/font.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPalette;

namespace gui {

// A model colour: a plain 0x00BBGGRR value, or a system colour taken from the palette.
QColor to_qcolor(forms::Color color, const QPalette& palette);

// The model's font over the application font: a family the machine lacks (the forms
// name Tahoma) gives way to the Persian application font, at a size that reads well.
QFont to_qfont(const forms::Font& font, const QFont& base);

inline QString qstr(const std::string& s) { return QString::fromStdString(s); }

}  // namespace gui

/*
 * Converts the form model's colours and fonts into Qt's, filling in from the given palette and
 * base font where the model names something the desktop decides.
 */
#include "gui/palette.h"

#include <QFontDatabase>
#include <QPalette>

#include <algorithm>

namespace gui {

QColor to_qcolor(forms::Color color, const QPalette& palette)
{
    using namespace forms;
    // The low byte is red, so 0x00FF8000 gives red 0, green 128 and blue 255.
    if (!is_system_color(color))
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    switch (color) {
    case clBtnFace: return palette.color(QPalette::Button);
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clHighlight: return palette.color(QPalette::Highlight);
    case clHighlightText: return palette.color(QPalette::HighlightedText);
    case clInfoBk: return palette.color(QPalette::ToolTipBase);
    case clGrayText: return palette.color(QPalette::PlaceholderText);
    // System colours not listed above take the window background.
    default: return palette.color(QPalette::Window);
    }
}

QFont to_qfont(const forms::Font& font, const QFont& base)
{
    // Starting from the base keeps its family when the name is empty, not installed or Tahoma,
    // even where Tahoma exists. With a base of 11 points, a model size of 8 gives max(10, 11) = 11
    // and a size of 12 gives 14.
    QFont f = base;
    const QString family = qstr(font.name);
    if (!family.isEmpty() && QFontDatabase::hasFamily(family) && family != QStringLiteral("Tahoma"))
        f.setFamily(family);
    // Persian script needs a little more height than the Latin sizes the forms were laid out for.
    f.setPointSize(std::max(font.size + 2, base.pointSize()));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace gui

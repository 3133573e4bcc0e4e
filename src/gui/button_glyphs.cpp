/*
 * Keeps a table from a glyph's name to a small painting function and renders the one asked for as
 * an icon in two resolutions. glyph_icon prepares the pen, the brush and any mirroring, and the
 * function then draws in 20 by 20 coordinates, so a drawing need not know its scale, ink or
 * direction.
 */
#include "gui/button_glyphs.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>
#include <map>

namespace gui {

namespace {

// Drawn on a 20 by 20 square, left to right; only what points along the line (an arrow,
// a way out) turns with it, a tick or a disk stays as it is.
struct Drawing {
    bool points_along;
    // May change the brush freely: each scale of the icon gets a new painter.
    std::function<void(QPainter&)> draw;
};

// The tip lies at half height. A tip_x below base_x points left, as 5 and 14 do for "prior".
void triangle(QPainter& p, qreal tip_x, qreal base_x)
{
    p.drawPolygon(QPolygonF({ QPointF(tip_x, 10), QPointF(base_x, 4), QPointF(base_x, 16) }));
}

const std::map<std::string, Drawing>& drawings()
{
    static const std::map<std::string, Drawing> table = {
        { "first", { true, [](QPainter& p) { p.drawRect(QRectF(4, 4, 2, 12)); triangle(p, 7, 16); } } },
        { "prior", { true, [](QPainter& p) { triangle(p, 5, 14); } } },
        { "next", { true, [](QPainter& p) { triangle(p, 15, 6); } } },
        { "last", { true, [](QPainter& p) { triangle(p, 13, 4); p.drawRect(QRectF(14, 4, 2, 12)); } } },
        { "insert", { false, [](QPainter& p) { p.drawRect(QRectF(9, 3, 2, 14)); p.drawRect(QRectF(3, 9, 14, 2)); } } },
        { "delete", { false, [](QPainter& p) { p.drawRect(QRectF(3, 9, 14, 2)); } } },
        { "edit",
          { false, [](QPainter& p) {
              // A pencil, its point at the bottom left.
              p.drawPolygon(QPolygonF({ QPointF(3, 17), QPointF(4.5, 12.5), QPointF(13.5, 3.5), QPointF(16.5, 6.5),
                                        QPointF(7.5, 15.5) }));
          } } },
        { "post",
          { false, [](QPainter& p) {
              p.setBrush(Qt::NoBrush);
              p.drawPolyline(QPolygonF({ QPointF(3.5, 10.5), QPointF(8, 15), QPointF(16.5, 5) }));
          } } },
        { "cancel",
          { false, [](QPainter& p) {
              p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
              p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
          } } },
        { "refresh",
          { false, [](QPainter& p) {
              p.setBrush(Qt::NoBrush);
              // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from
              // 60 the arc sweeps 270 degrees to 330, and the gap is on the right.
              p.drawArc(QRectF(4, 4, 12, 12), 60 * 16, 270 * 16);
              // The pen carries the ink, so this fills the arrow head with it again.
              p.setBrush(p.pen().color());
              p.drawPolygon(QPolygonF({ QPointF(12.5, 1.5), QPointF(16.5, 5.5), QPointF(11, 7.5) }));
          } } },
        { "save",
          { false, [](QPainter& p) {
              // A disk: its shutter at the top, its label below.
              p.setBrush(Qt::NoBrush);
              p.drawPolygon(QPolygonF({ QPointF(3.5, 3.5), QPointF(14, 3.5), QPointF(16.5, 6), QPointF(16.5, 16.5),
                                        QPointF(3.5, 16.5) }));
              p.setBrush(p.pen().color());
              p.drawRect(QRectF(6.5, 3.5, 6, 4));
              p.drawRect(QRectF(6, 11, 8, 5.5));
          } } },
        { "close",
          { true, [](QPainter& p) {
              // A way out: an arrow leaving an open frame.
              p.setBrush(Qt::NoBrush);
              p.drawPolyline(QPolygonF({ QPointF(11, 6), QPointF(11, 3.5), QPointF(3.5, 3.5), QPointF(3.5, 16.5),
                                         QPointF(11, 16.5), QPointF(11, 14) }));
              p.drawLine(QPointF(7, 10), QPointF(16, 10));
              p.setBrush(p.pen().color());
              p.drawPolygon(QPolygonF({ QPointF(17.5, 10), QPointF(13.5, 6.5), QPointF(13.5, 13.5) }));
          } } },
    };
    return table;
}

}  // namespace

QIcon glyph_icon(const std::string& name, const QColor& ink, bool mirrored)
{
    const auto it = drawings().find(name);
    if (it == drawings().end()) return {};
    QIcon icon;
    for (const int scale : { 1, 2 }) {
        QPixmap picture(20 * scale, 20 * scale);
        // With the ratio set, the 40 by 40 pixmap of scale 2 is still drawn on as 20 by 20.
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        // Here x becomes 20 - x: "next", with its tip at 15, gets it at 5 and points left.
        if (mirrored && it->second.points_along) p.setTransform(QTransform(-1, 0, 0, 1, 20, 0));
        p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        it->second.draw(p);
        // Painting must end before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace gui

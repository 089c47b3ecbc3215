/*
 * Draws lines, rectangles, ellipses and polygons into a bitmap and keeps a list of them, so that
 * paintVectors can replay the picture on another painter. A drawing call first cuts or rejects its
 * 64-bit coordinates against the bitmap plus a margin, then paints and records the shape with the
 * current pen and brush. painter() opens the QPainter on demand and image() ends it, so the first
 * drawing after a read opens a new one and runs the change handler.
 */
#include "canvas.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <vector>

namespace {

// Shapes are clipped to the bitmap widened by this margin, wide enough that
// no pen reaches in from outside it, so clipping never changes a visible pixel.
constexpr double kMargin = 64.0;

struct Bounds
{
    double left, top, right, bottom;

    bool containsAll(std::initializer_list<TPoint> points) const
    {
        return std::all_of(points.begin(), points.end(), [this](const TPoint &p) {
            return p.X >= left && p.X <= right && p.Y >= top && p.Y <= bottom;
        });
    }
};

Bounds clipBounds(int width, int height)
{
    return {-kMargin, -kMargin, width + kMargin, height + kMargin};
}

// Liang-Barsky: shortens the segment to its part inside the bounds.
// Returns false when no part of it lies inside.
bool clipSegment(const Bounds &b, QLineF &line)
{
    const double x0 = line.x1(), y0 = line.y1();
    const double dx = line.x2() - x0, dy = line.y2() - y0;
    // t0 and t1 bound the visible part as fractions of the segment. With the left border at -64, a
    // line from x = -164 to 36 has p = -200 and q = -100, so t0 becomes 0.5 and the line starts at
    // x = -64.
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - b.left, b.right - x0, y0 - b.top, b.bottom - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this border, so there is no crossing to divide for: the segment lies wholly
        // on one side, and the sign of q tells which.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    line = QLineF(x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy);
    return true;
}

// Sutherland-Hodgman against one edge at a time.
template <typename Inside, typename Cross>
QPolygonF clipEdge(const QPolygonF &in, Inside inside, Cross cross)
{
    QPolygonF out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QPointF cur = in[i];
        // For the first corner this wraps round to the last, so the closing edge is clipped too.
        const QPointF prev = in[(i + in.size() - 1) % in.size()];
        if (inside(cur)) {
            if (!inside(prev))
                out << cross(prev, cur);
            out << cur;
        } else if (inside(prev)) {
            out << cross(prev, cur);
        }
    }
    return out;
}

QPolygonF clipPolygon(const Bounds &b, QPolygonF poly)
{
    // clipEdge asks for a crossing only where one end is inside and the other is not, so the two
    // ends differ in this coordinate and the division is never by zero.
    auto atX = [](double x) {
        return [x](QPointF a, QPointF c) {
            return QPointF(x, a.y() + (c.y() - a.y()) * (x - a.x()) / (c.x() - a.x()));
        };
    };
    auto atY = [](double y) {
        return [y](QPointF a, QPointF c) {
            return QPointF(a.x() + (c.x() - a.x()) * (y - a.y()) / (c.y() - a.y()), y);
        };
    };
    // Each pass cuts the result of the one before. A polygon wholly beyond one border comes out
    // empty and stays empty through the remaining passes.
    poly = clipEdge(poly, [&](QPointF p) { return p.x() >= b.left; }, atX(b.left));
    poly = clipEdge(poly, [&](QPointF p) { return p.x() <= b.right; }, atX(b.right));
    poly = clipEdge(poly, [&](QPointF p) { return p.y() >= b.top; }, atY(b.top));
    poly = clipEdge(poly, [&](QPointF p) { return p.y() <= b.bottom; }, atY(b.bottom));
    return poly;
}

qint64 clampTo(qint64 v, double lo, double hi)
{
    return std::clamp<qint64>(v, qint64(lo), qint64(hi));
}

// The pixels of a one-pixel line along a row or column, clipped.
QRect straightLineRect(const Bounds &b, TPoint from, TPoint to)
{
    const qint64 left = std::min(from.X, to.X), right = std::max(from.X, to.X);
    const qint64 top = std::min(from.Y, to.Y), bottom = std::max(from.Y, to.Y);
    // Must come before the clamping, which would otherwise pull a line from far outside onto the
    // border.
    if (right < b.left || left > b.right || bottom < b.top || top > b.bottom)
        return {};
    const qint64 x1 = clampTo(left, b.left, b.right), x2 = clampTo(right, b.left, b.right);
    const qint64 y1 = clampTo(top, b.top, b.bottom), y2 = clampTo(bottom, b.top, b.bottom);
    // Both end pixels count, hence the + 1: a line from (10, 5) to (3, 5) gives a rectangle at x =
    // 3, 8 wide and 1 high.
    return QRect(int(x1), int(y1), int(x2 - x1 + 1), int(y2 - y1 + 1));
}

} // namespace

// The bitmap is allocated in device pixels while drawing keeps using the units of size: 100 x 50
// at ratio 2 makes 200 x 100 pixels, and Width() still returns 100.
TCanvas::TCanvas(QSize size, qreal devicePixelRatio)
    : size(size), bitmap(size * devicePixelRatio, QImage::Format_RGB32)
{
    bitmap.setDevicePixelRatio(devicePixelRatio);
    bitmap.fill(Qt::white);
}

// Members are destroyed in reverse order, so activePainter has to stay declared after bitmap: the
// painter must end before its image goes.
TCanvas::~TCanvas() = default;

const QImage &TCanvas::image()
{
    activePainter.reset();
    return bitmap;
}

QPainter &TCanvas::painter()
{
    if (!activePainter) {
        activePainter = std::make_unique<QPainter>(&bitmap);
        activePainter->setRenderHint(QPainter::Antialiasing, false);
        // A new QPainter knows nothing of the pen and brush set on the last one, so the remembered
        // state is reset to make applyPen set them again.
        appliedPen = TPen{0xFFFFFFFFu, -1, psClear};
        brushApplied = false;
        // The handler must not call image(), which would close the painter about to be returned.
        if (changed)
            changed();
    }
    return *activePainter;
}

void TCanvas::applyPen(bool filled)
{
    // Fetched before the comparisons, because opening a new painter resets the applied values they
    // read.
    QPainter &p = painter();
    if (Pen.Color != appliedPen.Color || Pen.Width != appliedPen.Width
        || Pen.Style != appliedPen.Style) {
        if (Pen.Style == psClear) {
            p.setPen(Qt::NoPen);
        } else {
            // Qt takes width 0 as a cosmetic pen, one device pixel wide at any ratio, so the width
            // is raised to at least 1.
            QPen pen(toQColor(Pen.Color), std::max(1, Pen.Width), Qt::SolidLine, Qt::SquareCap,
                     Qt::RoundJoin);
            p.setPen(pen);
        }
        appliedPen = Pen;
    }
    if (filled && (!brushApplied || Brush.Color != appliedBrush)) {
        p.setBrush(toQColor(Brush.Color));
        appliedBrush = Brush.Color;
        brushApplied = true;
    }
}

double TCanvas::straightStrokeShift() const
{
    if (Pen.Style == psClear || std::max(1, Pen.Width) % 2 == 0)
        return 0.0;
    // At ratio 2 this is 0.25, which is half a device pixel.
    return 0.5 - 0.5 / bitmap.devicePixelRatio();
}

void TCanvas::MoveTo(qint64 x, qint64 y)
{
    penPos = {x, y};
}

void TCanvas::LineTo(qint64 x, qint64 y)
{
    const TPoint from = penPos;
    // The pen position moves even if the line is then clipped away, so the next LineTo starts from
    // the true end point.
    penPos = {x, y};
    const Bounds b = clipBounds(Width(), Height());
    if (Pen.Width <= 1 && Pen.Style == psSolid && (from.X == x || from.Y == y)) {
        // A one-pixel line along a row or a column covers both of its end
        // pixels, exactly as the painter would draw it; filling it as a
        // rectangle is many times faster, which the grid needs.
        const QRect r = straightLineRect(b, from, penPos);
        if (!r.isEmpty()) {
            // fillRect takes its colour directly and leaves the painter's pen and brush alone, so
            // applyPen is not needed here.
            painter().fillRect(r, toQColor(Pen.Color));
            record(TShape::Line, QLineF(r.left(), r.top(), r.right(), r.bottom()));
        }
        return;
    }
    const double shift = (from.X == x || from.Y == y) ? straightStrokeShift() : 0.0;
    if (shift == 0.0 && b.containsAll({from, penPos})) {
        applyPen(false);
        painter().drawLine(int(from.X), int(from.Y), int(x), int(y));
        record(TShape::Line, QLineF(double(from.X), double(from.Y), double(x), double(y)));
        return;
    }
    QLineF line(double(from.X), double(from.Y), double(x), double(y));
    if (!clipSegment(b, line))
        return;
    applyPen(false);
    painter().drawLine(line.translated(shift, shift));
    // Recorded without the shift, which depends on this bitmap's ratio; paintVectors adds its own.
    record(TShape::Line, line);
}

void TCanvas::Rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    const Bounds b = clipBounds(Width(), Height());
    // Clamping comes before the casts to int below, which could not hold a far-off 64-bit
    // coordinate.
    x1 = clampTo(x1, b.left, b.right);
    x2 = clampTo(x2, b.left, b.right);
    y1 = clampTo(y1, b.top, b.bottom);
    y2 = clampTo(y2, b.top, b.bottom);
    if (x2 <= x1 || y2 <= y1)
        return;
    // A fill over the whole bitmap hides everything drawn before it.
    if (x1 <= 0 && y1 <= 0 && x2 >= Width() && y2 >= Height())
        drawn.clear();
    applyPen(true);
    // A one-pixel outline falls one pixel beyond the rectangle's width, hence the - 1: x1 = 2 and
    // x2 = 10 give width 7, with the outline in columns 2 and 9.
    const QRect r(int(x1), int(y1), int(x2 - x1 - 1), int(y2 - y1 - 1));
    record(TShape::Rect, {}, QRectF(r));
    if (const double shift = straightStrokeShift(); shift != 0.0)
        painter().drawRect(QRectF(r).translated(shift, shift));
    else
        painter().drawRect(r);
}

void TCanvas::Ellipse(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    const Bounds b = clipBounds(Width(), Height());
    // An ellipse is either skipped or drawn whole, since cutting its box would change the curve.
    // The corners may come in any order.
    if (std::max(x1, x2) < b.left || std::min(x1, x2) > b.right || std::max(y1, y2) < b.top
        || std::min(y1, y2) > b.bottom)
        return;
    applyPen(true);
    // Centred on pixel centres, so that a dot around a point is symmetric
    // about that point's pixel.
    const QRectF box(double(x1) + 0.5, double(y1) + 0.5, double(x2 - x1), double(y2 - y1));
    painter().drawEllipse(box);
    // The box already contains the half-pixel offset, so paintVectors replays it unshifted.
    record(TShape::Ellipse, {}, box);
}

void TCanvas::Polygon(std::initializer_list<TPoint> points)
{
    const Bounds b = clipBounds(Width(), Height());
    QPolygonF poly;
    for (const TPoint &p : points)
        poly << QPointF(double(p.X), double(p.Y));
    if (!b.containsAll(points)) {
        // Clipping adds edges along the widened border; their outline is drawn too, but outside
        // the bitmap.
        poly = clipPolygon(b, poly);
        if (poly.isEmpty())
            return;
    }
    applyPen(true);
    painter().drawPolygon(poly);
    record(TShape::Polygon, {}, {}, poly);
}

void TCanvas::record(TShape::Kind kind, const QLineF &line, const QRectF &box,
                     const QPolygonF &points)
{
    // Copies the pen and brush colour of this moment, so later changes to them leave recorded
    // shapes as they were.
    drawn.push_back(TShape{kind, Pen, Brush.Color, line, box, points});
}

void TCanvas::paintVectors(QPainter &p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // IntersectClip narrows a clip the caller has already set instead of replacing it.
    p.setClipRect(QRectF(0, 0, Width(), Height()), Qt::IntersectClip);
    const QRectF bitmapRect(0, 0, Width(), Height());
    // The bitmap starts white.
    p.fillRect(bitmapRect, Qt::white);
    TPen applied{0xFFFFFFFFu, -1, psClear};
    TColor fill = 0xFFFFFFFFu;
    // A vector format writes every change of pen or brush, so only a change is made.
    auto useBrush = [&](TColor colour) {
        if (colour != fill)
            p.setBrush(toQColor(colour));
        fill = colour;
    };
    // Oldest first, so that later shapes cover earlier ones as they did in the bitmap.
    for (const TShape &s : drawn) {
        const int width = std::max(1, s.pen.Width);
        const bool stroked = s.pen.Style != psClear;
        // The bitmap's odd strokes cover the pixels below and right of their
        // line; pixel centres lie half a pixel off the grid.
        const double shift = (stroked && width % 2 == 1) ? 0.5 : 0.0;
        // A stroke reaches half its width to each side. Widening by the full width keeps cut edges
        // out of sight: at width 4 an edge cut at -4 paints no further than -2.
        const double margin = stroked ? width : 0.0;
        const QRectF reach = bitmapRect.adjusted(-margin, -margin, margin, margin);
        if (s.pen.Color != applied.Color || s.pen.Width != applied.Width
            || s.pen.Style != applied.Style) {
            if (stroked)
                p.setPen(QPen(toQColor(s.pen.Color), width, Qt::SolidLine, Qt::SquareCap,
                              Qt::RoundJoin));
            else
                p.setPen(Qt::NoPen);
            applied = s.pen;
        }
        switch (s.kind) {
        case TShape::Line: {
            QLineF line = s.line.translated(shift, shift);
            const Bounds b{reach.left(), reach.top(), reach.right(), reach.bottom()};
            if (clipSegment(b, line))
                p.drawLine(line);
            break;
        }
        case TShape::Rect: {
            const QRectF r = s.box.translated(shift, shift);
            if (r.intersects(reach)) {
                useBrush(s.brush);
                p.drawRect(r.intersected(reach));
            }
            break;
        }
        case TShape::Ellipse:
            if (s.box.intersects(reach)) {
                useBrush(s.brush);
                p.drawEllipse(s.box);
            }
            break;
        case TShape::Polygon:
            if (s.points.boundingRect().intersects(reach)) {
                useBrush(s.brush);
                const Bounds b{reach.left(), reach.top(), reach.right(), reach.bottom()};
                p.drawPolygon(clipPolygon(b, s.points));
            }
            break;
        }
    }
    p.restore();
}

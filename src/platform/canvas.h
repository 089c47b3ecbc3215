#pragma once

#include "color.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// A pixel position on a drawing surface: (0, 0) at the top-left corner,
// X to the right, Y downward. Coordinates are 64-bit so that a projected
// point far outside the picture stays exact instead of wrapping around.
struct TPoint
{
    qint64 X = 0;
    qint64 Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

inline TPoint Point(qint64 x, qint64 y) { return TPoint{x, y}; }

enum TPenStyle { psSolid, psClear };

struct TPen
{
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush
{
    TColor Color = clWhite;
};

// One shape as the canvas drew it, in its pixel terms at ratio 1 and already
// cut to the bitmap's neighbourhood, kept so that the picture can be drawn
// again as vectors at any size.
struct TShape
{
    enum Kind { Line, Rect, Ellipse, Polygon };
    Kind kind = Line;
    TPen pen;
    TColor brush = clWhite; // fill of a rectangle, an ellipse or a polygon
    QLineF line;            // a line from end to end
    QRectF box;             // a rectangle's outline, an ellipse's box
    QPolygonF points;       // a polygon's corners
};

// A bitmap with one pen, one brush and one pen position that keep whatever
// the last drawing set, as every drawing routine of the program expects.
// Drawing is aliased. Shapes may lie anywhere in the 64-bit plane; the part
// that falls outside the bitmap is clipped away before Qt sees it.
//
// One QPainter stays open across calls, so a routine that draws thousands of
// strokes pays for it once; reading image() closes it.
class TCanvas
{
public:
    explicit TCanvas(QSize size, qreal devicePixelRatio = 1.0);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TPen Pen;
    TBrush Brush;

    void MoveTo(qint64 x, qint64 y);
    void LineTo(qint64 x, qint64 y);
    // Fills the pixels [x1, x2) x [y1, y2) with the brush, outlined by the pen.
    void Rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2);
    // The ellipse inscribed in the box (x1, y1)-(x2, y2), filled and outlined.
    void Ellipse(qint64 x1, qint64 y1, qint64 x2, qint64 y2);
    // The closed polygon through the points, filled and outlined.
    void Polygon(std::initializer_list<TPoint> points);

    TPoint PenPos() const { return penPos; }
    int Width() const { return size.width(); }
    int Height() const { return size.height(); }

    // The bitmap with everything drawn so far.
    const QImage &image();

    // Every shape drawn since the bitmap was last wholly covered, oldest first.

    // Draws the picture again as vectors, antialiased, in the canvas's pixel
    // terms: (0, 0)-(Width(), Height()) is the bitmap. Shapes that lie wholly
    // outside the bitmap are left out and lines are cut at its edge.
    void paintVectors(QPainter &painter) const;

    // Called once whenever drawing starts after the bitmap was last read,
    // so that a view can schedule one repaint for a whole batch of strokes.
    void setChangedHandler(std::function<void()> handler) { changed = std::move(handler); }

private:
    QPainter &painter();
    void applyPen(bool filled);
    // A straight stroke of odd width is centred on a pixel boundary, and at
    // ratio 1 the painter puts its odd pixel below or right of it; at a higher
    // ratio it would straddle the boundary instead. Moved by this much, it
    // covers the pixels it covers at ratio 1, only finer: 0 at ratio 1, half a
    // device pixel less than half a pixel above. Slanted strokes stay
    // centred at every ratio and need no move.
    double straightStrokeShift() const;
    void record(TShape::Kind kind, const QLineF &line, const QRectF &box = {},
                const QPolygonF &points = {});

    QSize size;
    QImage bitmap;
    std::unique_ptr<QPainter> activePainter;
    TPoint penPos;
    std::function<void()> changed;
    std::vector<TShape> drawn;
    TPen appliedPen{0xFFFFFFFFu, -1, psClear};
    TColor appliedBrush = 0xFFFFFFFFu;
    bool brushApplied = false;
};

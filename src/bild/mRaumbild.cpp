#include "mRaumbild.h"

#include "mProjektion.h"

#include <cmath>
#include <limits>

namespace {

QPointF bildrichtung(double x, double y, double z)
{
    return {-10 * x + 20 * y, 10 * x - 20 * z};
}

TPoint gerundet(QPointF p)
{
    return Point(std::llround(p.x()), std::llround(p.y()));
}

void strecke(TCanvas &canvas, QPointF a, QPointF b)
{
    const TPoint p = gerundet(a), q = gerundet(b);
    canvas.MoveTo(p.X, p.Y);
    canvas.LineTo(q.X, q.Y);
}

bool imBild(QPointF p, const TCanvas &canvas)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() <= canvas.Width() && p.y() <= canvas.Height();
}

// A Spurpunkt marked with a cross, as the book marks it; the dot of a
// point there stays visible between its arms.
void spurpunkt(TCanvas &canvas, const TBruchpunkt &s, TColor farbe)
{
    const QPointF p = Bildort(s);
    if (!imBild(p, canvas))
        return;
    const TPoint m = gerundet(p);
    canvas.Pen.Color = farbe;
    canvas.Pen.Width = 2;
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(m.X - 5, m.Y - 5);
    canvas.LineTo(m.X + 6, m.Y + 6);
    canvas.MoveTo(m.X - 5, m.Y + 5);
    canvas.LineTo(m.X + 6, m.Y - 6);
}

void durchsBild(TCanvas &canvas, QPointF p, QPointF d)
{
    const QSizeF bild(canvas.Width(), canvas.Height());
    if (const auto teil = Bildausschnitt(p, d, bild))
        strecke(canvas, teil->first, teil->second);
}

void geradeZeichnen(TCanvas &canvas, const TGerade &g)
{
    canvas.Pen.Color = kGeradenfarbe;
    canvas.Pen.Width = 2;
    canvas.Pen.Style = psSolid;
    const TGitterpunkt &a = g.Aufpunkt;
    const TBruchpunkt aufpunkt{TGanz(a.X), TGanz(a.Y), TGanz(a.Z)};
    durchsBild(canvas, Bildort(aufpunkt),
               bildrichtung(double(g.Richtung.X), double(g.Richtung.Y), double(g.Richtung.Z)));
    for (const TSpur &s : g.Spurpunkte)
        if (s.Art == TSpur::TArt::Punkt)
            spurpunkt(canvas, s.Punkt, kGeradenfarbe);
}

void spurgeradenZeichnen(TCanvas &canvas, const TEbene &e)
{
    canvas.Pen.Color = kEbenenfarbe;
    canvas.Pen.Width = 2;
    canvas.Pen.Style = psSolid;
    for (const TSpurgerade &s : e.Spurgeraden)
        if (s.Art == TSpurgerade::TArt::Gerade)
            durchsBild(canvas, Bildort(s.Punkt),
                       bildrichtung(s.Richtung.X.Naeherung(), s.Richtung.Y.Naeherung(),
                                    s.Richtung.Z.Naeherung()));
}

void schattieren(TCanvas &canvas, QPointF a, QPointF b, QPointF c)
{
    canvas.Pen.Color = kEbenenfarbe;
    canvas.Pen.Width = 2;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Color = kEbenenschatten;
    canvas.Polygon({gerundet(a), gerundet(b), gerundet(c)});
}

void ebeneZeichnen(TCanvas &canvas, const TLektion &lektion, const TFigur &f, const TEbene &e)
{
    switch (e.Art) {
    case TEbenenart::Spurdreieck:
        schattieren(canvas, Bildort(e.Spurpunkte[0].Punkt), Bildort(e.Spurpunkte[1].Punkt),
                    Bildort(e.Spurpunkte[2].Punkt));
        break;
    case TEbenenart::Ursprung: {
        auto ort = [&lektion](int k) { return QPointF(Bildpunkt(lektion.Punkte()[k - 1]).X,
                                                      Bildpunkt(lektion.Punkte()[k - 1]).Y); };
        schattieren(canvas, ort(f.Von), ort(f.Nach), ort(f.Dritter));
        spurgeradenZeichnen(canvas, e);
        break;
    }
    case TEbenenart::EineAchseParallel:
    case TEbenenart::ZweiAchsenParallel:
        spurgeradenZeichnen(canvas, e);
        break;
    }
    for (const TSpur &s : e.Spurpunkte)
        if (s.Art == TSpur::TArt::Punkt)
            spurpunkt(canvas, s.Punkt, kEbenenfarbe);
}

} // namespace

QPointF Bildort(const TBruchpunkt &p)
{
    const QPointF d = bildrichtung(p.X.Naeherung(), p.Y.Naeherung(), p.Z.Naeherung());
    return QPointF(UrsprungX, UrsprungY) + d;
}

std::optional<std::pair<QPointF, QPointF>> Bildausschnitt(QPointF p, QPointF d, QSizeF bild)
{
    if (d.x() == 0 && d.y() == 0)
        return std::nullopt;
    // Liang and Barsky: the parameters where the line crosses each edge.
    double von = -std::numeric_limits<double>::infinity();
    double bis = std::numeric_limits<double>::infinity();
    auto kante = [&](double richtung, double abstand) {
        // richtung * t <= abstand must hold.
        if (richtung == 0)
            return abstand >= 0;
        const double t = abstand / richtung;
        if (richtung < 0)
            von = std::max(von, t);
        else
            bis = std::min(bis, t);
        return true;
    };
    if (!kante(-d.x(), p.x()) || !kante(d.x(), bild.width() - p.x()) || !kante(-d.y(), p.y())
        || !kante(d.y(), bild.height() - p.y()) || von > bis)
        return std::nullopt;
    return std::make_pair(p + von * d, p + bis * d);
}

namespace {

// Pen and brush as they were before a line or a plane was drawn, given back
// when it is done.
struct TStiftBehalten
{
    TCanvas &Canvas;
    const TPen Pen = Canvas.Pen;
    const TBrush Brush = Canvas.Brush;
    ~TStiftBehalten()
    {
        Canvas.Pen = Pen;
        Canvas.Brush = Brush;
    }
};

} // namespace

void GeradeZeichnen(TCanvas &canvas, const TGerade &g)
{
    const TStiftBehalten behalten{canvas};
    geradeZeichnen(canvas, g);
}

void EbeneZeichnen(TCanvas &canvas, const TLektion &lektion, const TFigur &f, const TEbene &e)
{
    const TStiftBehalten behalten{canvas};
    ebeneZeichnen(canvas, lektion, f, e);
}

#include "mBildmittel.h"

#include "platform/sysutils.h"

#include <cmath>

const std::array<TFarbeintrag, MaxPunkte + 1> Farbtabelle = {{
    {Farbnamen[0], clBlack},
    {Farbnamen[1], clRed},
    {Farbnamen[2], clLime},
    {Farbnamen[3], clYellow},
    {Farbnamen[4], clBlue},
    {Farbnamen[5], clFuchsia},
    {Farbnamen[6], clAqua},
    {Farbnamen[7], clMaroon},
    {Farbnamen[8], clGreen},
    {Farbnamen[9], clOlive},
    {Farbnamen[10], clNavy},
    {Farbnamen[11], clPurple},
    {Farbnamen[12], clTeal},
    {Farbnamen[13], clGray},
    {Farbnamen[14], clSilver},
}};

// ---- Arrow -----------------------------------------------------------------------

namespace {

// The extended value nearest to pi; twice it is exact.
constexpr long double Pi = 3.14159265358979323846264338327950288L;

long double GradInBogen(long double x)
{
    return ((x * 2) * Pi) / 360;
}

long double BogenInGrad(long double x)
{
    return (x * 360) / (2 * Pi);
}

// Direction from start to end in degrees, counter-clockwise from the right
// with up as positive, 0 <= alpha < 360; 0 when the points coincide.
long double richtung(TPoint start, TPoint end)
{
    long double phi = 0;
    if (end.X != start.X) {
        const long double q =
            static_cast<long double>(end.Y - start.Y) / static_cast<long double>(end.X - start.X);
        phi = BogenInGrad(std::atan(q));
    }
    if (end.X > start.X && end.Y == start.Y)
        return 0;
    if (end.X > start.X && end.Y < start.Y)
        return 0 - phi;
    if (end.X == start.X && end.Y < start.Y)
        return 90;
    if (end.X < start.X && end.Y < start.Y)
        return 180 - phi;
    if (end.X < start.X && end.Y == start.Y)
        return 180;
    if (end.X < start.X && end.Y > start.Y)
        return 180 - phi;
    if (end.X == start.X && end.Y > start.Y)
        return 270;
    if (end.X > start.X && end.Y > start.Y)
        return 360 - phi;
    return 0;
}

// Ten pixels from the tip at the given angle, turned back along the shaft
// and carried into screen coordinates, where y grows downward.
TPoint fluegel(TPoint end, long double winkel)
{
    const qint64 x = Round(end.X - std::cos(GradInBogen(winkel)) * 10);
    const qint64 y = Round(std::sin(GradInBogen(winkel)) * 10 + end.Y);
    return Point(x, y);
}

} // namespace

std::array<TPoint, 3> pfeilspitze(TPoint start, TPoint end)
{
    const long double alpha = richtung(start, end);
    const TPoint fluegelMinus = fluegel(end, alpha - 25);
    const TPoint fluegelPlus = fluegel(end, alpha + 25);
    return {end, fluegelMinus, fluegelPlus};
}

void zeichnePfeil(TCanvas &canvas, TPoint start, TPoint end)
{
    canvas.Brush.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.MoveTo(start.X, start.Y);
    canvas.LineTo(end.X, end.Y);
    const std::array<TPoint, 3> spitze = pfeilspitze(start, end);
    canvas.Brush.Color = clBlack;
    canvas.Polygon({spitze[0], spitze[1], spitze[2]});
}

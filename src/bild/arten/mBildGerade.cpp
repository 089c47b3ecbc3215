/*
 * Draws a step's Gerade on the screen and for fingers, after finding its figure among the
 * Raumfiguren; a figure not listed leaves the drawing as it was.
 */
#include "mBildGerade.h"

#include "mFiguren.h"
#include "mRaumbild.h"
#include "mTastfiguren.h"

namespace {

const TRaumgerade *gerade(const TRaumfiguren &r, const TFigur &f)
{
    for (const TRaumgerade &g : r.Geraden)
        if (g.Figur == f)
            return &g;
    return nullptr;
}

} // namespace

void TZeichnung<TArtGerade>::Zeichnen(TBildstand &bild, const TSchritt &s)
{
    const TRaumfiguren r = Raumfiguren(bild.Lektion);
    if (const TRaumgerade *g = gerade(r, TArtGerade::Figur(s)))
        GeradeZeichnen(bild.Canvas, g->Gerade);
}

// The whole line through its two points, and its Spurpunkte Syz, Sxz, Sxy.
void TZeichnung<TArtGerade>::Tasten(TTaststand &tast, const TSchritt &s)
{
    static const char *const spurnamen[3] = {"Syz", "Sxz", "Sxy"};
    const TRaumgerade *g = gerade(tast.Raum, TArtGerade::Figur(s));
    if (!g)
        return;
    const QList<TPunkt> &punkte = tast.Lektion.Punkte();
    // The slots count from 1 and the list from 0, hence the subtraction.
    tast.Strich(0, {TastOrt(punkte[s.Von - 1]), TastOrt(punkte[s.Nach - 1]), true, {s.Von, s.Nach}});
    // A line parallel to a coordinate plane has no single point there and gets no mark; the others
    // keep the name at their index.
    for (int k = 0; k < 3; ++k)
        if (g->Gerade.Spurpunkte[std::size_t(k)].Art == TSpur::TArt::Punkt)
            tast.Marke(1, {TastOrt(g->Gerade.Spurpunkte[std::size_t(k)].Punkt), QLatin1String(spurnamen[k])});
}

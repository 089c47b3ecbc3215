/*
 * Puts a step's Ebene on the screen and adds its lines and marks to the tactile drawing. Both
 * paths look up the step's figure in a list of Raumfiguren and draw nothing if it is not there.
 * The screen path works that list out from the lesson on every call, while the tactile path reads
 * the one in tast.Raum.
 */
#include "mBildEbene.h"

#include "mFiguren.h"
#include "mRaumbild.h"
#include "mTastfiguren.h"

#include <utility>

namespace {

const TRaumebene *ebene(const TRaumfiguren &r, const TFigur &f)
{
    for (const TRaumebene &e : r.Ebenen)
        if (e.Figur == f)
            return &e;
    return nullptr;
}

} // namespace

void TZeichnung<TArtEbene>::Zeichnen(TBildstand &bild, const TSchritt &s)
{
    const TFigur f = TArtEbene::Figur(s);
    // The pointer found below points into r, so r must outlive its use.
    const TRaumfiguren r = Raumfiguren(bild.Lektion);
    if (const TRaumebene *e = ebene(r, f))
        EbeneZeichnen(bild.Canvas, bild.Lektion, f, e->Ebene);
}

// The sides of its Spurdreieck, or its Spurgeraden, and through the origin
// the triangle of its points with its Spurgeraden; its Spurpunkte S1, S2, S3.
void TZeichnung<TArtEbene>::Tasten(TTaststand &tast, const TSchritt &s)
{
    const TRaumebene *e = ebene(tast.Raum, TArtEbene::Figur(s));
    if (!e)
        return;
    auto seiten = [&tast](const TTastRaumpunkt &a, const TTastRaumpunkt &b, const TTastRaumpunkt &c) {
        for (const auto &[p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
            tast.Strich(1, {p, q, false, {0, 0}});
    };
    auto spurgeraden = [&tast, e] {
        for (const TSpurgerade &g : e->Ebene.Spurgeraden)
            if (g.Art == TSpurgerade::TArt::Gerade) {
                const TTastRaumpunkt a = TastOrt(g.Punkt);
                // Strich takes two points, so b lies one Richtung beyond a; true asks for the
                // whole line, not just the stretch between them.
                const TTastRaumpunkt b{a[0] + g.Richtung.X.Naeherung(), a[1] + g.Richtung.Y.Naeherung(),
                                       a[2] + g.Richtung.Z.Naeherung()};
                tast.Strich(1, {a, b, true, {0, 0}});
            }
    };
    const std::array<TSpur, 3> &spur = e->Ebene.Spurpunkte;
    switch (e->Ebene.Art) {
    case TEbenenart::Spurdreieck:
        seiten(TastOrt(spur[0].Punkt), TastOrt(spur[1].Punkt), TastOrt(spur[2].Punkt));
        break;
    case TEbenenart::Ursprung: {
        // A plane through the origin has no three separate Spurpunkte to span a triangle, so the
        // step's own points serve. Slots count from 1: slot 1 is index 0.
        const QList<TPunkt> &p = tast.Lektion.Punkte();
        seiten(TastOrt(p[s.Von - 1]), TastOrt(p[s.Nach - 1]), TastOrt(p[s.Dritter - 1]));
        spurgeraden();
        break;
    }
    case TEbenenart::EineAchseParallel:
    case TEbenenart::ZweiAchsenParallel:
        spurgeraden();
        break;
    }
    // Names follow the index, so if only the first entry is no Punkt, S2 and S3 keep their
    // numbers.
    for (int k = 0; k < 3; ++k)
        if (spur[std::size_t(k)].Art == TSpur::TArt::Punkt)
            tast.Marke(0, {TastOrt(spur[std::size_t(k)].Punkt), QStringLiteral("S%1").arg(k + 1)});
}

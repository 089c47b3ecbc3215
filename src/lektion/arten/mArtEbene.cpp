/*
 * Judges, runs and words the plane step, leaving geometry, drawing records and spoken figure texts
 * to shared helpers.
 */
#include "mArtEbene.h"

#include "mFiguren.h"

QString TArtEbene::Einwand(const TLektion &lektion, const TSchritt &s)
{
    return Raumeinwand(lektion, s, QLatin1String(Wort), Slots, Figurart, Ebenenname,
                       [](const std::array<TGitterpunkt, 3> &p) { return EbeneBeurteilen(p[0], p[1], p[2]); });
}

bool TArtEbene::Erlaubt(const TLektion &lektion, const TSchritt &s)
{
    // An empty text means no objection, so permission and the reason for refusal cannot disagree.
    return Einwand(lektion, s).isEmpty();
}

void TArtEbene::Ausfuehren(TLektion &lektion, const TSchritt &s)
{
    // Einwand is not asked here.
    lektion.FigurEintragen(s);
}

// "Ebene E durch Red, Lime und Yellow": the plane the lesson drew last.
QString TArtEbene::Gesprochen(const TLektion &lektion, const TSchritt &s)
{
    // constLast() needs a non-empty list, so with no plane the name stays blank.
    const TRaumfiguren r = Raumfiguren(lektion);
    return QStringLiteral("Ebene %1 durch %2, %3 und %4")
        .arg(r.Ebenen.isEmpty() ? QString() : r.Ebenen.constLast().Name, Farbname(s.Von), Farbname(s.Nach),
             Farbname(s.Dritter));
}

QString TArtEbene::Figurtext(const TLektion &lektion, const TFigur &f)
{
    return gesprocheneRaumfigur(lektion, f);
}

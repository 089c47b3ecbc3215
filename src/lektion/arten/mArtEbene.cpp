#include "mArtEbene.h"

#include "mFiguren.h"
#include "mGeometrietext.h"

QString TArtEbene::Einwand(const TLektion &lektion, const TSchritt &s)
{
    const QString figur = QLatin1String(Wort);
    if (const QString slot = SlotEinwand(lektion, s, figur, Slots); !slot.isEmpty())
        return slot;
    auto punkt = [&lektion](int k) { return Gitterpunkt(lektion.Punkte()[k - 1]); };
    const TFigurenurteil urteil = EbeneBeurteilen(punkt(s.Von), punkt(s.Nach), punkt(s.Dritter));
    if (!urteil.erlaubt())
        return Verweigerungstext(urteil, Punktnamen(s, Slots));
    return DoppelEinwand(lektion, s, figur, Figurart, Ebenenname);
}

bool TArtEbene::Erlaubt(const TLektion &lektion, const TSchritt &s)
{
    return Einwand(lektion, s).isEmpty();
}

void TArtEbene::Ausfuehren(TLektion &lektion, const TSchritt &s)
{
    lektion.FigurEintragen(s);
}

// "Ebene E durch Red, Lime und Yellow": the plane the lesson drew last.
QString TArtEbene::Gesprochen(const TLektion &lektion, const TSchritt &s)
{
    const TRaumfiguren r = Raumfiguren(lektion);
    return QStringLiteral("Ebene %1 durch %2, %3 und %4")
        .arg(r.Ebenen.isEmpty() ? QString() : r.Ebenen.constLast().Name, Farbname(s.Von), Farbname(s.Nach),
             Farbname(s.Dritter));
}

QString TArtEbene::Figurtext(const TLektion &lektion, const TFigur &f)
{
    return gesprocheneRaumfigur(lektion, f);
}

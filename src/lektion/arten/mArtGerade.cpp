#include "mArtGerade.h"

#include "mFiguren.h"
#include "mGeometrietext.h"

QString TArtGerade::Einwand(const TLektion &lektion, const TSchritt &s)
{
    const QString figur = QLatin1String(Wort);
    if (const QString slot = SlotEinwand(lektion, s, figur, Slots); !slot.isEmpty())
        return slot;
    auto punkt = [&lektion](int k) { return Gitterpunkt(lektion.Punkte()[k - 1]); };
    const TFigurenurteil urteil = GeradeBeurteilen(punkt(s.Von), punkt(s.Nach));
    if (!urteil.erlaubt())
        return Verweigerungstext(urteil, Punktnamen(s, Slots));
    return DoppelEinwand(lektion, s, figur, Figurart, Geradenname);
}

bool TArtGerade::Erlaubt(const TLektion &lektion, const TSchritt &s)
{
    return Einwand(lektion, s).isEmpty();
}

void TArtGerade::Ausfuehren(TLektion &lektion, const TSchritt &s)
{
    lektion.FigurEintragen(s);
}

// "Gerade g durch Red und Lime": the line the lesson drew last.
QString TArtGerade::Gesprochen(const TLektion &lektion, const TSchritt &s)
{
    const TRaumfiguren r = Raumfiguren(lektion);
    return QStringLiteral("Gerade %1 durch %2 und %3")
        .arg(r.Geraden.isEmpty() ? QString() : r.Geraden.constLast().Name, Farbname(s.Von), Farbname(s.Nach));
}

QString TArtGerade::Figurtext(const TLektion &lektion, const TFigur &f)
{
    return gesprocheneRaumfigur(lektion, f);
}

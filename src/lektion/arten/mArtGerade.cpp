#include "mArtGerade.h"

#include "mFiguren.h"

QString TArtGerade::Einwand(const TLektion &lektion, const TSchritt &s)
{
    return Raumeinwand(lektion, s, QLatin1String(Wort), Slots, Figurart, Geradenname,
                       [](const std::array<TGitterpunkt, 3> &p) { return GeradeBeurteilen(p[0], p[1]); });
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

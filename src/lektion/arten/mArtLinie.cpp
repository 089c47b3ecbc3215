#include "mArtLinie.h"

#include "mPaar.h"

QString TArtLinie::Zeitpunkt(const TLektion &lektion)
{
    return PaarZeitpunkt(lektion, Wort);
}

bool TArtLinie::Erlaubt(const TLektion &lektion, const TSchritt &s)
{
    return PaarErlaubt(lektion, s);
}

void TArtLinie::Ausfuehren(TLektion &lektion, const TSchritt &s)
{
    lektion.AuswahlErster(s.Von);
    lektion.AuswahlZweiter(s.Nach);
    lektion.PunkteVerbinden();
}

QString TArtLinie::Gesprochen(const TLektion &, const TSchritt &s)
{
    return QStringLiteral("Linie ") + PaarText(s.Von, s.Nach);
}

QString TArtLinie::Figurtext(const TLektion &, const TFigur &f)
{
    return QStringLiteral("Linie ") + PaarText(f.Von, f.Nach);
}

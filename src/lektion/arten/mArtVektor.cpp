#include "mArtVektor.h"

#include "mPaar.h"

QString TArtVektor::Zeitpunkt(const TLektion &lektion)
{
    return PaarZeitpunkt(lektion, Wort);
}

bool TArtVektor::Erlaubt(const TLektion &lektion, const TSchritt &s)
{
    return PaarErlaubt(lektion, s);
}

void TArtVektor::Ausfuehren(TLektion &lektion, const TSchritt &s)
{
    lektion.AuswahlErster(s.Von);
    lektion.AuswahlZweiter(s.Nach);
    lektion.VektorDarstellen();
}

QString TArtVektor::Gesprochen(const TLektion &, const TSchritt &s)
{
    return QStringLiteral("Vektor ") + PaarText(s.Von, s.Nach);
}

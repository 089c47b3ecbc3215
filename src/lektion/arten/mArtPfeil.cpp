#include "mArtPfeil.h"

#include "mGesprochen.h"
#include "mPaar.h"

QString TArtPfeil::Zeitpunkt(const TLektion &lektion)
{
    return PaarZeitpunkt(lektion, Wort);
}

bool TArtPfeil::Erlaubt(const TLektion &lektion, const TSchritt &s)
{
    return PaarErlaubt(lektion, s);
}

void TArtPfeil::Ausfuehren(TLektion &lektion, const TSchritt &s)
{
    // Picked, the dialog closed with "Fertig / Schließen", and the arrow
    // drawn from a new one: only the slot numbers remain.
    lektion.AuswahlErster(s.Von);
    lektion.AuswahlZweiter(s.Nach);
    lektion.AuswahlTexteVergessen();
    lektion.VektorDarstellen();
}

QString TArtPfeil::Gesprochen(const TLektion &, const TSchritt &s)
{
    return QStringLiteral("Pfeil ") + PaarText(s.Von, s.Nach);
}

QString TArtPfeil::Figurtext(const TLektion &lektion, const TFigur &f)
{
    return QStringLiteral("Pfeil %1: %2").arg(PaarText(f.Von, f.Nach), gesprocheneKomponenten(lektion, f.Von, f.Nach));
}

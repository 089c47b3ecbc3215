#include "mPaar.h"

QString PaarZeitpunkt(const TLektion &lektion, const char *wort)
{
    if (lektion.VektorenMoeglich())
        return {};
    return QStringLiteral("„%1“ ist hier nicht möglich: Vektoren und Linien gibt es erst, wenn "
                          "mindestens 2 Punkte eingegeben und seit dem letzten neuen Punkt "
                          "gezeichnet sind")
        .arg(QLatin1String(wort));
}

bool PaarErlaubt(const TLektion &lektion, const TSchritt &s)
{
    auto punkt = [&lektion](int nr) { return nr >= 1 && nr <= lektion.Anzahl(); };
    return lektion.VektorenMoeglich() && punkt(s.Von) && punkt(s.Nach);
}

QString PaarText(int von, int nach)
{
    return QStringLiteral("von %1 nach %2").arg(Farbname(von), Farbname(nach));
}

#include "mArtPunkt.h"

#include "mGesprochen.h"

QString TArtPunkt::Zeitpunkt(const TLektion &lektion)
{
    if (lektion.NeuerPunktMoeglich())
        return {};
    return QStringLiteral("Kein weiterer Punkt möglich: %1 Punkte stehen schon").arg(MaxPunkte);
}

bool TArtPunkt::Erlaubt(const TLektion &lektion, const TSchritt &s)
{
    if (!lektion.NeuerPunktMoeglich())
        return false;
    for (const QString &text : {s.X, s.Y, s.Z})
        if (KoordinateBeurteilen(text) != TKoordinate::Erlaubt)
            return false;
    return true;
}

void TArtPunkt::Ausfuehren(TLektion &lektion, const TSchritt &s)
{
    lektion.PunktEintragen(s.X, s.Y, s.Z);
}

QString TArtPunkt::Gesprochen(const TLektion &lektion, const TSchritt &)
{
    // A point always takes the last slot.
    return gesprochenerPunkt(lektion, lektion.Anzahl());
}

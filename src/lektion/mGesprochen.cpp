#include "mGesprochen.h"

#include "mLektion.h"
#include "platform/sysutils.h"

QString gesprochen(std::int64_t zahl)
{
    if (zahl < 0)
        return QStringLiteral("minus ") + IntToStr(-zahl);
    return IntToStr(zahl);
}

QString gesprocheneKoordinaten(const TLektion &lektion, int k)
{
    const TPunkt &p = lektion.Punkte()[k - 1];
    return QStringLiteral("x %1, y %2, z %3").arg(gesprochen(p.X), gesprochen(p.Y), gesprochen(p.Z));
}

// "3, minus 2, minus 5": second point minus first, exact.
QString gesprocheneKomponenten(const TLektion &lektion, int von, int nach)
{
    const TKomponenten k = lektion.Komponenten(von, nach);
    return QStringLiteral("%1, %2, %3").arg(gesprochen(k.X), gesprochen(k.Y), gesprochen(k.Z));
}

QString gesprochenerPunkt(const TLektion &lektion, int k)
{
    return QStringLiteral("Punkt %1: %2").arg(Farbname(k), gesprocheneKoordinaten(lektion, k));
}

QString gesprochenerVektor(const TLektion &lektion, int von, int nach)
{
    return QStringLiteral("Vektor von %1 nach %2: %3")
        .arg(Farbname(von), Farbname(nach), gesprocheneKomponenten(lektion, von, nach));
}

#include "mArtPunkteZeichnen.h"

#include "mGesprochen.h"

QString TArtPunkteZeichnen::Zeitpunkt(const TLektion &lektion)
{
    if (lektion.PunkteZeichnenMoeglich())
        return {};
    return QStringLiteral("„Punkte zeichnen“ ist hier nicht möglich: seit dem letzten Zeichnen kam "
                          "kein Punkt hinzu");
}

bool TArtPunkteZeichnen::Erlaubt(const TLektion &lektion, const TSchritt &)
{
    return lektion.PunkteZeichnenMoeglich();
}

void TArtPunkteZeichnen::Ausfuehren(TLektion &lektion, const TSchritt &)
{
    lektion.PunkteZeichnen();
}

QString TArtPunkteZeichnen::Gesprochen(const TLektion &, const TSchritt &)
{
    return QStringLiteral("Punkte zeichnen");
}

QString TArtPunkteZeichnen::Figurtext(const TLektion &lektion, const TFigur &f)
{
    return gesprochenerPunkt(lektion, f.Von);
}

#include "mArtNeu.h"

bool TArtNeu::Erlaubt(const TLektion &, const TSchritt &)
{
    return true;
}

void TArtNeu::Ausfuehren(TLektion &lektion, const TSchritt &)
{
    lektion.Neu();
}

QString TArtNeu::Gesprochen(const TLektion &, const TSchritt &)
{
    return QStringLiteral("Neue Darstellung");
}

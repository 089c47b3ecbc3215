#pragma once

// A full lesson: fourteen points, plotted, and twenty vectors between them.

#include "mTessomat.h"
#include "mStundendatei.h"

inline TStunde volleStunde()
{
    TStunde stunde;
    for (int k = 1; k <= MaxPunkte; ++k)
        stunde << PunktSchritt(QString::number(k % 5 - 2), QString::number(k - 7),
                               QString::number(k % 7 - 3));
    stunde << ZeichnenSchritt();
    for (int k = 0; k < 20; ++k)
        stunde << PaarSchritt(TSchritt::Vektor, k % MaxPunkte + 1, (k * 5 + 3) % MaxPunkte + 1);
    return stunde;
}

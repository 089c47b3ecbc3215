#pragma once

// A full store, committed as the point dialog's accepted points are: fourteen
// points spread over the picture, the list ends with its end line.

#include "mLektion.h"

#include <QString>

inline void vierzehnPunkte()
{
    for (int k = 1; k <= MaxPunkte; ++k)
        Lektion().PunktEintragen(QString::number(k % 5 - 2), QString::number(k - 7),
                                 QString::number(k % 7 - 3));
}

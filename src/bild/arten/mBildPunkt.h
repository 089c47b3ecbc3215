#pragma once

#include "arten/mArtPunkt.h"
#include "mZeichnung.h"

// A point only takes the next slot: it is drawn when the points are plotted,
// and the tactile print lists it from the lesson's points.
template <>
struct TZeichnung<TArtPunkt>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

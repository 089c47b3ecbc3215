#pragma once

#include "arten/mArtVektor.h"
#include "mZeichnung.h"

// A vector is drawn as its arrow (mBildPfeil.h).
template <>
struct TZeichnung<TArtVektor>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

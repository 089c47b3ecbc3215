#pragma once

#include "arten/mArtGerade.h"
#include "mZeichnung.h"

// A Gerade across the image (mRaumbild.h) and across the tactile drawing.
template <>
struct TZeichnung<TArtGerade>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

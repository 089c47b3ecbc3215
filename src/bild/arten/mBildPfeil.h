#pragma once

#include "arten/mArtPfeil.h"
#include "mZeichnung.h"

// An arrow: fuchsia with its black head on the screen, an arrow for fingers.
template <>
struct TZeichnung<TArtPfeil>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

// The arrow from slot von to slot nach, in the arrows' pen.
void PfeilZeichnen(TBildstand &bild, int von, int nach);

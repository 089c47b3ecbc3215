#pragma once

#include "arten/mArtPunkteZeichnen.h"
#include "mZeichnung.h"

// Plotting: every listed point drawn as a dot in its colour, from slot 1.
template <>
struct TZeichnung<TArtPunkteZeichnen>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

#pragma once

#include "arten/mArtLinie.h"
#include "mZeichnung.h"

// A connecting line: navy on the screen, dashed in the tactile print.
template <>
struct TZeichnung<TArtLinie>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

#pragma once

#include "arten/mArtEbene.h"
#include "mZeichnung.h"

// An Ebene as the exercise book draws it (mRaumbild.h), and for fingers its
// Spurdreieck's sides or its Spurgeraden.
template <>
struct TZeichnung<TArtEbene>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

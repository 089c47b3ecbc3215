#pragma once

#include "arten/mArtNeu.h"
#include "mZeichnung.h"

// "Neue Darstellung" is never among a lesson's steps: the picture blanks its
// canvas itself (TBild), and the tactile print shows what came after it.
template <>
struct TZeichnung<TArtNeu>
{
    static void Zeichnen(TBildstand &bild, const TSchritt &s);
    static void Tasten(TTaststand &tast, const TSchritt &s);
};

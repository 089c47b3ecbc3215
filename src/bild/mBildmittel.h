#pragma once

#include "mLektion.h"
#include "platform/canvas.h"
#include "platform/color.h"

#include <array>

// ---- What every drawing of the picture uses -----------------------------------------
//
// The colour of each slot and the arrow routine, shared by the picture
// (mBild.h), each kind's drawing (mZeichnung.h) and the practice picture.

// ---- Colours ----------------------------------------------------------------------

struct TFarbeintrag
{
    const char *Name;
    TColor Farbe;
};

// Colour name and colour of every slot, row k for slot k (row 0 unused).
extern const std::array<TFarbeintrag, MaxPunkte + 1> Farbtabelle;

// ---- Arrow -----------------------------------------------------------------------

// The arrowhead from start to end: the tip, then the wing at 25 degrees to
// one side and the wing at 25 degrees to the other, each 10 pixels back.
std::array<TPoint, 3> pfeilspitze(TPoint start, TPoint end);

// Shaft from start to end in the caller's pen, head filled black at end.
void zeichnePfeil(TCanvas &canvas, TPoint start, TPoint end);

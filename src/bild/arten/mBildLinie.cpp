/*
 * Strokes the line between the step's two slots on the screen, but for the tactile print only
 * notes the slot pair.
 */
#include "mBildLinie.h"

void TZeichnung<TArtLinie>::Zeichnen(TBildstand &bild, const TSchritt &s)
{
    const TPoint a = bild.Punkt(s.Von), b = bild.Punkt(s.Nach);
    TCanvas &canvas = bild.Canvas;
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clNavy;
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
}

void TZeichnung<TArtLinie>::Tasten(TTaststand &tast, const TSchritt &s)
{
    tast.Inhalt.Linien.emplace_back(s.Von, s.Nach);
}

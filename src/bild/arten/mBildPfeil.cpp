#include "mBildPfeil.h"

#include "mBildmittel.h"

void PfeilZeichnen(TBildstand &bild, int von, int nach)
{
    TCanvas &canvas = bild.Canvas;
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clFuchsia;
    zeichnePfeil(canvas, bild.Punkt(von), bild.Punkt(nach));
}

void TZeichnung<TArtPfeil>::Zeichnen(TBildstand &bild, const TSchritt &s)
{
    PfeilZeichnen(bild, s.Von, s.Nach);
}

// Every arrow as often as it was drawn; the print shows one that comes
// again once.
void TZeichnung<TArtPfeil>::Tasten(TTaststand &tast, const TSchritt &s)
{
    tast.Inhalt.Pfeile.emplace_back(s.Von, s.Nach);
}

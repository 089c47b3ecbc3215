#include "mBildPunkteZeichnen.h"

#include "mBildmittel.h"

void TZeichnung<TArtPunkteZeichnen>::Zeichnen(TBildstand &bild, const TSchritt &)
{
    // Every listed point is drawn again from slot 1.
    for (int i = 1; i <= bild.Punkte; ++i) {
        TCanvas &canvas = bild.Canvas;
        canvas.Pen.Color = Farbtabelle[i].Farbe;
        canvas.Pen.Width = 3;
        const TPoint p = bild.Punkt(i);
        // The fill is whatever brush the last drawing left.
        canvas.Ellipse(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    }
}

// Which points are plotted the print reads from the lesson itself.
void TZeichnung<TArtPunkteZeichnen>::Tasten(TTaststand &, const TSchritt &)
{
}

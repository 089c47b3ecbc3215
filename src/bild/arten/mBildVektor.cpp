#include "mBildVektor.h"

#include "mBildPfeil.h"

void TZeichnung<TArtVektor>::Zeichnen(TBildstand &bild, const TSchritt &s)
{
    PfeilZeichnen(bild, s.Von, s.Nach);
}

// Its line of the vector list the print takes from the lesson's list.
void TZeichnung<TArtVektor>::Tasten(TTaststand &tast, const TSchritt &s)
{
    tast.Inhalt.Pfeile.emplace_back(s.Von, s.Nach);
}

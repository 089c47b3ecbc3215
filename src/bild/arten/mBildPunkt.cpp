/*
 * Raises the count that tells a later plotting step how many dots to draw.
 */
#include "mBildPunkt.h"

void TZeichnung<TArtPunkt>::Zeichnen(TBildstand &bild, const TSchritt &)
{
    ++bild.Punkte;
}

void TZeichnung<TArtPunkt>::Tasten(TTaststand &, const TSchritt &)
{
}

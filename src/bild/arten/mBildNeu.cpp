/*
 * Leaves both drawings untouched, as the step has nothing to add.
 */
#include "mBildNeu.h"

void TZeichnung<TArtNeu>::Zeichnen(TBildstand &, const TSchritt &)
{
}

void TZeichnung<TArtNeu>::Tasten(TTaststand &, const TSchritt &)
{
}

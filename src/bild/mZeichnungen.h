#pragma once

#include "arten/mBildEbene.h"
#include "arten/mBildGerade.h"
#include "arten/mBildLinie.h"
#include "arten/mBildNeu.h"
#include "arten/mBildPfeil.h"
#include "arten/mBildPunkt.h"
#include "arten/mBildPunkteZeichnen.h"
#include "arten/mBildVektor.h"
#include "mArten.h"
#include "mZeichnung.h"

// ---- Every kind's drawing, one row each ---------------------------------------------
//
// The picture and the tactile print hand each step to its kind's
// TZeichnung (mZeichnung.h), chosen by the lesson's registry (mArten.h).

inline void SchrittZeichnen(TBildstand &bild, const TSchritt &s)
{
    ArtAufrufen(s.Art, [&]<class K>() { TZeichnung<K>::Zeichnen(bild, s); });
}

inline void SchrittTasten(TTaststand &tast, const TSchritt &s)
{
    ArtAufrufen(s.Art, [&]<class K>() { TZeichnung<K>::Tasten(tast, s); });
}

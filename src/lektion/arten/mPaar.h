#pragma once

#include "mLektion.h"

#include <QString>

// ---- What a vector, a connecting line and an arrow share ----------------------------
//
// Each joins two plotted points, and each comes only once two points are
// plotted since the last new point.

// Why `wort` cannot come now; empty when it can.
QString PaarZeitpunkt(const TLektion &lektion, const char *wort);
bool PaarErlaubt(const TLektion &lektion, const TSchritt &s);
// "von Red nach Lime"
QString PaarText(int von, int nach);

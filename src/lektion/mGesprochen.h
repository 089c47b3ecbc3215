#pragma once

#include <QString>

#include <cstdint>

class TLektion;

// ---- Texts that are heard, not spelled ---------------------------------------------
//
// Brackets and bars are read out as punctuation, so what is told names the
// coordinates in words. The colour names stay those on the screen.

// "minus 2" for -2.
QString gesprochen(std::int64_t zahl);
// "x 1, y 2, z 3": the values the lesson holds for slot k.
QString gesprocheneKoordinaten(const TLektion &lektion, int k);
// "3, minus 2, minus 5": second point minus first, exact.
QString gesprocheneKomponenten(const TLektion &lektion, int von, int nach);
// "Punkt Red: x 1, y 2, z 3".
QString gesprochenerPunkt(const TLektion &lektion, int k);
// "Vektor von Red nach Lime: 3, minus 2, minus 5".
QString gesprochenerVektor(const TLektion &lektion, int von, int nach);

#pragma once

#include "mArt.h"

// The arrow alone: the pick's arrow drawn again from the vector dialog, with
// only the slot numbers left of the pick.
struct TArtPfeil : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::Pfeil;
    static constexpr TZeilenform Form = TZeilenform::Punktnummern;
    static constexpr const char *Wort = "Pfeil";
    static constexpr int Slots = 2;
    static constexpr TFigur::TArt Figurart = TFigur::Pfeil;
    static QString Zeitpunkt(const TLektion &lektion);
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
    static QString Figurtext(const TLektion &lektion, const TFigur &f);
};

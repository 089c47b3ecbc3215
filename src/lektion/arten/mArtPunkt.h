#pragma once

#include "mArt.h"

// A point committed: it takes the next slot.
struct TArtPunkt : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::Punkt;
    static constexpr TZeilenform Form = TZeilenform::DreiTexte;
    static constexpr const char *Wort = "Punkt";
    static constexpr int Slots = 0;
    static QString Zeitpunkt(const TLektion &lektion);
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
};

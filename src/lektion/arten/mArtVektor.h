#pragma once

#include "mArt.h"

// A vector: its line in the vector list and its arrow in the picture.
struct TArtVektor : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::Vektor;
    static constexpr TZeilenform Form = TZeilenform::Punktnummern;
    static constexpr const char *Wort = "Vektor";
    static constexpr int Slots = 2;
    static QString Zeitpunkt(const TLektion &lektion);
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
};

#pragma once

#include "mArt.h"

// "Neue Darstellung": in the history only; a lesson file never holds it.
struct TArtNeu : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::Neu;
    static constexpr TZeilenform Form = TZeilenform::Keine;
    static constexpr const char *Wort = nullptr;
    static constexpr int Slots = 0;
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
};

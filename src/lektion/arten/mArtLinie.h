#pragma once

#include "mArt.h"

// "Punkte verbinden": a connecting line between the two picked points.
struct TArtLinie : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::Linie;
    static constexpr TZeilenform Form = TZeilenform::Punktnummern;
    static constexpr const char *Wort = "Linie";
    static constexpr int Slots = 2;
    static constexpr TFigur::TArt Figurart = TFigur::Linie;
    static QString Zeitpunkt(const TLektion &lektion);
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
    static QString Figurtext(const TLektion &lektion, const TFigur &f);
};

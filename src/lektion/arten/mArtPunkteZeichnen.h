#pragma once

#include "mArt.h"

// "Punkte zeichnen": every listed point plotted, each a dot of the picture.
struct TArtPunkteZeichnen : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::PunkteZeichnen;
    static constexpr TZeilenform Form = TZeilenform::NurWort;
    static constexpr const char *Wort = "Punkte zeichnen";
    static constexpr int Slots = 0;
    static constexpr TFigur::TArt Figurart = TFigur::Punkt;
    static QString Zeitpunkt(const TLektion &lektion);
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
    static QString Figurtext(const TLektion &lektion, const TFigur &f);
};

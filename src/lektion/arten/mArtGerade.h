#pragma once

#include "mArt.h"

// A Gerade: the line through two plotted points, drawn across the image.
struct TArtGerade : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::Gerade;
    static constexpr TZeilenform Form = TZeilenform::Punktnummern;
    static constexpr const char *Wort = "Gerade";
    static constexpr int Slots = 2;
    static constexpr TFigur::TArt Figurart = TFigur::Gerade;
    static TFigur Figur(const TSchritt &s) { return {Figurart, s.Von, s.Nach, 0}; }
    // Two points that are one are refused, in German.
    static QString Einwand(const TLektion &lektion, const TSchritt &s);
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
    static QString Figurtext(const TLektion &lektion, const TFigur &f);
};

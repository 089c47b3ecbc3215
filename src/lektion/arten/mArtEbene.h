#pragma once

#include "mArt.h"

// An Ebene: the plane through three plotted points, drawn as the exercise
// book draws it.
struct TArtEbene : TArtGrund
{
    static constexpr TSchritt::TArt Art = TSchritt::Ebene;
    static constexpr TZeilenform Form = TZeilenform::Punktnummern;
    static constexpr const char *Wort = "Ebene";
    static constexpr int Slots = 3;
    static constexpr TFigur::TArt Figurart = TFigur::Ebene;
    static TFigur Figur(const TSchritt &s) { return {Figurart, s.Von, s.Nach, s.Dritter}; }
    // Three points on one line, or two that are one, are refused, in German.
    static QString Einwand(const TLektion &lektion, const TSchritt &s);
    static bool Erlaubt(const TLektion &lektion, const TSchritt &s);
    static void Ausfuehren(TLektion &lektion, const TSchritt &s);
    static QString Gesprochen(const TLektion &lektion, const TSchritt &s);
    static QString Figurtext(const TLektion &lektion, const TFigur &f);
};

#pragma once

#include "mLektion.h"

#include <QString>

// ---- What every kind of step says of itself -----------------------------------------
//
// A kind of step is a type (mArtPunkt.h … mArtEbene.h) that names everything
// the program knows of it:
//   Art        its value of TSchritt::TArt
//   Form, Wort how its line in a lesson file reads: the word, then three
//              texts (a point), its slot numbers, or nothing; a kind of no
//              form is never written to a file
//   Slots      how many slot numbers follow the word
//   Zeitpunkt  why it may not come at all now, before its numbers are read
//   Einwand    why these slots cannot be drawn now, naming the points
//   Erlaubt    whether the step could be done now as its command does it
//   Ausfuehren the step run as its command runs it, through the lesson's
//              own commands
//   Gesprochen what undo and redo say of it
// A kind that leaves a figure in the picture names its TFigur::TArt
// (Figurart) and what the picture's description says of that figure
// (Figurtext); a Gerade and an Ebene also the figure their step draws
// (Figur), which TLektion::FigurEintragen keeps. mArten.h registers the kinds; the picture layer draws each
// one (TZeichnung).

enum class TZeilenform {
    Keine,        // never in a lesson file
    NurWort,      // the word alone
    DreiTexte,    // the word, a blank, three texts between "|"
    Punktnummern, // the word, then Slots numbers, each after a blank
};

// What a kind has no objection to.
struct TArtGrund
{
    static QString Zeitpunkt(const TLektion &) { return {}; }
    static QString Einwand(const TLektion &, const TSchritt &) { return {}; }
};

#pragma once

#include "mFiguren.h"
#include "mLektion.h"
#include "mTastbild.h"
#include "platform/canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

// ---- How a kind of step is drawn ----------------------------------------------------
//
// TZeichnung<K> is what the picture layer knows of the kind K (mArten.h):
//   Zeichnen  what the step draws on the screen's canvas, with the pen and
//             brush the picture's rules give it
//   Tasten    what the tactile print gets of it
// It is declared here only and defined once per kind, in its own unit
// (arten/mBild*.h); mZeichnungen.h gathers them. An output that dispatches
// to a kind without its TZeichnung does not build.
template <class K>
struct TZeichnung;

// The canvas a step is drawn on, and how many slots were listed when it
// was done: plotting draws the slots listed by then.
struct TBildstand
{
    TCanvas &Canvas;
    const TLektion &Lektion;
    int Punkte = 0;

    TPoint Punkt(int k) const;
};

// The tactile print being gathered from the lesson's steps. Lines and
// planes give their strokes and Spurpunkte with a place in the print's
// order (Folge, smaller first; within one place, in the order drawn): the
// lines' strokes before the planes', the planes' Spurpunkte, the corners of
// a Spurdreieck, labelled before the lines'.
class TTaststand
{
public:
    TTaststand(TTastbildInhalt &inhalt, const TLektion &lektion);

    TTastbildInhalt &Inhalt;
    const TLektion &Lektion;
    // The lesson's lines and planes, worked out once for the whole print.
    const TRaumfiguren Raum;

    void Strich(int folge, const TTastRaumstrich &s) { striche.emplace_back(folge, s); }
    void Marke(int folge, const TTastRaummarke &m) { marken.emplace_back(folge, m); }
    // The strokes and Spurpunkte handed over to Inhalt in the print's order.
    void Abschliessen();

private:
    std::vector<std::pair<int, TTastRaumstrich>> striche;
    std::vector<std::pair<int, TTastRaummarke>> marken;
};

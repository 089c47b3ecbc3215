#pragma once

#include "mGesprochen.h"

#include <QString>
#include <QStringList>

class TLektion;
struct TSchritt;

// ---- A step in words --------------------------------------------------------------

// What undo and redo tell of a step the lesson holds last: "Vektor von Red
// nach Lime", "Punkt Red: x 1, y 2, z 3", "Neue Darstellung".
QString gesprochenerSchritt(const TLektion &lektion, const TSchritt &s);

// ---- The picture in words -------------------------------------------------------
//
// What the coordinate image shows, for a screen reader: the coordinate
// system, then every dot, line and arrow drawn since the last "Neue
// Darstellung", each once. The same figures are the image's steps for the
// keyboard.
QStringList Bildfiguren(const TLektion &lektion);
QString Bildbeschreibung(const TLektion &lektion);

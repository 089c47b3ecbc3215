#pragma once

#include "mLektion.h"
#include "mRaumgeometrie.h"
#include "mTastraum.h"

#include <QString>
#include <QStringList>

// ---- Geraden and Ebenen in the tactile print ------------------------------------
//
// The tactile print draws the lesson's lines across the drawing and each
// plane as the book does (its Spurdreieck's sides, or its Spurgeraden, and
// through the origin the triangle of its points), dash-dotted
// (mTastraum.h), and names them in its legend with their equations,
// Spurpunkte and Lagen.

// A written text as braille reads it: the vector arrow over x left out, the
// minus sign and the subscript digits as plain characters, which the
// German braille table knows.
QString FuerBraille(QString text);

// The legend's lines for the lesson's lines and planes, after a key to their
// line type; empty without any.
QStringList TastRaumzeilen(const TLektion &lektion);

// Where a point of space lies in the tactile drawing, in units: a Spurpunkt
// or a point of the lesson. What each line and plane draws there is its
// kind's (arten/mBildGerade.h, arten/mBildEbene.h).
TTastRaumpunkt TastOrt(const TBruchpunkt &p);
TTastRaumpunkt TastOrt(const TPunkt &p);

#pragma once

#include "canvas.h"

#include <QSize>
#include <QString>

#include <vector>

class QIODevice;

// Writes the shapes as an SVG picture of `groesse` pixels, on white, with
// `titel` and `beschreibung` as its title and description (what a screen
// reader gives for the picture). The shapes are in pixels and already fitted
// to the picture (TCanvas::vectorShapes); lines have square caps, joins are
// round and polygons filled even-odd, as the vector forms draw them. False
// when the device refuses a write.
bool SvgSchreiben(QIODevice *ziel, QSize groesse, const QString &titel, const QString &beschreibung,
                  const std::vector<TShape> &formen);

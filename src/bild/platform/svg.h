#pragma once

#include "canvas.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vector>

// The shapes as the text of an SVG picture of `groesse` pixels, on white,
// with `titel` and `beschreibung` as its title and description (what a
// screen reader gives for the picture). The shapes are in pixels and already
// fitted to the picture (TCanvas::vectorShapes); lines have square caps,
// joins are round and polygons filled even-odd, as the vector forms draw
// them. Writing the text is the caller's, as for every file.
QByteArray SvgText(QSize groesse, const QString &titel, const QString &beschreibung,
                   const std::vector<TShape> &formen);

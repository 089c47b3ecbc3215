#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include "mTastbild.h"


class QPainter;
class QPagedPaintDevice;

// ---- The picture outside the program --------------------------------------------
//
// The coordinate image leaves the program as the bitmap it shows, or drawn
// again as vectors from the shapes its canvas keeps: the PDF and the printed
// page paint them through BildZeichnen, the SVG writes the same shapes as
// its own elements, so they show one picture.

// The coordinate image as shown, pixel for pixel.
QImage BildPixel();

// Draws the picture as vectors into `ziel`, in proportion, centred, and
// clipped to the picture.
void BildZeichnen(QPainter &painter, const QRectF &ziel);

// The picture as an SVG document the size of the image, described in words
// as a screen reader hears it.
QByteArray BildAlsSvg();

// The picture's page, as exported to PDF and printed: the picture across the
// page, below it the point list and the vector list as text, continued on
// further pages if they are long.
void BildseiteZeichnen(QPainter &painter, QPagedPaintDevice &seiten);

// Writes the picture as PNG, SVG or PDF (the picture's page with its lists,
// as BildseiteZeichnen lays it out), by the file's ending, wholly or not at
// all; EDateifehler names the file and the reason.
void BildExportieren(const QString &pfad);

// Puts the picture on the clipboard as a bitmap and as SVG.
void BildKopieren();

// The window's lesson as the tactile print takes it: the listed points and
// which of them are plotted, the arrows and connecting lines drawn, and the
// vector list.
TTastbildInhalt TastbildInhalt();

// Writes the tactile print of the window's lesson, wholly or not at all.
void TastbildExportieren(const QString &pfad);

#pragma once

#include "mFiguren.h"
#include "platform/canvas.h"
#include "platform/color.h"

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <utility>

// ---- Geraden and Ebenen in the coordinate image ------------------------------------
//
// A line is drawn across the whole image, its Spurpunkte inside the image
// crossed; a plane as the exercise book draws it: its Spurdreieck lightly
// shaded when it meets the three axes in three points, its Spurgeraden as far
// as the image shows them when it is parallel to one axis or two, and
// through the origin the shaded triangle of its three points with its
// Spurgeraden. The colours are none of the points', the arrows' or the
// connecting lines'. Pen and brush are given back as they were, so what is
// drawn after keeps the picture's own rules.

inline constexpr TColor kGeradenfarbe = 0x0080FF;   // orange
inline constexpr TColor kEbenenfarbe = 0x99329A;    // violet
inline constexpr TColor kEbenenschatten = Durchscheinend(kEbenenfarbe, 24);

// Screen position of an exact point, for placing only.
QPointF Bildort(const TBruchpunkt &p);

// The part inside [0, W] x [0, H] of the line through p with screen
// direction d; none when it misses the image or d is no direction.
std::optional<std::pair<QPointF, QPointF>> Bildausschnitt(QPointF p, QPointF d, QSizeF bild);

// The line g, drawn onto the canvas.
void GeradeZeichnen(TCanvas &canvas, const TGerade &g);
// The plane e, the lesson's figure f, drawn onto the canvas.
void EbeneZeichnen(TCanvas &canvas, const TLektion &lektion, const TFigur &f, const TEbene &e);

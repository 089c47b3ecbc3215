#pragma once

#include "mBildmittel.h"
#include "mLektion.h"
#include "mProjektion.h"
#include "platform/canvas.h"
#include "platform/color.h"

#include <QObject>
#include <QSize>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// ---- The picture of the lesson ----------------------------------------------------
//
// The coordinate image is drawn here, from the lesson alone: the coordinate
// system, the dots, the connecting lines and the arrows, as the lesson's
// commands happen. The canvas's pen and brush keep what the last drawing set,
// so a dot plotted after an arrow is filled black. The main window shows this
// canvas; export, print and the clipboard read it (the tactile print is
// drawn from the lesson itself). No window is needed to draw it.

// ---- The one picture -------------------------------------------------------------

class TBild : public QObject
{
    Q_OBJECT

public:
    // The picture of `lektion`, drawn as its commands happen.
    explicit TBild(const TLektion &lektion);

    // The canvas the picture is drawn on; made at the first use, at ratio 1,
    // with the empty coordinate system.
    TCanvas &Canvas();

    // A fresh white canvas, drawn `ratio` device pixels to a pixel, with
    // nothing on it yet: a new window draws its coordinate system onto it.
    void Anfangen(qreal ratio = 1.0);
    // A fresh canvas at `ratio` with the lesson's picture drawn again from
    // its steps, exactly as they drew it: what a rebuilt window shows.
    void Nachzeichnen(qreal ratio);

    // Grid, axes and ticks of the empty coordinate system around the origin.
    void zeichnen();

signals:
    // The canvas was replaced by a fresh one.
    void leinwandGewechselt();

private:
    // What each command of the lesson draws.
    void neuZeichnen();
    // The step just done, drawn as its kind draws it (mZeichnungen.h).
    void schrittZeichnen(const TSchritt &s);
    void zurueckZeichnen();

    const TLektion &lektion;
    std::unique_ptr<TCanvas> canvas;
    // The canvas's mark before each step of the lesson's history drawn on
    // it, the last step's last; a canvas made later has none for the
    // steps before it.
    // Only the last few "Neue Darstellung" are kept so (each holds the whole
    // picture it blanked); undo past them draws again from the lesson.
    struct TMarke
    {
        TCanvas::Mark Stand;
        bool Neu = false; // taken before a "Neue Darstellung"
    };
    std::vector<TMarke> marken;
    void markeSetzen();
    // Whether "Neue Darstellung" blanked this canvas since it was made.
    bool geleert = false;
};

// The one picture, of the one lesson (Lektion()).
TBild &Bild();

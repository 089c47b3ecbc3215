#include "mBild.h"

#include "mSchraegbild.h"
#include "mZeichnungen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// ---- The one picture -------------------------------------------------------------

TBild::TBild(const TLektion &lektion) : lektion(lektion)
{
    connect(&lektion, &TLektion::neu, this, &TBild::neuZeichnen);
    // What each command draws is its step's, the one it just added.
    auto gezeichnet = [this] { schrittZeichnen(this->lektion.Schritte().constLast()); };
    connect(&lektion, &TLektion::punkteGezeichnet, this, gezeichnet);
    connect(&lektion, &TLektion::vektorDargestellt, this, [gezeichnet](bool, bool mitPfeil) {
        if (mitPfeil)
            gezeichnet();
    });
    connect(&lektion, &TLektion::punkteVerbunden, this, [gezeichnet](bool verbunden) {
        if (verbunden)
            gezeichnet();
    });
    connect(&lektion, &TLektion::figurEingetragen, this, gezeichnet);
    connect(&lektion, &TLektion::schrittGemerkt, this, &TBild::markeSetzen);
    connect(&lektion, &TLektion::zurueckgenommen, this, &TBild::zurueckZeichnen);
    connect(&lektion, &TLektion::verlaufBegonnen, this, [this] {
        marken.clear();
        Canvas().forgetMarks();
    });
}

// The picture as it stood before the step undone, taken back on the canvas;
// drawn again from the lesson's steps where the canvas is younger than it.
void TBild::zurueckZeichnen()
{
    if (marken.empty()) {
        Nachzeichnen(Canvas().devicePixelRatio());
        return;
    }
    Canvas().restore(marken.back().Stand);
    marken.pop_back();
}

void TBild::markeSetzen()
{
    // Enough for undo to step back across a few new pictures at once; each
    // one kept costs a whole picture's shapes.
    constexpr std::ptrdiff_t kNeueBehalten = 8;
    const bool neu = lektion.LetzteHandlung().Art == TSchritt::Neu;
    marken.push_back({Canvas().mark(), neu});
    if (!neu || std::count_if(marken.begin(), marken.end(), [](const TMarke &m) { return m.Neu; }) <= kNeueBehalten)
        return;
    // The oldest "Neue Darstellung" goes with every mark up to it; the mark
    // after it, which the newest one always is at most, stays.
    const auto aeltestes = std::find_if(marken.begin(), marken.end(), [](const TMarke &m) { return m.Neu; });
    Canvas().forgetBefore(std::next(aeltestes)->Stand);
    marken.erase(marken.begin(), std::next(aeltestes));
}

TBild &Bild()
{
    static TBild bild(Lektion());
    return bild;
}

TCanvas &TBild::Canvas()
{
    if (!canvas) {
        Anfangen();
        zeichnen();
    }
    return *canvas;
}

void TBild::Anfangen(qreal ratio)
{
    canvas = std::make_unique<TCanvas>(kBildGroesse, ratio);
    geleert = false;
    marken.clear();
    emit leinwandGewechselt();
}

void TBild::Nachzeichnen(qreal ratio)
{
    const bool warGeleert = geleert;
    Anfangen(ratio);
    zeichnen();
    if (warGeleert)
        neuZeichnen();
    // A point takes the next slot, so plotting draws the slots listed by then.
    TBildstand bild{Canvas(), lektion, 0};
    for (const TSchritt &s : lektion.Schritte())
        SchrittZeichnen(bild, s);
}

void TBild::schrittZeichnen(const TSchritt &s)
{
    TBildstand bild{Canvas(), lektion, lektion.Anzahl()};
    SchrittZeichnen(bild, s);
}

void TBild::zeichnen()
{
    TCanvas &canvas = Canvas();
    const int W = canvas.Width();
    const int H = canvas.Height();
    const int UX = UrsprungX;
    const int UY = UrsprungY;

    auto strich = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };

    // Grid: one line every unit of y and z, none through the origin, where
    // the axes stand. The loops run far past any image; the canvas clips.
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clGray;
    for (int i = 1; i <= 500; ++i)
        strich(0, UY + 20 * i, W, UY + 20 * i);
    for (int i = 1; i <= 500; ++i)
        strich(0, UY - 20 * i, W, UY - 20 * i);
    for (int i = 1; i <= 500; ++i)
        strich(UX + 20 * i, 0, UX + 20 * i, H);
    for (int i = 1; i <= 500; ++i)
        strich(UX - 20 * i, 0, UX - 20 * i, H);

    canvas.Pen.Width = 3;
    canvas.Pen.Color = clBlack;
    strich(0, UY, W, UY);
    strich(UX, 0, UX, H);
    const int d = (W - H) / 2;
    strich(d, H, d + H, 0);

    // Ticks: every fifth one is drawn wider.
    auto tickbreite = [&canvas](int i) { canvas.Pen.Width = (i % 5 == 0) ? 3 : 2; };
    for (int i = 1; i <= 100; ++i) {
        tickbreite(i);
        strich(UX + 20 * i, UY - 5, UX + 20 * i, UY + 5);
    }
    for (int i = 1; i <= 100; ++i) {
        tickbreite(i);
        strich(UX - 20 * i, UY - 5, UX - 20 * i, UY + 5);
    }
    for (int i = 1; i <= 100; ++i) {
        tickbreite(i);
        strich(UX - 5, UY - 20 * i, UX + 5, UY - 20 * i);
    }
    for (int i = 1; i <= 100; ++i) {
        tickbreite(i);
        strich(UX - 5, UY + 20 * i, UX + 5, UY + 20 * i);
    }
    for (int i = 1; i <= 100; ++i) {
        tickbreite(i);
        strich(UX + 10 * i - 10, UY - 10 * i, UX + 10 * i + 10, UY - 10 * i);
    }
    for (int i = 1; i <= 100; ++i) {
        tickbreite(i);
        strich(UX - 10 * i - 10, UY + 10 * i, UX - 10 * i + 10, UY + 10 * i);
    }
}

void TBild::neuZeichnen()
{
    TCanvas &canvas = Canvas();
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    // Blank the whole image; the pen keeps the width the last drawing left.
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    geleert = true;
    zeichnen();
}

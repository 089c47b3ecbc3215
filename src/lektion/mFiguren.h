#pragma once

#include "mLektion.h"
#include "mRaumgeometrie.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// ---- The lesson's Geraden and Ebenen ---------------------------------------------
//
// The lines through two plotted points and the planes through three, as the
// lesson holds them among its figures: their names, their exact geometry,
// the lines the list shows of them and how they lie to each other.
//
// Lines are named g, h, k, l, m, n, p, q, u, v, w and planes E, F, G, H, K,
// L, M, N, P, Q, R, as the exercise book names them: i and j are left out
// (indices), o and O (they read as 0), r, s and t (the parameters), I and J,
// and S and D (Spurpunkte and Durchstoßpunkte are called so). After the
// last letter the names go on with a number: g2, h2, …

QString Geradenname(int i); // i = 0 for the first line
QString Ebenenname(int i);

struct TRaumgerade
{
    TFigur Figur;
    QString Name;
    TGerade Gerade;
};

struct TRaumebene
{
    TFigur Figur;
    QString Name;
    TEbene Ebene;
};

struct TRaumfiguren
{
    QList<TRaumgerade> Geraden;
    QList<TRaumebene> Ebenen;
    bool leer() const { return Geraden.isEmpty() && Ebenen.isEmpty(); }
};

// The lesson's lines and planes in the order drawn.
TRaumfiguren Raumfiguren(const TLektion &lektion);

TGitterpunkt Gitterpunkt(const TPunkt &p);

// Why a figure of kind `art` (a Gerade or an Ebene, its word `figur`)
// through the first `anzahl` slots of s cannot be drawn now, in German,
// naming the points: a slot not listed or not plotted yet, points that make
// no such figure (`urteilen`, asked of the plotted points), or the same
// figure, through the same points in any order, drawn already (`name`
// names the figures of its kind by number). Empty when it can.
QString Raumeinwand(const TLektion &lektion, const TSchritt &s, const QString &figur, int anzahl, TFigur::TArt art,
                    QString (*name)(int), TFigurenurteil (*urteilen)(const std::array<TGitterpunkt, 3> &));

// The list's lines for them: each line's Parameterform and Spurpunkte, each
// plane's Parameterform, Koordinatenform and Spurpunkte, then how every two
// lines and every line and plane lie. Empty when there are none.
QStringList Raumliste(const TLektion &lektion);

// The same lines, each with what a screen reader says of it.
struct TRaumzeile
{
    QString Text, Gesprochen;
};
QList<TRaumzeile> Raumzeilen(const TLektion &lektion);

// What the screen reader hears of the figure f, which is the last of the
// lesson's figures or one before it: "Ebene E durch Red, Lime und Yellow:
// 2 x plus 3 y plus 6 z gleich 12; Spurpunkte auf der x-Achse bei 6, …",
// and how it lies to the lines and planes drawn before it.
QString gesprocheneRaumfigur(const TLektion &lektion, const TFigur &f);

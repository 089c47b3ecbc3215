#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

struct TSchritt;
class QListWidget;
class QWidget;

// ---- Results told to a screen reader ------------------------------------------
//
// What the program draws or computes is told at once, without moving the
// focus: the text shows in a notification of the active window. The
// notification is never drawn, so the windows look as they always do.

void ansagen(const QString &text);

// The last text told, for tests; empty before the first.
QString letzteAnsage();

// While one stands, nothing is told: a lesson played back step by step would
// tell every step, and the listener would hear only a jumble.
class TStilleAnsage
{
public:
    TStilleAnsage();
    ~TStilleAnsage();
    TStilleAnsage(const TStilleAnsage &) = delete;
    TStilleAnsage &operator=(const TStilleAnsage &) = delete;
};

// ---- Texts that are heard, not spelled ---------------------------------------------
//
// Brackets and bars are read out as punctuation, so what is told names the
// coordinates in words. The colour names stay those on the screen.

// "minus 2" for -2.
QString gesprochen(std::int64_t zahl);
// "x 1, y 2, z 3": the values the store holds for slot k.
QString gesprocheneKoordinaten(int k);
// "Punkt Red: x 1, y 2, z 3".
QString gesprochenerPunkt(int k);
// "Vektor von Red nach Lime: 3, minus 2, minus 5".
QString gesprochenerVektor(int von, int nach);
// What undo and redo tell of a step the lesson holds last: "Vektor von Red
// nach Lime", "Punkt Red: x 1, y 2, z 3", "Neue Darstellung".
QString gesprochenerSchritt(const TSchritt &s);

// ---- The picture in words -------------------------------------------------------
//
// What the coordinate image shows, for a screen reader: the coordinate
// system, then every dot, line and arrow drawn since the last "Neue
// Darstellung", each once. The same figures are the image's steps for the
// keyboard.
QStringList Bildfiguren();
QString Bildbeschreibung();

// ---- Lists ------------------------------------------------------------------------

// The list reads its current entry whenever it gets the focus.
void listeVorlesen(QListWidget *liste);
// The entry just added is read as `gesprochen` and becomes the current one,
// without being selected.
void neuerEintrag(QListWidget *liste, const QString &gesprochen);

// ---- Windows ----------------------------------------------------------------------

// A top-level window that a screen reader presents as a frame, leaving out
// the children marked as decoration. The last one made so is the main
// window, which is told what happens while no other window is active.
void alsFenster(QWidget *fenster);
void alsSchmuck(QWidget *widget);

#pragma once

#include "mBeschreibung.h"

#include <QString>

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
// A window beside the main window, presented as a frame too: a screen reader
// names a dialog again before every text told in it.
void alsRahmen(QWidget *fenster);

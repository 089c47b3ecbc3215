#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QWidget;

// ---- Presentation size ------------------------------------------------------
//
// The whole program drawn larger for a classroom or a projector, the way
// high-DPI scaling draws it: the designed layout stays, every pixel grows, and
// the picture stays sharp because the canvas draws at device pixels. A size
// chosen in the running program is kept and applies at once: the windows are
// made anew at it, over the lesson as it stands. Built against another Qt
// than the one whose private scale factor this relies on, it applies from
// the next start instead. `tessomat --groesse 150` applies to that one run
// and keeps nothing.

// The sizes offered, in per cent.
inline constexpr int kGroessen[] = {100, 125, 150, 200};

// The size a text names ("150"), or nothing for any other text.
std::optional<int> GroesseAusText(QStringView text);

// The size kept for the next start: 100 when none is kept or the kept value
// is no size offered. Read without Qt, since it is read before the
// application exists and start-up should not wait for it.
int GespeicherteGroesse();
// Keeps the size through QSettings, in the user's configuration folder.
void GroesseSpeichern(int prozent);

// How many arguments from argv[i] on name a valid size ("--groesse 150" is 2,
// "--groesse=150" is 1), 0 if argv[i] names none or a wrong one.
int GroessenArgumente(int argc, char *argv[], int i);

// Before the QApplication exists: the size of this run, from the command line
// or else the kept one, becomes Qt's scale factor, on top of one the desktop
// sets already.
void GroesseVorbereiten(int argc, char *argv[]);
// The size this run is drawn in.
int Laufgroesse();

// Whether the designed window fits a screen with that much room (in this
// run's logical pixels) at the size. 100 % always fits: it is the design.
bool GroessePasst(int prozent, QSize platz);

// "Größe" in the context menus of the widgets given: the sizes, checkable and
// one at a time, the ones too large for the window's screen disabled; and the
// window's keys Ctrl++ (also Ctrl+=) and Ctrl+- to step, Ctrl+0 for 100 %.
void GroesseEinrichten(QWidget *fenster, std::initializer_list<QWidget *> mitMenue);

// Whether a chosen size applies at once: Qt's scale factor can be set in the
// running program, and the windows' maker has said how to rebuild them.
bool GroesseSofort();
// How the windows are made anew at another size: the old ones go, then
// GroesseAnwenden, then the new ones come.
void GroesseNeuAufbauen(std::function<void()> neuaufbau);
// This run's size becomes Qt's scale factor; only while no window exists.
void GroesseAnwenden();

// The size commands are off while the point or the vector dialog is open:
// the windows cannot be rebuilt under a dialog.
void GroessenbefehleSperren(bool gesperrt);

// Chooses a size: keeps it, checks it in the menu, tells it to a screen
// reader and, when it differs from this run's, rebuilds the windows at it
// right after the command, or else says that it applies from the next start.
void GroesseWaehlen(int prozent);
void GroesserClick();
void KleinerClick();

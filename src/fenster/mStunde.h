#pragma once

#include "mStundendatei.h"
#include "platform/sysutils.h"

#include <QString>

// ---- The lesson in the window ---------------------------------------------------
//
// Every command that leaves a mark (a committed point, plotting, a vector, a
// line, an arrow) is a step of the lesson (mLektion.h); "Neue Darstellung"
// starts anew. Saved, these steps are the lesson file; opened, a lesson is
// played back through the same commands, so the window ends as if it had all
// been done by hand. Undo plays back all steps but the last.

// The steps since the last "Neue Darstellung", oldest first.
const TStunde &Protokoll();

// "Neue Darstellung", then every step as its command would do it, told as
// nothing; a fresh history starts. The steps must be a lesson as StundeLesen
// accepts it.
void StundeAbspielen(const TStunde &stunde);

// Undo and redo of the last step, told as "Rückgängig: …" and "Wiederholt: …".
// The focus stays where it was if that control is still enabled.
void StundeRueckgaengig();
void StundeWiederholen();

// Plays a lesson given as its text, as a file would be opened, but names
// no file; raises EDateifehler when the text is no lesson.
void StundeTextAbspielen(const QByteArray &text);

// The lesson file the window shows, empty when none.
QString StundenDatei();

// Plays the file's lesson and names it in the window title. A file that is
// refused (EDateifehler, naming the file, the line and what is wrong there)
// leaves the window exactly as it was.
void StundeOeffnen(const QString &pfad);

// Writes the steps so far, wholly or not at all: an existing file stays as it
// was when the writing fails (EDateifehler).
void StundeSpeichern(const QString &pfad);

#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Where writing a file failed: the file could not be made, or its content
// could not all be written and kept.
enum class TSchreibschritt { Anlegen, Schreiben };

// Writes the file at `pfad` wholly or not at all: the content goes to a file
// of its own beside it, which takes the name only once every byte is written,
// so a failure leaves an existing file as it was and nothing new behind.
// `schreiben` writes the content and returns false when it could not; it may
// also raise EDateifehler itself. A failure raises EDateifehler with the text
// that `meldung` makes of the step and the system's reason.
void DateiSchreiben(const QString &pfad, const std::function<bool(QIODevice *)> &schreiben,
                    const std::function<QString(TSchreibschritt, const QString &grund)> &meldung);

/*
 * Keeps the log of the lesson's steps and the name of its file, and turns lessons into files and
 * back. Opening reads and checks the whole file, then plays the steps through the main window's
 * own handlers and the dialogs' functions, as if done by hand. Saving writes the log, not the file
 * opened last. Playing and naming go through the global Tessomat, so the window must exist before
 * a lesson is opened, played or saved.
 */
#include "mStunde.h"

#include "mAnsage.h"
#include "mTessomat.h"
#include "mVektoren.h"
#include "platform/dateilesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>

namespace {

// Made on first use, so the log is ready however early another file's code asks for it.
TStunde &protokoll()
{
    static TStunde schritte;
    return schritte;
}

QString &datei()
{
    static QString pfad;
    return pfad;
}

// Sets path and title together so that they cannot disagree; an empty path brings back the bare
// program name.
void dateiNennen(const QString &pfad)
{
    datei() = pfad;
    Tessomat->setWindowTitle(pfad.isEmpty() ? QStringLiteral("Tessomat")
                                            : QFileInfo(pfad).fileName()
                                                  + QStringLiteral(" – Tessomat"));
}

QString genannt(const QString &pfad)
{
    return u'„' + QDir::toNativeSeparators(pfad) + u'“';
}

[[noreturn]] void nichtZuOeffnen(const QString &pfad, int zeile, const QString &grund)
{
    QString text = QStringLiteral("Die Stunde %1 lässt sich nicht öffnen.\n").arg(genannt(pfad));
    if (zeile > 0)
        text += QStringLiteral("Zeile %1: ").arg(zeile);
    throw EStundenfehler(text + grund);
}

// A point as the point dialog hands it over and the main window commits it.
void punktUebernehmen(const TSchritt &s)
{
    Tessomat->EdX1Versteckt->setText(s.X);
    Tessomat->EdY1Versteckt->setText(s.Y);
    Tessomat->EdZ1Versteckt->setText(s.Z);
    Tessomat->BtPunkte->setEnabled(true);
    Tessomat->BtVektoren->setEnabled(false);
    // Calls the tick handler directly, so the point is committed before the next step instead of
    // waiting for the event loop.
    Tessomat->Timer1Timer();
}

} // namespace

// A reference to the log itself: what the caller sees changes with later calls of Protokollieren
// and StundeVergessen. Copy it to keep a fixed state.
const TStunde &Protokoll()
{
    return protokoll();
}

void Protokollieren(const TSchritt &schritt)
{
    protokoll() << schritt;
}

void StundeVergessen()
{
    // The log can be cleared while there is no window; only the title needs one.
    protokoll().clear();
    if (Tessomat)
        dateiNennen(QString());
}

void StundeAbspielen(const TStunde &stunde)
{
    // Stands until the function is left, by an exception too.
    const TStilleAnsage still;
    // The slot numbers in the steps count from an empty picture, so the old one has to go first.
    Tessomat->BtNeuClick();
    for (const TSchritt &s : stunde) {
        switch (s.Art) {
        case TSchritt::Punkt:
            punktUebernehmen(s);
            break;
        case TSchritt::PunkteZeichnen:
            Tessomat->BtPunkteClick();
            break;
        case TSchritt::Vektor:
            AuswahlErster(s.Von);
            AuswahlZweiter(s.Nach);
            VektorDarstellen();
            break;
        case TSchritt::Linie:
            AuswahlErster(s.Von);
            AuswahlZweiter(s.Nach);
            PunkteVerbinden();
            break;
        case TSchritt::Pfeil:
            // Picked, the dialog closed with "Fertig / Schließen", and the
            // arrow drawn from a new one: only the slot numbers remain.
            AuswahlErster(s.Von);
            AuswahlZweiter(s.Nach);
            // Emptying the two selections is all that sets this case apart from Vektor; the calls
            // are otherwise the same.
            Auswahl1.clear();
            Auswahl2.clear();
            VektorDarstellen();
            break;
        }
    }
}

// The whole text is read before the first step is played, so a wrong line throws while the current
// picture still stands.
void StundeTextAbspielen(const QByteArray &text)
{
    const auto gelesen = StundeLesen(text);
    if (const auto *fehler = std::get_if<TLesefehler>(&gelesen))
        throw EStundenfehler(QStringLiteral("Die Stunde lässt sich nicht abspielen.\nZeile %1: %2")
                                 .arg(fehler->Zeile)
                                 .arg(fehler->Text));
    StundeAbspielen(std::get<TStunde>(gelesen));
}

QString StundenDatei()
{
    return datei();
}

TStunde StundeLaden(const QString &pfad)
{
    // One byte more than allowed is enough to tell a file that is too large.
    const auto inhalt = DateiLesen(pfad, MaxStundenGroesse + 1);
    if (const auto *grund = std::get_if<QString>(&inhalt))
        nichtZuOeffnen(pfad, 0, *grund);
    const QByteArray &bytes = std::get<QByteArray>(inhalt);
    const auto gelesen = StundeLesen(bytes);
    if (const auto *fehler = std::get_if<TLesefehler>(&gelesen))
        nichtZuOeffnen(pfad, fehler->Zeile, fehler->Text);
    return std::get<TStunde>(gelesen);
}

void StundeOeffnen(const QString &pfad)
{
    // A long lesson takes a moment to read and play; the pointer says so.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the pointer back even when loading or playing throws.
    const auto zurueck = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // Loading comes before playing: a file that is refused throws here, with the picture, the log
    // and the title as they were.
    const TStunde stunde = StundeLaden(pfad);
    StundeAbspielen(stunde);
    dateiNennen(pfad);
    // One word for the whole lesson instead of one for every step.
    const int punkte = std::min(Tessomat->LiBoPunkte->count(), MaxPunkte);
    const int vektoren = Tessomat->LiBoVektoren->count();
    // The silence ended when StundeAbspielen returned, so this is heard, for example "Stunde
    // a.tessomat geöffnet: 1 Punkt, 2 Vektoren."
    ansagen(QStringLiteral("Stunde %1 geöffnet: %2 %3, %4 %5.")
                .arg(QFileInfo(pfad).fileName())
                .arg(punkte)
                .arg(punkte == 1 ? QStringLiteral("Punkt") : QStringLiteral("Punkte"))
                .arg(vektoren)
                .arg(vektoren == 1 ? QStringLiteral("Vektor") : QStringLiteral("Vektoren")));
}

void StundeSpeichern(const QString &pfad)
{
    const QString kopf =
        QStringLiteral("Die Stunde %1 lässt sich nicht speichern.\n").arg(genannt(pfad));
    const QByteArray text = StundeSchreiben(Protokoll());
    // QSaveFile writes to a temporary file and gives it the name at commit(); left without that,
    // it discards what was written.
    QSaveFile file(pfad);
    if (!file.open(QIODevice::WriteOnly))
        throw EStundenfehler(kopf + QStringLiteral("Dort lässt sich keine Datei anlegen"));
    // The last buffered bytes are written by flush(); commit() alone would
    // not notice if they could not be.
    if (file.write(text) != text.size() || !file.flush() || !file.commit())
        throw EStundenfehler(kopf + QStringLiteral("Beim Schreiben ging etwas schief, vielleicht "
                                                   "ist der Datenträger voll. Eine schon "
                                                   "vorhandene Datei bleibt, wie sie war"));
    // Reached only after commit() succeeded, so a failed save keeps the former name and title.
    dateiNennen(pfad);
}

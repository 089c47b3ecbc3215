#include "mStunde.h"

#include "mAnsage.h"
#include "mLektion.h"
#include "platform/dateilesen.h"
#include "platform/dateischreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>

namespace {

QString genannt(const QString &pfad)
{
    return u'„' + QDir::toNativeSeparators(pfad) + u'“';
}

[[noreturn]] void nichtZuOeffnen(const QString &pfad, int zeile, const QString &grund)
{
    QString text = QStringLiteral("Die Stunde %1 lässt sich nicht öffnen.\n").arg(genannt(pfad));
    if (zeile > 0)
        text += QStringLiteral("Zeile %1: ").arg(zeile);
    throw EDateifehler(text + grund, zeile);
}

// Runs an undo or redo quietly, to be told as one. The play-back disables
// and enables commands on its way; the focus goes back where it was when
// that control is enabled at the end.
void nachspielen(void (TLektion::*befehl)())
{
    QPointer<QWidget> fokus = QApplication::focusWidget();
    {
        const TStilleAnsage still;
        (Lektion().*befehl)();
    }
    if (fokus && fokus->isEnabled() && !fokus->hasFocus())
        fokus->setFocus();
}

// Reads and checks a lesson file; nothing in the window changes.
TStunde StundeLaden(const QString &pfad);

} // namespace

const TStunde &Protokoll()
{
    return Lektion().Schritte();
}

void StundeAbspielen(const TStunde &stunde)
{
    const TStilleAnsage still;
    Lektion().Abspielen(stunde);
}

void StundeRueckgaengig()
{
    if (!Lektion().KannRueckgaengig())
        return;
    // Told before it goes: after the undo the lesson no longer holds it.
    const QString was = gesprochenerSchritt(Lektion(), Lektion().LetzteHandlung());
    nachspielen(&TLektion::Rueckgaengig);
    ansagen(QStringLiteral("Rückgängig: ") + was);
}

void StundeWiederholen()
{
    if (!Lektion().KannWiederholen())
        return;
    nachspielen(&TLektion::Wiederholen);
    ansagen(QStringLiteral("Wiederholt: ") + gesprochenerSchritt(Lektion(), Lektion().LetzteHandlung()));
}

void StundeTextAbspielen(const QByteArray &text)
{
    TStunde stunde;
    try {
        stunde = StundeLesen(text);
    } catch (const EDateifehler &fehler) {
        throw EDateifehler(QStringLiteral("Die Stunde lässt sich nicht abspielen.\nZeile %1: %2")
                               .arg(fehler.Zeile())
                               .arg(fehler.Text()),
                           fehler.Zeile());
    }
    StundeAbspielen(stunde);
}

QString StundenDatei()
{
    return Lektion().Datei();
}

namespace {

TStunde StundeLaden(const QString &pfad)
{
    // One byte more than allowed is enough to tell a file that is too large.
    try {
        return StundeLesen(DateiLesen(pfad, MaxStundenGroesse + 1));
    } catch (const EDateifehler &fehler) {
        nichtZuOeffnen(pfad, fehler.Zeile(), fehler.Text());
    }
}

} // namespace

void StundeOeffnen(const QString &pfad)
{
    // A long lesson takes a moment to read and play; the pointer says so.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto zurueck = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const TStunde stunde = StundeLaden(pfad);
    StundeAbspielen(stunde);
    Lektion().DateiNennen(pfad);
    // One word for the whole lesson instead of one for every step.
    const int punkte = Lektion().Anzahl();
    const int vektoren = int(Lektion().Vektoren().size());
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
    DateiSchreiben(pfad, [&text](QIODevice *datei) { return datei->write(text) == text.size(); }, kopf);
    Lektion().DateiNennen(pfad);
}

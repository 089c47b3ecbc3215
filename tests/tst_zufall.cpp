// Random use of the real windows: thousands of seeded actions on every
// button, edit and box of the program, with its rules checked after each one.
//
//   TESSOMAT_SEED=1234 tst_zufall     replays the run of that seed
//   TESSOMAT_STEPS=50000 tst_zufall   a longer run
//
// A step is one action: a click in the main window, or one action inside an
// open dialog. Every dialog episode opens the dialog, acts in it and closes it
// again before the click that opened it returns. A dialog left open fails the
// run and is closed by force; one that hangs ends it through the test's
// timeout.

#include "mHilfe.h"
#include "mPunkte.h"
#include "mTessomat.h"
#include "mVektoren.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/sysutils.h"
#include "programm.h"

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <optional>

namespace {

// A few seconds, also under the sanitizers. Under Wine a step takes some
// 0.4 s, so there a tenth of the run keeps within QtTest's five minutes for
// a test function; that every part is reached is checked by the longer runs.
#ifdef Q_OS_WIN
constexpr int kStandardSchritte = 500;
#else
constexpr int kStandardSchritte = 5000;
#endif

// Must match the list's closing entry character for character, since pruefenImDialog compares
// whole lists with QCOMPARE.
const QString kEndzeile = QStringLiteral("---Ende---Keine weiteren Punkte möglich---");
// In logical pixels; the canvas image itself is compared against this size times the device pixel
// ratio.
constexpr QSize kBildgroesse(737, 704);

// Reads base 10, so an unset, empty, negative, non-numeric or too large value gives `standard`. A
// plain 0 counts as a value: TESSOMAT_STEPS=0 skips the walk and goes straight to the end of the
// run.
quint32 umgebungszahl(const char *name, quint32 standard)
{
    bool ok = false;
    const quint32 wert = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? wert : standard;
}

// Keeps the log and the failure messages readable: 40 characters stay whole, while a text of
// 10,000 becomes its first 30 and the count.
QString kurz(const QString &text)
{
    if (text.size() <= 40)
        return text;
    return QStringLiteral("%1…(%2 Zeichen)").arg(text.left(30)).arg(text.size());
}

// What the program accepts as a coordinate, for the model: nullopt where the
// conversion raises its error.
std::optional<qint32> alsZahl(const QString &text)
{
    // Only EConvertError becomes nullopt; another exception passes through to the caller.
    try {
        return StrToInt(text);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// Keys carry one character each, as a keyboard types them; a long text and
// characters beyond the basic plane arrive at once, as an input method hands
// them over.
void tippe(QLineEdit *edit, const QString &text, bool ersetzen)
{
    if (ersetzen) {
        // The selection is deleted before the text arrives, so an empty `text` leaves an empty
        // edit.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
    } else {
        // The caller expects the old text plus the new, so the cursor has to stand at the end
        // whatever earlier keys did to it.
        QTest::keyClick(edit, Qt::Key_End);
    }
    // Sent key by key, a surrogate pair would arrive as two separate halves. One commit event also
    // spares the long texts thousands of single key events.
    const bool eingabemethode =
        text.size() > 64 || std::any_of(text.begin(), text.end(), [](QChar c) {
            return c.isSurrogate();
        });
    if (eingabemethode) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(edit, &event);
        return;
    }
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Qt's key codes for printable ASCII equal the upper-case character: 'a' (0x61) gives
        // 0x41, which is Qt::Key_A. Other characters have no simple key here; the edit takes them
        // from the text of the event.
        const auto taste = u < 0x7f ? Qt::Key(QChar(u).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, taste, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Walks through the program at random and keeps a small model beside it. An action logs itself
// with schritt, clicks the real widget and updates `modell` from what the click should have done;
// pruefen and pruefenImDialog then compare the window and the lesson store with the model. Dialog
// actions go through mitDialog, which runs an episode while the opening click is still waiting. A
// failing QCOMPARE or QVERIFY leaves just the function or lambda it stands in, so callers must ask
// currentTestFailed before they go on.
class TestZufall : public TProgrammTest
{
    Q_OBJECT

private slots:
    void cleanup();
    void zufallsgebrauch();

private:
    // What the program must show, kept by the test from the actions alone.
    struct Modell
    {
        QStringList punktzeilen;      // committed point lines
        bool punkteZeichnen = false;  // a point accepted since plotting or reset
        bool vektoren = false;        // plotted with two or more lines, no point dialog since
        // The model keeps a count, not the texts: a new line's text is compared once, in
        // vektorEpisode, right after the click that makes it.
        int vektorzeilen = 0;
    };
    struct Zaehler
    {
        // These counters steer nothing. They feed the closing summary, and some of them prove that
        // a long run reached the parts it should.
        int punkte = 0, fehlermeldungen = 0, vektorzeilen = 0, verbindungen = 0, zeichnen = 0,
            resets = 0, hilfen = 0, vollerSpeicher = 0, gesperrteKlicks = 0;
    };

    // One weighted choice among `gewichte`; returns the index.
    int wahl(std::initializer_list<int> gewichte);
    QString zufallstext();
    QString zufallszahl(int von, int bis);

    void schritt(const QString &was);
    bool weiter() const;
    void pruefen();
    void pruefenImDialog();

    // Clicks `knopf`, which may open a modal dialog; `episode` runs on it
    // while it shows and must leave it closed. Returns whether a dialog opened.
    bool mitDialog(QPushButton *knopf, const std::function<void(QDialog *)> &episode);

    void neuerPunkt();
    void punkteZeichnen();
    void vektorenDialog();
    void neueDarstellung();
    void hilfe();
    void beenden();

    // `angenommen` stays empty unless "Okay" was accepted; it then holds the three texts as typed,
    // for neuerPunkt to build the expected line.
    void punktEpisode(TPunkte *dialog, std::optional<std::array<QString, 3>> &angenommen);
    void vektorEpisode(TForm2 *form);
    void hilfeEpisode(THilfe *dialog);
    void abfragenLassen(TForm2 *form);

    // The walk's choices are drawn from this one generator in sequence. Adding, removing or moving
    // a draw shifts what follows, so a seed noted earlier then replays a different run.
    QRandomGenerator zufall;
    quint32 seed = 0;
    int schritte = 0;
    // May end above `schritte`, because closing a dialog is logged as a step even when the budget
    // is used up.
    int gemacht = 0;
    QStringList protokoll;
    Modell modell;
    Zaehler zaehler;
};

// Qt Test calls this after the test function, also after a failed one, so the log is printed while
// the failure is still known. The replay line names the budget as well as the seed, because
// weiter() reads it inside the episodes and so shapes the walk. The base class cleans up last.
void TestZufall::cleanup()
{
    if (QTest::currentTestFailed()) {
        qInfo().noquote() << QStringLiteral("Fehlschlag nach %1 Schritten, seed %2. Die letzten Schritte:")
                                 .arg(gemacht)
                                 .arg(seed);
        for (const QString &zeile : std::as_const(protokoll))
            qInfo().noquote() << "  " << zeile;
        qInfo().noquote() << QStringLiteral("Wiederholen: TESSOMAT_SEED=%1 TESSOMAT_STEPS=%2")
                                 .arg(seed)
                                 .arg(schritte);
    }
    TProgrammTest::cleanup();
}

// Draws r from 0 to the sum minus 1 and takes the weights off in turn. With {4, 4, 2} and r = 5,
// the first weight leaves 1, which is below the second 4, so the result is 1. A weight of 0 is
// never chosen, as r does not fall below 0; at least one weight must be positive.
int TestZufall::wahl(std::initializer_list<int> gewichte)
{
    int summe = 0;
    for (int g : gewichte)
        summe += g;
    int r = zufall.bounded(summe);
    int i = 0;
    for (int g : gewichte) {
        if (r < g)
            return i;
        r -= g;
        ++i;
    }
    // Not reached while the sum is positive, since r starts below it; the return satisfies the
    // compiler.
    return i - 1;
}

// Both ends are included: bounded leaves out its upper limit, hence the + 1.
QString TestZufall::zufallszahl(int von, int bis)
{
    return QString::number(zufall.bounded(von, bis + 1));
}

// Makes one text for an edit, from good numbers to rubbish. It does not say whether the text is
// valid; the caller finds out through alsZahl. The weights add up to 88, so about a third of the
// texts are plain coordinates and enough points are accepted to fill the store.
QString TestZufall::zufallstext()
{
    auto eines = [this](std::initializer_list<const char16_t *> texte) {
        // The literals end in a null character, which is where fromUtf16 stops reading.
        return QString::fromUtf16(*(texte.begin() + zufall.bounded(int(texte.size()))));
    };
    auto hexziffern = [this](int n) {
        const QString ziffern = QStringLiteral("0123456789abcdefABCDEF");
        QString s;
        for (int i = 0; i < n; ++i)
            s += ziffern[zufall.bounded(int(ziffern.size()))];
        return s;
    };
    switch (wahl({30, 6, 4, 6, 10, 6, 4, 3, 6, 3, 5, 5})) {
    case 0: // a plain coordinate, most of them accepted
        return zufallszahl(-25, 22);
    case 1: // blanks before are allowed
        return QString(zufall.bounded(1, 6), u' ') + zufallszahl(-20, 20);
    case 2: // blanks after, or other blanks before, are not
        return eines({u"7 ", u"-3  ", u"\u30005", u"\u00a05", u" 1 ", u"1 2"});
    case 3: // signs
        return eines({u"+5", u"-0", u"+0", u"--5", u"+-3", u"- 5", u"+", u"-", u"++1",
                      u"-18", u"+18", u"+19"});
    case 4: { // every hexadecimal form
        const QString vorsilbe = eines({u"$", u"x", u"X", u"0x", u"0X"});
        switch (zufall.bounded(5)) {
        case 0:
            return vorsilbe;
        case 1:
            return vorsilbe + hexziffern(1);
        case 2:
            // Two to nine digits. Eight fill 32 bits, so nine with a leading digit other than 0
            // are too large for a 32-bit number.
            return vorsilbe + hexziffern(zufall.bounded(2, 10));
        case 3:
            return eines({u"-", u"+", u" "}) + vorsilbe + hexziffern(2);
        default:
            return vorsilbe + eines({u"FFFFFFFF", u"ffffffff", u"80000000", u"7FFFFFFF",
                                     u"100000000", u"00000000012", u"g", u"1g"});
        }
    }
    case 5: // huge
        return eines({u"2147483647", u"2147483648", u"4294967295", u"4294967296",
                      u"99999999999999999999", u"9223372036854775807",
                      u"18446744073709551616", u"1000000"});
    case 6: // tiny
        return eines({u"-2147483648", u"-2147483649", u"-9223372036854775808",
                      u"-214748360", u"-1000000", u"-000000000000000000000017"});
    case 7:
        return QString();
    case 8: // beyond ASCII
        return eines({u"ä", u"ÄÖÜß", u"\uff11\uff12", u"\u0663", u"€5", u"5ß", u"😀",
                      u"\U0001d7d9", u"\uff38\uff11", u"1\u0301", u"x\u00e9", u"١٢٣"});
    case 9: { // 10,000 characters
        const int n = 10000;
        switch (zufall.bounded(6)) {
        case 0:
            // A negative number makes this 10,001 characters, still below the 32,767 at which
            // punktEpisode expects an edit to cut.
            return QString(n - 1, u' ') + zufallszahl(-9, 9); // accepted
        case 1:
            return QString(n - 1, u'0') + zufallszahl(0, 9); // accepted
        case 2:
            return QString(n, u'9');
        case 3:
            return u'$' + QString(n - 2, u'0') + u'F'; // accepted, 15
        case 4:
            return QString(n, u'x');
        default: {
            QString s;
            s.reserve(n);
            // The upper limit is excluded, so the characters run from the blank to '~' and no
            // control character is typed.
            for (int i = 0; i < n; ++i)
                s += QChar(char16_t(zufall.bounded(0x20, 0x7f)));
            return s;
        }
        }
    }
    case 10: { // printable rubbish
        QString s;
        const int n = zufall.bounded(1, 20);
        for (int i = 0; i < n; ++i)
            s += QChar(char16_t(zufall.bounded(0x20, 0x7f)));
        return s;
    }
    default: // almost numbers
        return eines({u"1.5", u"1,5", u"1e3", u"0b101", u"1_000", u"12abc", u"0x", u"0o7",
                      u"(3)", u"3|4", u"5)"});
    }
}

// Called before the action it names, so that after a failure the last line of the log is the step
// that caused it. Only the latest 40 lines are kept: step 41 pushes out step 1.
void TestZufall::schritt(const QString &was)
{
    ++gemacht;
    protokoll << QStringLiteral("%1: %2").arg(gemacht).arg(was);
    if (protokoll.size() > 40)
        protokoll.removeFirst();
}

// Tells the loops whether to go on. It does not excuse an episode from closing its dialog, which
// happens after the loop in any case.
bool TestZufall::weiter() const
{
    return gemacht < schritte && !QTest::currentTestFailed();
}

// What holds whatever window is open: the point list follows the store line
// for line, the image keeps its size.
void TestZufall::pruefenImDialog()
{
    // The closing line appears only with a full store, so the list then has one entry more than
    // there are points. Code that counts list entries has to allow for it.
    QStringList erwartet = modell.punktzeilen;
    if (erwartet.size() == MaxPunkte)
        erwartet << kEndzeile;
    QStringList angezeigt;
    for (int i = 0; i < window->LiBoPunkte->count(); ++i)
        angezeigt << window->LiBoPunkte->item(i)->text();
    QCOMPARE(angezeigt, erwartet);
    // Must hold before the loop below, which uses the store's count to index both the shown lines
    // and the stored points.
    QCOMPARE(Lektion().Anzahl(), int(modell.punktzeilen.size()));
    for (int k = 1; k <= Lektion().Anzahl(); ++k) {
        // Point k, counted from 1, has its name in Farbtabelle[k] but its line and its stored
        // value at k - 1.
        const QString zeile = angezeigt[k - 1];
        const QString anfang = QString::fromUtf8(Farbtabelle[k].Name) + QStringLiteral(" (");
        QVERIFY2(zeile.startsWith(anfang) && zeile.endsWith(u')'), qPrintable(kurz(zeile)));
        // Cuts the name and the closing bracket away and reads the coordinates back as they were
        // typed. A line ending in " (  7|$F|3)" gives "  7", "$F" and "3", which must convert to
        // the stored 7, 15 and 3.
        const QStringList texte = zeile.mid(anfang.size()).chopped(1).split(u'|');
        QCOMPARE(texte.size(), 3);
        const TPunkt &p = Lektion().Punkte()[k - 1];
        // An empty optional equals no number, so a text that does not convert fails here as well.
        QVERIFY2(alsZahl(texte[0]) == p.X, qPrintable(kurz(zeile)));
        QVERIFY2(alsZahl(texte[1]) == p.Y, qPrintable(kurz(zeile)));
        QVERIFY2(alsZahl(texte[2]) == p.Z, qPrintable(kurz(zeile)));
    }
    QCOMPARE(window->LiBoVektoren->count(), modell.vektorzeilen);
    QCOMPARE(window->ImKoordinatensystem->size(), kBildgroesse);
    TCanvas &canvas = window->ImKoordinatensystem->Canvas();
    QCOMPARE(QSize(canvas.Width(), canvas.Height()), kBildgroesse);
    // The image is held in device pixels: at a ratio of 2 it must measure 1474 by 1408.
    QCOMPARE(canvas.image().size(),
             kBildgroesse * window->ImKoordinatensystem->devicePixelRatioF());
}

// Between two actions in the main window: also the enabled states, and no
// dialog left open or alive.
void TestZufall::pruefen()
{
    // A failure in there only returns to this function; without the test that follows, the checks
    // below would run on and add further failures.
    pruefenImDialog();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->BtNP->isEnabled(), modell.punktzeilen.size() < MaxPunkte);
    QCOMPARE(window->BtPunkte->isEnabled(), modell.punkteZeichnen);
    QCOMPARE(window->BtVektoren->isEnabled(), modell.vektoren);
    QVERIFY(window->BtNeu->isEnabled());
    QVERIFY(window->BtHilfe->isEnabled());
    QVERIFY(window->BtEnde->isEnabled());
    // neuerPunkt has waited for this timer; if it gave up after its five seconds, the run fails
    // here.
    QVERIFY(!window->Timer1->isActive());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // findChildren also finds hidden widgets, so a dialog that was closed but not destroyed is
    // caught too.
    QVERIFY(window->findChildren<QDialog *>().isEmpty());
    QVERIFY(window->isVisible());
}

// A modal dialog keeps the click from returning, so the episode has to run from inside the
// dialog's own event loop. A timer of interval 0 is started before the click and fires there once
// the dialog shows. The references its lambda holds stay valid, as this function cannot return
// before the click does. If the button is disabled, no dialog appears and the result is false.
bool TestZufall::mitDialog(QPushButton *knopf, const std::function<void(QDialog *)> &episode)
{
    bool geoeffnet = false;
    QTimer waechter;
    waechter.setInterval(0);
    connect(&waechter, &QTimer::timeout, this, [&] {
        // Until a visible dialog is the active modal widget the timer simply keeps firing.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the episode, which processes events itself, so that one click leads to
        // one episode.
        waechter.stop();
        geoeffnet = true;
        episode(dialog);
        // Whatever went wrong inside, the dialog goes, so the run can report.
        if (dialog->isVisible()) {
            // Reported only if nothing failed earlier, so the first cause remains the one shown.
            if (!QTest::currentTestFailed())
                QTest::qFail("Der Dialog ist nach seiner Episode noch offen", __FILE__, __LINE__);
            // Ends the dialog's event loop; without it the click would not return and the run
            // would hang.
            dialog->done(QDialog::Rejected);
        }
    });
    waechter.start();
    QTest::mouseClick(knopf, Qt::LeftButton);
    waechter.stop();
    return geoeffnet;
}

// ---- Point dialog ------------------------------------------------------------

void TestZufall::neuerPunkt()
{
    // Taken before the click, as the button's state at that moment decides whether a dialog may
    // open.
    const bool verfuegbar = modell.punktzeilen.size() < MaxPunkte;
    schritt(verfuegbar ? QStringLiteral("Neuer Punkt") : QStringLiteral("Neuer Punkt (gesperrt)"));
    std::optional<std::array<QString, 3>> angenommen;
    const bool geoeffnet = mitDialog(window->BtNP, [&](QDialog *dialog) {
        auto *punkte = qobject_cast<TPunkte *>(dialog);
        QVERIFY(punkte);
        punktEpisode(punkte, angenommen);
    });
    // A failure inside the lambda has left only the lambda, so it must be noticed here before the
    // model is changed.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(geoeffnet, verfuegbar);
    if (!geoeffnet) {
        ++zaehler.gesperrteKlicks;
        return;
    }
    // However the dialog closed, the vector command has to wait for plotting.
    modell.vektoren = false;
    // The dialog is already closed, but the main window still works on the point while its Timer1
    // runs. The model gets its line after that wait, and pruefen compares the two next.
    if (angenommen) {
        QElapsedTimer uhr;
        uhr.start();
        while (window->Timer1->isActive() && uhr.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const int k = int(modell.punktzeilen.size()) + 1;
        // The line keeps the typed text, not the number: " 7" stays " 7" and "$F" stays "$F".
        const auto &[x, y, z] = *angenommen;
        modell.punktzeilen << QString::fromUtf8(Farbtabelle[k].Name) + QStringLiteral(" (") + x
                + u'|' + y + u'|' + z + u')';
        modell.punkteZeichnen = true;
        ++zaehler.punkte;
        if (k == MaxPunkte)
            ++zaehler.vollerSpeicher;
    }
}

void TestZufall::punktEpisode(TPunkte *dialog, std::optional<std::array<QString, 3>> &angenommen)
{
    TEdit *const felder[3] = {dialog->EdX1, dialog->EdY1, dialog->EdZ1};
    // The colours last for the whole episode. A field that "Okay" does not reach keeps the colour
    // of an earlier click.
    std::array<TColor, 3> farben = {clWindow, clWindow, clWindow};
    for (TEdit *feld : felder)
        QCOMPARE(feld->text(), QStringLiteral("0"));

    // "Okay" as the model expects it: each text tested in turn, a text that
    // is no whole number ends the test with its message.
    auto okay = [&] {
        // With "5", "abc" and "99", X turns white, Y raises the message and Z is not tested, so Z
        // keeps its former colour and the dialog stays open. The text of Z is still read, because
        // the log shows all three.
        std::array<QString, 3> texte;
        QString meldung;
        for (int i = 0; i < 3; ++i) {
            texte[i] = felder[i]->text();
            if (!meldung.isEmpty())
                continue;
            // The model has an upper limit only: a large negative number that converts is white
            // too.
            if (const auto wert = alsZahl(texte[i]))
                farben[i] = *wert <= MaxKoordinate ? clWhite : clRed;
            else
                meldung = QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(texte[i]);
        }
        // Without a message all three colours come from this click, so white everywhere means
        // three coordinates within the limit.
        const bool annehmen =
            meldung.isEmpty() && farben == std::array<TColor, 3>{clWhite, clWhite, clWhite};
        schritt(QStringLiteral("Okay (%1|%2|%3)")
                    .arg(kurz(texte[0]), kurz(texte[1]), kurz(texte[2])));
        // A bad text must raise exactly one message, also when a later field is bad as well.
        const qsizetype fehlerVorher = fehler.size();
        QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
        if (meldung.isEmpty()) {
            QCOMPARE(fehler.size(), fehlerVorher);
        } else {
            QCOMPARE(fehler.size(), fehlerVorher + 1);
            QCOMPARE(fehler.last(), meldung);
            ++zaehler.fehlermeldungen;
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(felder[i]->Color(), farben[i]);
        QCOMPARE(dialog->isVisible(), !annehmen);
        if (annehmen) {
            angenommen = texte;
            modell.punkteZeichnen = true;
            QCOMPARE(window->EdX1Versteckt->text(), texte[0]);
            QCOMPARE(window->EdY1Versteckt->text(), texte[1]);
            QCOMPARE(window->EdZ1Versteckt->text(), texte[2]);
        }
    };

    const int aktionen = zufall.bounded(0, 9);
    for (int a = 0; a < aktionen && weiter() && dialog->isVisible(); ++a) {
        switch (wahl({55, 20, 10})) {
        case 0: {
            const int i = zufall.bounded(3);
            const QString text = zufallstext();
            const bool ersetzen = zufall.bounded(5) != 0;
            schritt(QStringLiteral("tippe %1 in %2%3")
                        .arg(kurz(text), felder[i]->objectName(),
                             ersetzen ? QString() : QStringLiteral(" (angehängt)")));
            const QString vorher = felder[i]->text();
            tippe(felder[i], text, ersetzen);
            // 32,767 is the default maximum length of a QLineEdit. Appending 10,000 characters to
            // 30,000 therefore leaves 32,767. A replaced text is short enough to arrive whole.
            QCOMPARE(felder[i]->text(), ersetzen ? text : (vorher + text).left(32767));
            break;
        }
        case 1:
            okay();
            break;
        default: {
            // Neither key presses a button of this dialog.
            const Qt::Key taste = std::array{Qt::Key_Return, Qt::Key_Enter,
                                             Qt::Key_Escape}[zufall.bounded(3)];
            schritt(QStringLiteral("Taste %1").arg(QKeySequence(taste).toString()));
            QTest::keyClick(felder[zufall.bounded(3)], taste);
            QVERIFY(dialog->isVisible());
            break;
        }
        }
        if (QTest::currentTestFailed())
            return;
        // Also runs right after an accepted "Okay". The model has no new line yet, so list and
        // store must still be unchanged at this point; the point may appear only once neuerPunkt
        // lets events run.
        pruefenImDialog();
        if (QTest::currentTestFailed())
            return;
    }
    // The step budget ends no episode: the dialog is always closed.
    if (!dialog->isVisible() || QTest::currentTestFailed())
        return;

    switch (wahl({4, 4, 2})) {
    case 0:
        // A last "Okay" may be refused, in which case "Abbrechen" has to close the dialog.
        okay();
        if (dialog->isVisible() && !QTest::currentTestFailed()) {
            schritt(QStringLiteral("Abbrechen"));
            QTest::mouseClick(dialog->BtEnde, Qt::LeftButton);
        }
        break;
    case 1:
        schritt(QStringLiteral("Abbrechen"));
        QTest::mouseClick(dialog->BtEnde, Qt::LeftButton);
        break;
    default:
        schritt(QStringLiteral("Schließfeld des Punktdialogs"));
        dialog->close();
        break;
    }
    QVERIFY(!dialog->isVisible());
}

// ---- Plotting, reset, help and end ------------------------------------------------

void TestZufall::punkteZeichnen()
{
    schritt(modell.punkteZeichnen ? QStringLiteral("Punkte zeichnen")
                                  : QStringLiteral("Punkte zeichnen (gesperrt)"));
    if (!modell.punkteZeichnen)
        ++zaehler.gesperrteKlicks;
    // Clicked even when disabled: nothing may happen then, which pruefen confirms against the
    // unchanged model.
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    if (modell.punkteZeichnen) {
        ++zaehler.zeichnen;
        // With fewer than two lines the flag keeps its value, which is false because neuerPunkt
        // cleared it when the point was added.
        if (window->LiBoPunkte->count() >= 2)
            modell.vektoren = true;
        modell.punkteZeichnen = false;
    }
}

void TestZufall::neueDarstellung()
{
    schritt(QStringLiteral("Neue Darstellung"));
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    // A fresh model stands for the empty program: no point or vector lines, plotting and vectors
    // disabled, and room for new points again.
    modell = Modell();
    ++zaehler.resets;
}

void TestZufall::hilfe()
{
    schritt(QStringLiteral("Hilfe"));
    const bool geoeffnet = mitDialog(window->BtHilfe, [&](QDialog *dialog) {
        auto *hilfe = qobject_cast<THilfe *>(dialog);
        QVERIFY(hilfe);
        hilfeEpisode(hilfe);
    });
    // Help has no disabled state in the model, so this click must open a dialog each time.
    if (!QTest::currentTestFailed())
        QVERIFY(geoeffnet);
    ++zaehler.hilfen;
}

void TestZufall::hilfeEpisode(THilfe *dialog)
{
    const int aktionen = zufall.bounded(0, 4);
    for (int a = 0; a < aktionen && weiter(); ++a) {
        const Qt::Key taste = std::array{Qt::Key_Return, Qt::Key_Escape, Qt::Key_PageDown,
                                         Qt::Key_Down, Qt::Key_Tab}[zufall.bounded(5)];
        schritt(QStringLiteral("Taste %1 in der Hilfe").arg(QKeySequence(taste).toString()));
        QTest::keyClick(dialog->MeHilfstext, taste);
        // None of these keys may close the help window, Escape included.
        QVERIFY(dialog->isVisible());
        pruefenImDialog();
        if (QTest::currentTestFailed())
            return;
    }
    if (zufall.bounded(3) != 0) {
        schritt(QStringLiteral("Schließen"));
        QTest::mouseClick(dialog->BtEnde, Qt::LeftButton);
    } else {
        schritt(QStringLiteral("Schließfeld der Hilfe"));
        dialog->close();
    }
    QVERIFY(!dialog->isVisible());
}

// Has to be the last action of a run, because pruefen requires a visible window.
void TestZufall::beenden()
{
    schritt(QStringLiteral("Beenden"));
    QTest::mouseClick(window->BtEnde, Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

// ---- Vector dialog -------------------------------------------------------------

void TestZufall::vektorenDialog()
{
    schritt(modell.vektoren ? QStringLiteral("Vektoren") : QStringLiteral("Vektoren (gesperrt)"));
    const bool geoeffnet = mitDialog(window->BtVektoren, [&](QDialog *dialog) {
        auto *form = qobject_cast<TForm2 *>(dialog);
        QVERIFY(form);
        vektorEpisode(form);
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(geoeffnet, modell.vektoren);
    if (!geoeffnet)
        ++zaehler.gesperrteKlicks;
}

// Lets the dialog's polling timer run until it stops. The limit counts rounds of event processing,
// so a timer that keeps running fails the check instead of blocking the run.
void TestZufall::abfragenLassen(TForm2 *form)
{
    for (int i = 0; i < 1000 && form->Timer1->isActive(); ++i)
        QCoreApplication::processEvents();
    QVERIFY(!form->Timer1->isActive());
}

void TestZufall::vektorEpisode(TForm2 *form)
{
    // A full list has the closing line as an extra entry, which gets no box; hence the minimum.
    const int boxen = std::min(int(window->LiBoPunkte->count()), MaxPunkte);
    QCOMPARE(KaestchenAnzahl, boxen);
    QCOMPARE(form->findChildren<QCheckBox *>().size(), boxen);

    auto zeile = [this](int k) { return window->LiBoPunkte->item(k - 1)->text(); };
    // The picked points are lines of the list, and a second only with a first.
    auto auswahlStimmt = [&] {
        // An empty text means that nothing is picked. The numbers count from 1 and are looked up
        // only for a pick that exists.
        QVERIFY(Lektion().Auswahl2().isEmpty() || !Lektion().Auswahl1().isEmpty());
        if (!Lektion().Auswahl1().isEmpty())
            QCOMPARE(Lektion().Auswahl1(), zeile(Lektion().AuswahlNr1()));
        if (!Lektion().Auswahl2().isEmpty())
            QCOMPARE(Lektion().Auswahl2(), zeile(Lektion().AuswahlNr2()));
    };

    const int aktionen = zufall.bounded(0, 14);
    for (int a = 0; a < aktionen && weiter(); ++a) {
        // Weight 0 keeps the first case out when there are no boxes, as its draw from 1 to `boxen`
        // needs at least one.
        switch (wahl({boxen > 0 ? 35 : 0, 30, 8, 8, 15})) {
        case 0: {
            const int k = zufall.bounded(1, boxen + 1);
            QCheckBox *box = Kaestchen[k];
            // Kaestchen is reached from outside the form, so this makes sure that its entry
            // belongs to the dialog now open.
            QVERIFY(box && box->parent() == form);
            schritt(QStringLiteral("Kästchen %1").arg(k));
            const bool vorher = box->isChecked();
            // Aims at the indicator near the left edge. Depending on the style, the middle of a
            // wide box can lie outside the part that reacts to a click.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            QCOMPARE(box->isChecked(), !vorher);
            break;
        }
        case 1:
            schritt(QStringLiteral("abfragen"));
            abfragenLassen(form);
            // The edits show the selection once the polling has run.
            QCOMPARE(form->Edit1->text(), Lektion().Auswahl1());
            QCOMPARE(form->Edit2->text(), Lektion().Auswahl2());
            break;
        case 2: {
            QLineEdit *edit = zufall.bounded(2) ? form->Edit1 : form->Edit2;
            const QString text = zufallstext();
            schritt(QStringLiteral("tippe %1 in %2").arg(kurz(text), edit->objectName()));
            // Nothing is compared directly here; auswahlStimmt below makes sure that typed rubbish
            // did not become a picked point.
            tippe(edit, text, zufall.bounded(4) != 0);
            break;
        }
        case 3:
            schritt(QStringLiteral("Punkte verbinden"));
            QTest::mouseClick(form->BtVerbinden, Qt::LeftButton);
            // Both picks are cleared whether or not the pair was complete. The counter therefore
            // counts clicks, not lines drawn.
            QVERIFY(Lektion().Auswahl1().isEmpty() && Lektion().Auswahl2().isEmpty());
            ++zaehler.verbindungen;
            break;
        default: {
            // Only a complete pick makes a vector line, and exactly one.
            const bool beide = !Lektion().Auswahl2().isEmpty();
            QString erwartet;
            if (beide) {
                const TPunkt &a = Lektion().Punkte()[Lektion().AuswahlNr1() - 1];
                const TPunkt &b = Lektion().Punkte()[Lektion().AuswahlNr2() - 1];
                // Each component is end minus start: from (1|2|3) to (4|0|3) gives (3|-2|0). It is
                // computed in 64 bits because coordinates have no lower limit: 5 - (-2147483648)
                // is 2147483653, too large for 32 bits.
                auto komponente = [](std::int32_t von, std::int32_t nach) {
                    return QString::number(qint64(nach) - qint64(von));
                };
                erwartet = Lektion().Auswahl1() + QStringLiteral(" --> ") + Lektion().Auswahl2()
                    + QStringLiteral("=   (") + komponente(a.X, b.X) + u'|' + komponente(a.Y, b.Y)
                    + u'|' + komponente(a.Z, b.Z) + u')';
            }
            schritt(beide ? QStringLiteral("Vektoren darstellen/berechnen (%1 → %2)")
                                .arg(Lektion().AuswahlNr1())
                                .arg(Lektion().AuswahlNr2())
                          : QStringLiteral("Vektoren darstellen/berechnen (unvollständig)"));
            QTest::mouseClick(form->BtOkay, Qt::LeftButton);
            if (beide) {
                ++modell.vektorzeilen;
                ++zaehler.vektorzeilen;
                // The count comes first because item() returns null for a row that does not exist.
                // After an incomplete pick the model stays as it is, and pruefenImDialog then
                // shows that no line was added.
                QCOMPARE(window->LiBoVektoren->count(), modell.vektorzeilen);
                QCOMPARE(window->LiBoVektoren->item(modell.vektorzeilen - 1)->text(), erwartet);
                QVERIFY(Lektion().Auswahl1().isEmpty() && Lektion().Auswahl2().isEmpty());
            }
            break;
        }
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY(form->isVisible());
        auswahlStimmt();
        if (QTest::currentTestFailed())
            return;
        pruefenImDialog();
        if (QTest::currentTestFailed())
            return;
    }
    if (QTest::currentTestFailed())
        return;

    switch (wahl({2, 1, 1})) {
    case 0:
        schritt(QStringLiteral("Fertig / Schließen"));
        QTest::mouseClick(form->BtEnde, Qt::LeftButton);
        // The model demands cleared picks after this button only; the other two ways of closing
        // are not checked for it.
        QVERIFY(Lektion().Auswahl1().isEmpty() && Lektion().Auswahl2().isEmpty());
        break;
    case 1:
        schritt(QStringLiteral("Schließfeld des Vektordialogs"));
        form->close();
        break;
    default:
        schritt(QStringLiteral("Esc im Vektordialog"));
        // Unlike in the point and help dialogs, Escape has to close this one.
        QTest::keyClick(form, Qt::Key_Escape);
        break;
    }
    QVERIFY(!form->isVisible());
}

// ---- The run -------------------------------------------------------------------

void TestZufall::zufallsgebrauch()
{
    seed = umgebungszahl("TESSOMAT_SEED", QRandomGenerator::global()->generate());
    schritte = int(umgebungszahl("TESSOMAT_STEPS", kStandardSchritte));
    // Must come before the first draw, or the printed seed would not reproduce the run.
    zufall.seed(seed);
    qInfo().noquote() << QStringLiteral("seed %1, %2 Schritte (TESSOMAT_SEED, TESSOMAT_STEPS)")
                             .arg(seed)
                             .arg(schritte);
    // A freshly started window has to match the empty model before anything is clicked.
    pruefen();

    while (weiter()) {
        // Mostly what the window offers, now and then a button that is off.
        const bool nurVerfuegbare = zufall.bounded(10) != 0;
        // In nine rounds of ten a disabled button gets weight 0; in the tenth all keep their
        // weight. At the start usually only a new point (30), reset (2) and help (2) can be drawn.
        // The two fixed weights keep the sum above 0.
        const int np = !nurVerfuegbare || modell.punktzeilen.size() < MaxPunkte ? 30 : 0;
        const int pz = !nurVerfuegbare || modell.punkteZeichnen ? 12 : 0;
        const int vk = !nurVerfuegbare || modell.vektoren ? 30 : 0;
        switch (wahl({np, pz, vk, 2, 2})) {
        case 0:
            neuerPunkt();
            break;
        case 1:
            punkteZeichnen();
            break;
        case 2:
            vektorenDialog();
            break;
        case 3:
            neueDarstellung();
            break;
        default:
            hilfe();
            break;
        }
        if (QTest::currentTestFailed())
            return;
        // Every dialog must be closed and gone by now, as this check allows none.
        pruefen();
    }
    if (QTest::currentTestFailed())
        return;

    qInfo().noquote() << QStringLiteral(
                             "%1 Schritte ohne Fehler: %2 Punkte, %3 Fehlermeldungen, %4 "
                             "Vektorzeilen, %5 Verbindungen, %6-mal gezeichnet, %7-mal neu, "
                             "%8-mal voll, %9 Hilfen, %10 Klicks auf Gesperrtes")
                             .arg(gemacht)
                             .arg(zaehler.punkte)
                             .arg(zaehler.fehlermeldungen)
                             .arg(zaehler.vektorzeilen)
                             .arg(zaehler.verbindungen)
                             .arg(zaehler.zeichnen)
                             .arg(zaehler.resets)
                             .arg(zaehler.vollerSpeicher)
                             .arg(zaehler.hilfen)
                             .arg(zaehler.gesperrteKlicks);
    // A run of this length reaches every part; if not, the walk is broken.
    if (schritte >= 1000) {
        // Needs at least 1000 steps, so the Windows default of 500 skips these checks.
        QVERIFY(zaehler.punkte > 0);
        QVERIFY(zaehler.fehlermeldungen > 0);
        QVERIFY(zaehler.vektorzeilen > 0);
        QVERIFY(zaehler.vollerSpeicher > 0);
        QVERIFY(zaehler.resets > 0);
    }
    beenden();
}

// The class carries Q_OBJECT inside a .cpp file, so its moc output has to be included here, after
// the class definition.
QTEST_MAIN(TestZufall)
#include "tst_zufall.moc"

// Lesson files: read, played back, saved. A lesson opened from a file must
// leave the window exactly as the same steps done by hand do.

#include "mAnsage.h"
#include "mPunkte.h"
#include "mTessomat.h"
#include "mVektoren.h"
#include "modal.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "mStunde.h"
#include "programm.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// ---- Steps by hand, through the real dialogs ------------------------------------

void abfragenLassen(TForm2 *form)
{
    // The loop gives up after 1000 rounds of events, so a Timer1 that never stops cannot hang the
    // test; the caller then simply goes on.
    for (int i = 0; i < 1000 && form->Timer1->isActive(); ++i)
        QCoreApplication::processEvents();
}

// Takes "x|y|z" and types the three parts unchanged, so a leading blank or a "$" reaches the
// dialog as written. The text needs both bars, since the parts are read by index. The handler is
// handed to whenModal before the click, because that click brings up the dialog it fills.
void punktVonHand(const QString &texte)
{
    const QStringList xyz = texte.split(u'|');
    whenModal([&xyz](QWidget *modal) {
        auto *dialog = qobject_cast<TPunkte *>(modal);
        QVERIFY(dialog);
        dialog->EdX1->setText(xyz[0]);
        dialog->EdY1->setText(xyz[1]);
        dialog->EdZ1->setText(xyz[2]);
        QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
        // If BtOkay leaves the dialog open, it is closed here; a modal dialog left standing would
        // hold up the rest of the test.
        if (dialog->isVisible())
            dialog->close();
    });
    QTest::mouseClick(TProgrammTest::Fenster()->BtNP, Qt::LeftButton);
    // The next step may start only once the window's own Timer1 has stopped. A failure here leaves
    // just this helper, so vonHand has to look for it afterwards.
    QVERIFY(QTest::qWaitFor([] { return !TProgrammTest::Fenster()->Timer1->isActive(); }));
}

// In the vector dialog: the boxes i and j ticked in turn (none when i is 0),
// then `knopf` clicked ("o", "v" or none), then "Fertig / Schließen".
void imVektordialog(int i, int j, const QString &knopf)
{
    // Set by the handler and checked after the click: if BtVektoren brings up no dialog, the
    // handler's own checks never run, and only this flag makes the step fail.
    bool offen = false;
    whenModal([&](QWidget *modal) {
        auto *form = qobject_cast<TForm2 *>(modal);
        QVERIFY(form);
        offen = true;
        abfragenLassen(form);
        // Kaestchen is indexed by point number, starting at 1. For a pair such as 4,4 the same box
        // is clicked twice; the wait in between lets the dialog react to the first click before
        // the second one switches the box back.
        if (i > 0) {
            Kaestchen[i]->click();
            abfragenLassen(form);
            Kaestchen[j]->click();
            abfragenLassen(form);
        }
        if (knopf == QLatin1String("o"))
            QTest::mouseClick(form->BtOkay, Qt::LeftButton);
        else if (knopf == QLatin1String("v"))
            QTest::mouseClick(form->BtVerbinden, Qt::LeftButton);
        // Clicked whatever `knopf` was, so the dialog is closed after drawing as well as after a
        // mere pick.
        QTest::mouseClick(form->BtEnde, Qt::LeftButton);
    });
    QTest::mouseClick(TProgrammTest::Fenster()->BtVektoren, Qt::LeftButton);
    QVERIFY(offen);
}

// "P:x|y|z" a point, "Z" plotting, "V:i,j" a vector, "L:i,j" a line,
// "F:i,j" a pick closed with "Fertig / Schließen", "O" a click on
// "Vektoren darstellen/berechnen" with nothing ticked.
void vonHand(const QStringList &schritte)
{
    // "V:14,1" gives art "V", rest "14,1", i 14 and j 1. A step without a colon, such as "Z", has
    // an empty rest and both numbers 0. For a point the numbers mean nothing, and rest is passed
    // on whole.
    for (const QString &s : schritte) {
        const QString art = s.section(u':', 0, 0);
        const QString rest = s.section(u':', 1);
        const int i = rest.section(u',', 0, 0).toInt();
        const int j = rest.section(u',', 1, 1).toInt();
        if (art == QLatin1String("P"))
            punktVonHand(rest);
        else if (art == QLatin1String("Z"))
            QTest::mouseClick(TProgrammTest::Fenster()->BtPunkte, Qt::LeftButton);
        else if (art == QLatin1String("V"))
            imVektordialog(i, j, QStringLiteral("o"));
        else if (art == QLatin1String("L"))
            imVektordialog(i, j, QStringLiteral("v"));
        else if (art == QLatin1String("F"))
            imVektordialog(i, j, QString());
        else if (art == QLatin1String("O"))
            imVektordialog(0, 0, QStringLiteral("o"));
        // QVERIFY inside a helper returns from that helper only. Without this check the remaining
        // steps would run on a window in the wrong state and bury the first failure.
        if (QTest::currentTestFailed())
            return;
    }
}

// As many points as the program allows, no two alike: the remainders by 5, 7 and 3 repeat together
// only after 105 points. The first is "-1|-2|1", the fourteenth "2|-3|2", so the coordinates stay
// within -3 to 3.
QStringList vierzehnPunkte()
{
    QStringList schritte;
    for (int k = 1; k <= MaxPunkte; ++k)
        schritte << QStringLiteral("P:%1|%2|%3").arg(k % 5 - 2).arg(k % 7 - 3).arg(k % 3);
    return schritte;
}

// Turns the steps for vonHand into the text of a lesson file, "V:1,2" becoming "Vektor 1 2". Steps
// "F" and "O" produce no line, so a test that needs an arrow alone appends its "Pfeil" line
// itself.
QByteArray alsDatei(const QStringList &schritte)
{
    QByteArray text = "Tessomat-Stunde 1\n";
    for (const QString &s : schritte) {
        const QString rest = s.section(u':', 1);
        const QString paar = QString(rest).replace(u',', u' ');
        if (s.startsWith(u'P'))
            text += "Punkt " + rest.toUtf8() + '\n';
        else if (s == QLatin1String("Z"))
            text += "Punkte zeichnen\n";
        else if (s.startsWith(u'V'))
            text += "Vektor " + paar.toUtf8() + '\n';
        else if (s.startsWith(u'L'))
            text += "Linie " + paar.toUtf8() + '\n';
    }
    return text;
}

} // namespace

// Opening, refusing and saving are judged by comparing two TFensterzustand snapshots of the
// window, one for each way of getting there. The snapshot that says what is expected must
// therefore be taken before the window is changed again.
class TestStunde : public TProgrammTest
{
    Q_OBJECT

private slots:
    void openedAsDoneByHand_data();
    void openedAsDoneByHand();
    void refusedWholeWithLine_data();
    void refusedWholeWithLine();
    void saveThenOpenGivesSameState();
    void busyWhileOpening();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();

private:
    QString schreibe(const QString &name, const QByteArray &inhalt);

    // Shared by the tests of this class and deleted with the object. A test that writes a name
    // already used replaces that file.
    QTemporaryDir ordner;
};

// Writes the bytes without text conversion, so line ends and a byte-order mark reach the disk
// exactly as the row gives them. Returns the full path, or an empty string if the file cannot be
// opened or is not written whole.
QString TestStunde::schreibe(const QString &name, const QByteArray &inhalt)
{
    const QString pfad = ordner.filePath(name);
    QFile file(pfad);
    if (!file.open(QIODevice::WriteOnly) || file.write(inhalt) != inhalt.size())
        return {};
    return pfad;
}

// In each row both columns must describe the same lesson: `schritte` is played by hand to get the
// expected window, `datei` is opened to get the actual one.
void TestStunde::openedAsDoneByHand_data()
{
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QByteArray>("datei");

    const QStringList vier = {"P:1|2|3", "P:4|0|-2", "P:0|0|0", "P:-2|3|1", "Z"};
    QTest::newRow("nur der Kopf") << QStringList() << QByteArray("Tessomat-Stunde 1\n");
    // Texts as typed: a leading blank, hexadecimal, a sign; not plotted yet.
    QTest::newRow("Punkte wie getippt")
        << QStringList{"P: 5|$FFFFFFFE|+3", "P:x10|-18|0"}
        << QByteArray("Tessomat-Stunde 1\nPunkt  5|$FFFFFFFE|+3\nPunkt x10|-18|0\n");
    // Besides plain pairs, this has a point joined to itself (4,4) and a pair with the higher
    // number first (3,1), where a reader that sorted the numbers or dropped equal ones would be
    // noticed.
    QTest::newRow("Vektoren und Linien")
        << (vier + QStringList{"V:1,2", "L:2,3", "V:4,4", "L:3,1"})
        << alsDatei(vier + QStringList{"V:1,2", "L:2,3", "V:4,4", "L:3,1"});
    // Windows line ends, a byte-order mark, comments and blank lines.
    QTest::newRow("Windows-Datei mit Kommentaren")
        << (vier + QStringList{"V:1,2"})
        << QByteArray("\xEF\xBB\xBFTessomat-Stunde 1\r\n# Vier Punkte\r\n\r\nPunkt 1|2|3\r\n"
                      "Punkt 4|0|-2\r\nPunkt 0|0|0\r\n  \r\nPunkt -2|3|1\r\nPunkte zeichnen\r\n"
                      "#Vektor 3 4\r\nVektor 1 2\r\n");
    // Blanks and tabs at a line's end say nothing; a point's leading blank stays.
    QTest::newRow("Leerraum am Zeilenende")
        << QStringList{"P: 5|2|3", "P:4|0|-2", "Z", "V:1,2", "L:2,1"}
        << QByteArray("Tessomat-Stunde 1 \nPunkt  5|2|3 \t\nPunkt 4|0|-2\t\nPunkte zeichnen  \r\n"
                      "# Kommentar \t\nVektor 1 2\t \nLinie 2 1 \n");
    // The arrow alone, for the pick still remembered.
    QTest::newRow("Pfeil nach dem Vektor")
        << (vier + QStringList{"V:1,2", "O"}) << (alsDatei(vier + QStringList{"V:1,2"}) + "Pfeil 1 2\n");
    // Picked, closed with "Fertig / Schließen", drawn from a new dialog.
    QTest::newRow("Pfeil nach Fertig")
        << (vier + QStringList{"F:3,2", "O"}) << (alsDatei(vier) + "Pfeil 3 2\n");
    // A new point forgets no pick.
    QTest::newRow("Pfeil nach neuem Punkt")
        << (vier + QStringList{"L:2,4", "P:1|1|1", "Z", "O"})
        << (alsDatei(vier + QStringList{"L:2,4", "P:1|1|1", "Z"}) + "Pfeil 2 4\n");
    // The full list, with pairs that use two-digit numbers and the last point both as start and as
    // end.
    const QStringList voll = vierzehnPunkte() + QStringList{"Z", "V:14,1", "V:7,7", "L:13,14"};
    QTest::newRow("vierzehn Punkte") << voll << alsDatei(voll);
}

void TestStunde::openedAsDoneByHand()
{
    QFETCH(QStringList, schritte);
    QFETCH(QByteArray, datei);

    vonHand(schritte);
    if (QTest::currentTestFailed())
        return;
    // Taken before the window is cleared and used for something else. Its title is replaced below,
    // because the steps by hand have no file whose name could stand there.
    TFensterzustand soll = TFensterzustand::jetzt();

    // Something else on the window first: opening starts from "Neue Darstellung".
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    // Leaves other points, a vector and an undrawn pick behind, so that opening has something of
    // each kind to clear away.
    vonHand({"P:7|7|7", "P:-7|0|1", "Z", "V:2,1", "F:1,1"});
    const QString pfad = schreibe(QStringLiteral("stunde.tessomat"), datei);
    StundeOeffnen(pfad);
    QVERIFY(fehler.isEmpty());
    soll.titel = QStringLiteral("stunde.tessomat – Tessomat");
    const TFensterzustand ist = TFensterzustand::jetzt();
    vergleiche(ist, soll);
    QCOMPARE(ist.titel, soll.titel);
    QCOMPARE(StundenDatei(), pfad);
    // A screen reader hears the lesson told once, not step by step.
    const int punkte = std::min(window->LiBoPunkte->count(), MaxPunkte);
    // The compared text stops at "Punkt", so it fits "1 Punkt" as well as "4 Punkte".
    QVERIFY2(letzteAnsage().startsWith(
                 QStringLiteral("Stunde stunde.tessomat geöffnet: %1 Punkt").arg(punkte)),
             qPrintable(letzteAnsage()));

    // "Neue Darstellung" lets the file go.
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    QCOMPARE(window->windowTitle(), QStringLiteral("Tessomat"));
    QVERIFY(StundenDatei().isEmpty());
}

// `zeile` counts from 1 and includes the heading, comments and blank lines; 0 means that the
// message must name no line. `grund` is only a part of the expected message.
void TestStunde::refusedWholeWithLine_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("grund");

    const QByteArray kopf = "Tessomat-Stunde 1\n";
    const QByteArray vier = kopf + "Punkt 1|2|3\nPunkt 4|0|-2\nPunkt 0|0|0\nPunkt -2|3|1\n";
    const QByteArray gezeichnet = vier + "Punkte zeichnen\n";
    QByteArray voll = kopf;
    for (int k = 1; k <= MaxPunkte; ++k)
        voll += "Punkt 1|1|1\n";

    QTest::newRow("leer") << QByteArray() << 1 << "Die Datei ist leer";
    QTest::newRow("ohne Kopf") << QByteArray("Punkt 1|2|3\n") << 1 << "beginnt mit der Zeile";
    QTest::newRow("andere Version") << QByteArray("Tessomat-Stunde 2\n") << 1
                                    << "beginnt mit der Zeile";
    QTest::newRow("unbekannter Befehl") << (gezeichnet + "\nKreis 1 2\n") << 8
                                        << "Unbekannter Befehl „Kreis“";
    QTest::newRow("Punkt zu groß") << (kopf + "Punkt 1|19|3\n") << 2 << "„19“ ist größer als 18";
    QTest::newRow("Punkt keine Zahl") << (kopf + "Punkt 1|2|drei\n") << 2
                                      << "„drei“ ist kein gültiger Integerwert";
    QTest::newRow("Punkt mit zwei Zahlen") << (kopf + "Punkt 1|2\n") << 2 << "drei Koordinaten";
    QTest::newRow("fünfzehnter Punkt") << (voll + "Punkt 1|1|1\n") << 16
                                       << "Kein weiterer Punkt möglich";
    QTest::newRow("zweimal zeichnen") << (gezeichnet + "Punkte zeichnen\n") << 7
                                      << "„Punkte zeichnen“ ist hier nicht möglich";
    QTest::newRow("Vektor vor dem Zeichnen") << (vier + "Vektor 1 2\n") << 6
                                             << "„Vektor“ ist hier nicht möglich";
    // A point added after plotting blocks lines and vectors again until "Punkte zeichnen" comes
    // once more.
    QTest::newRow("Linie nach neuem Punkt")
        << (gezeichnet + "Punkt 5|5|5\nLinie 1 2\n") << 8 << "„Linie“ ist hier nicht möglich";
    QTest::newRow("ein Punkt gezeichnet") << (kopf + "Punkt 1|1|1\nPunkte zeichnen\nPfeil 1 1\n")
                                          << 4 << "„Pfeil“ ist hier nicht möglich";
    QTest::newRow("Punkt gibt es nicht") << (gezeichnet + "Vektor 1 5\n") << 7
                                         << "Einen Punkt 5 gibt es nicht: aufgelistet sind 4 Punkte";
    QTest::newRow("Punkt null") << (gezeichnet + "Linie 0 1\n") << 7 << "Einen Punkt 0 gibt es nicht";
    // Point numbers are read more strictly than coordinates: "+3" is accepted as a coordinate in
    // openedAsDoneByHand_data, but "+2" is no point number.
    QTest::newRow("keine Nummer") << (gezeichnet + "Vektor 1 +2\n") << 7
                                  << "„+2“ ist keine Punktnummer";
    // Far beyond the range of an int, so a conversion that overflowed unnoticed could pick some
    // existing point.
    QTest::newRow("riesige Nummer") << (gezeichnet + "Vektor 1 99999999999999999999\n") << 7
                                    << "ist keine Punktnummer";
    QTest::newRow("drei Nummern") << (gezeichnet + "Vektor 1 2 3\n") << 7
                                  << "braucht zwei Punktnummern";
    // The blank at the end is harmless, but the second one between the numbers counts as an empty
    // number.
    QTest::newRow("zwei Leerzeichen zwischen den Nummern") << (gezeichnet + "Vektor 1  2 \n") << 7
                                                           << "braucht zwei Punktnummern";
    QTest::newRow("Leerzeichen am Zeilenanfang") << (gezeichnet + " Vektor 1 2\n") << 7
                                                 << "Unbekannter Befehl";
    // The byte FC cannot occur in UTF-8. It stands in a comment line, which shows that the whole
    // file is checked and not just its commands.
    QTest::newRow("kein UTF-8") << (gezeichnet + "# M\xFC" "ller\n") << 7 << "kein UTF-8-Text";
    // Too large by the 18 bytes of the heading. The rest is one long comment, so nothing but the
    // size can be the reason for refusing it.
    QTest::newRow("zu groß") << (kopf + QByteArray(MaxStundenGroesse, '#')) << 0
                             << "größer als 1 MiB";
}

void TestStunde::refusedWholeWithLine()
{
    QFETCH(QByteArray, datei);
    QFETCH(int, zeile);
    QFETCH(QString, grund);

    const QString vorher = schreibe(QStringLiteral("vorher.tessomat"),
                                    "Tessomat-Stunde 1\nPunkt 1|1|1\nPunkt 2|2|2\nPunkte zeichnen\n"
                                    "Vektor 1 2\nPunkt 3|3|3\nPunkte zeichnen\n");
    StundeOeffnen(vorher);
    vonHand({"F:2,1"}); // a pick that the file does not hold
    const TFensterzustand soll = TFensterzustand::jetzt();

    const QString pfad = schreibe(QStringLiteral("falsch.tessomat"), datei);
    QAction *oeffnen = window->findChild<QAction *>(QStringLiteral("AcStundeOeffnen"));
    QVERIFY(oeffnen);
    // The refusal passes through Application::guarded and arrives in `fehler` as a single message.
    Application::guarded([&] { StundeOeffnen(pfad); });
    QCOMPARE(fehler.size(), 1);
    // A path is shown as the system writes it.
    QVERIFY2(fehler[0].contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad))), qPrintable(fehler[0]));
    // Compares two truth values: with a line number the message must contain it, and with 0 the
    // text "Zeile 0: " must be absent.
    QCOMPARE(fehler[0].contains(QStringLiteral("Zeile %1: ").arg(zeile)), zeile > 0);
    QVERIFY2(fehler[0].contains(grund), qPrintable(fehler[0]));

    const TFensterzustand ist = TFensterzustand::jetzt();
    // Several of the refused files begin with valid commands. None of these may have left a trace:
    // contents, title and current file are still those of the lesson opened before.
    vergleiche(ist, soll);
    QCOMPARE(ist.titel, QStringLiteral("vorher.tessomat – Tessomat"));
    QCOMPARE(StundenDatei(), vorher);
}

void TestStunde::saveThenOpenGivesSameState()
{
    // "O" twice after "F:5,6" draws the same remembered pick two times, so the saved file has to
    // carry arrows that have no pick of their own.
    vonHand(vierzehnPunkte() + QStringList{"Z", "V:1,14", "L:2,3", "F:5,6", "O", "O", "V:9,9"});
    const TFensterzustand soll = TFensterzustand::jetzt();
    const QString pfad = ordner.filePath(QStringLiteral("runde.tessomat"));
    StundeSpeichern(pfad);
    QCOMPARE(window->windowTitle(), QStringLiteral("runde.tessomat – Tessomat"));

    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    StundeOeffnen(pfad);
    QVERIFY(fehler.isEmpty());
    vergleiche(TFensterzustand::jetzt(), soll);

    QFile file(pfad);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // `gespeichert` was captured before saving, so the bytes on disk are compared with what the
    // window held at that time.
    QCOMPARE(file.readAll(), soll.gespeichert);
}

// Opening a long lesson takes a moment: the pointer shows it is busy while the
// lesson plays, and is itself again afterwards, also when a file is refused.
void TestStunde::busyWhileOpening()
{
    const QString pfad = schreibe(QStringLiteral("lang.tessomat"),
                                  alsDatei(vierzehnPunkte() + QStringList{"Z", "V:1,2", "V:3,4"}));
    QList<Qt::CursorShape> zeiger;
    QObject zuhoerer;
    // Looks at the pointer at the very moment a vector enters the list, which is in the middle of
    // playing. The two vectors of the lesson give two entries. `zuhoerer` ends the connection when
    // the test returns, before `zeiger` is destroyed.
    connect(window->LiBoVektoren->model(), &QAbstractItemModel::rowsInserted, &zuhoerer, [&zeiger] {
        const QCursor *c = QGuiApplication::overrideCursor();
        zeiger << (c ? c->shape() : Qt::ArrowCursor);
    });
    StundeOeffnen(pfad);
    QCOMPARE(zeiger, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    QVERIFY(!QGuiApplication::overrideCursor());

    const QString falsch = schreibe(QStringLiteral("falsch.tessomat"), "Tessomat-Stunde 1\nKreis\n");
    Application::guarded([&] { StundeOeffnen(falsch); });
    QCOMPARE(fehler.size(), 1);
    QVERIFY(!QGuiApplication::overrideCursor());
    // A file that does not exist fails before any line is read; the pointer must be restored on
    // this path too. `fehler` keeps the earlier message, hence 2.
    Application::guarded([&] { StundeOeffnen(ordner.filePath(QStringLiteral("fehlt.tessomat"))); });
    QCOMPARE(fehler.size(), 2);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestStunde::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<bool>("nurLesbar");
    QTest::newRow("Ordner nur lesbar") << true;
    QTest::newRow("Datenträger voll") << false;
}

void TestStunde::failedSaveKeepsOldFile()
{
    QFETCH(bool, nurLesbar);
#ifdef Q_OS_WIN
    // Windows ignores the read-only mark on a folder, and limits no file's size.
    QSKIP(nurLesbar ? "Windows writes into a folder marked read-only all the same"
                    : "Windows has no per-process file-size limit to stand for a full disk");
#else
    if (nurLesbar && ::geteuid() == 0)
        QSKIP("root writes into a read-only folder all the same");

    // A folder of its own, so that the list of files at the end shows only what this test and the
    // save left there.
    QTemporaryDir unterordner(ordner.filePath(QStringLiteral("XXXXXX")));
    const QByteArray alt = "Tessomat-Stunde 1\n# alt\n";
    QFile altDatei(unterordner.filePath(QStringLiteral("alt.tessomat")));
    QVERIFY(altDatei.open(QIODevice::WriteOnly));
    altDatei.write(alt);
    altDatei.close();

    // Has to make a file longer than the 24 bytes of the old one, or the size limit below would
    // never be reached.
    vonHand(vierzehnPunkte() + QStringList{"Z", "V:1,14"});
    const QString titel = window->windowTitle();

    bool gescheitert = false;
    if (nurLesbar) {
        // Without the right to write, no file can be created, renamed or removed in the folder,
        // while the old one can still be found and read.
        QVERIFY(QFile::setPermissions(unterordner.path(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        try {
            StundeSpeichern(altDatei.fileName());
        } catch (const EDateifehler &) {
            gescheitert = true;
        }
        // Given back before any check, because a failing QVERIFY returns at once and the temporary
        // folder could then not be deleted.
        QFile::setPermissions(unterordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner);
    } else {
        // A file may grow no larger than the old one: the disk is full.
        rlimit alteGrenze{};
        ::getrlimit(RLIMIT_FSIZE, &alteGrenze);
        rlimit grenze = alteGrenze;
        // Only the soft limit is lowered. The hard one stays, so the process may raise its limit
        // again afterwards.
        grenze.rlim_cur = rlim_t(alt.size());
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the save can report. It must be set before the limit applies and is put back after the
        // limit is lifted.
        const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        try {
            StundeSpeichern(altDatei.fileName());
        } catch (const EDateifehler &e) {
            gescheitert = QString::fromUtf8(e.what()).contains(QStringLiteral("Datenträger voll"));
        }
        ::setrlimit(RLIMIT_FSIZE, &alteGrenze);
        std::signal(SIGXFSZ, alterHandler);
    }
    QVERIFY(gescheitert);
    QVERIFY(altDatei.open(QIODevice::ReadOnly));
    QCOMPARE(altDatei.readAll(), alt);
    // The old file must be the only one left: a save that works through a temporary file has to
    // remove it when it fails.
    QCOMPARE(QDir(unterordner.path()).entryList(QDir::Files), QStringList{"alt.tessomat"});
    QCOMPARE(window->windowTitle(), titel);
#endif
}

QTEST_MAIN(TestStunde)
#include "tst_stunde.moc"

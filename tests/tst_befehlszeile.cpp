// The command line, run as a whole process: an export needs no display.

#include "mBildausgabe.h"
#include "mTessomat.h"
#include "platform/application.h"
#include "mStunde.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Lauf
{
    int code = -1;
    QString aus, fehler;
};

// The program with no display at all: no X server, no Wayland, no platform chosen.
Lauf starte(const QStringList &argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QLatin1String(name));
    umgebung.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(TESSOMAT_PROGRAMM), argumente);
    Lauf lauf;
    if (!prozess.waitForFinished(60000))
        return lauf;
    lauf.code = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    lauf.aus = QString::fromUtf8(prozess.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(prozess.readAllStandardError());
    return lauf;
}

} // namespace

class TestBefehlszeile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportWithoutDisplay_data();
    void exportWithoutDisplay();
    void exportRefused_data();
    void exportRefused();
    void tactilePrintWithoutDisplay();
    void helpAndVersionInGerman();
    void worksheetWithoutDisplay();
    void worksheetRefused_data();
    void worksheetRefused();
    void sizeRefused_data();
    void sizeRefused();
    void sizeLeavesExportAlone();

private:
    QString schreibe(const QString &name, const QByteArray &inhalt);
    QTemporaryDir ordner;
};

QString TestBefehlszeile::schreibe(const QString &name, const QByteArray &inhalt)
{
    const QString pfad = ordner.filePath(name);
    QFile file(pfad);
    if (!file.open(QIODevice::WriteOnly) || file.write(inhalt) != inhalt.size())
        return {};
    return pfad;
}

void TestBefehlszeile::initTestCase()
{
    // The runs keep their settings here, never in the user's own.
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("einstellungen")).toLocal8Bit());
}

const QByteArray kStunde = "Tessomat-Stunde 1\nPunkt 1|2|3\nPunkt 4|0|-2\nPunkt -3|5|0\n"
                           "Punkte zeichnen\nVektor 1 2\nLinie 2 3\nPfeil 2 3\n";

void TestBefehlszeile::exportWithoutDisplay_data()
{
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QByteArray>("anfang");
    QTest::newRow("PNG") << "bild.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "bild.svg" << QByteArray("<?xml");
    QTest::newRow("PDF") << "bild.pdf" << QByteArray("%PDF");
}

void TestBefehlszeile::exportWithoutDisplay()
{
    QFETCH(QString, bild);
    QFETCH(QByteArray, anfang);
    const QString stunde = schreibe(QStringLiteral("stunde.tessomat"), kStunde);
    const QString ziel = ordner.filePath(bild);
    const Lauf lauf = starte({QStringLiteral("--export"), ziel, stunde});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
    QFile file(ziel);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(anfang));
    if (!bild.endsWith(QLatin1String(".png")))
        return;
    // The same picture as the window shows for the lesson.
    TTessomat fenster;
    StundeOeffnen(stunde);
    QCOMPARE(QImage(ziel).convertToFormat(QImage::Format_RGB32),
             BildPixel().convertToFormat(QImage::Format_RGB32));
}

void TestBefehlszeile::exportRefused_data()
{
    QTest::addColumn<QByteArray>("stunde");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("schlechte Stunde")
        << QByteArray("Tessomat-Stunde 1\nPunkt 1|1|1\nVektor 1 1\n") << "bild.png" << "Zeile 3: ";
    QTest::newRow("Ziel nicht beschreibbar") << kStunde << "fehlt/bild.svg"
                                             << "Dort lässt sich keine Datei anlegen";
    QTest::newRow("unbekannte Endung") << kStunde << "bild.gif" << "Die Endung bestimmt die Art";
}

void TestBefehlszeile::exportRefused()
{
    QFETCH(QByteArray, stunde);
    QFETCH(QString, bild);
    QFETCH(QString, meldung);
    QTemporaryDir leer;
    const QString pfad = leer.filePath(QStringLiteral("falsch.tessomat"));
    QFile file(pfad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stunde);
    file.close();
    const QString ziel = leer.filePath(bild);
    const Lauf lauf = starte({QStringLiteral("--export"), ziel, pfad});
    QVERIFY(lauf.code > 0);
    QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
    QVERIFY2(lauf.fehler.contains(bild.endsWith(QLatin1String(".png")) ? pfad : ziel),
             qPrintable(lauf.fehler));
    QVERIFY(!QFile::exists(ziel));
    QCOMPARE(QDir(leer.path()).entryList(QDir::Files), QStringList{"falsch.tessomat"});
}

void TestBefehlszeile::tactilePrintWithoutDisplay()
{
    const QString stunde = schreibe(QStringLiteral("tast.tessomat"), kStunde);
    const QString ziel = ordner.filePath(QStringLiteral("tastbild.pdf"));
    const Lauf lauf = starte({QStringLiteral("--tastbild"), ziel, stunde});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
    // The teacher's ink print names the lesson's points.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {ziel, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString gelesen = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(gelesen.contains(QStringLiteral("Red (1|2|3)")), qPrintable(gelesen));

    const QString fehlt = ordner.filePath(QStringLiteral("fehlt/tastbild.pdf"));
    const Lauf falsch = starte({QStringLiteral("--tastbild"), fehlt, stunde});
    QVERIFY(falsch.code > 0);
    QVERIFY2(falsch.fehler.contains(fehlt), qPrintable(falsch.fehler));
    QVERIFY(!QFile::exists(fehlt));
}

void TestBefehlszeile::helpAndVersionInGerman()
{
    const Lauf hilfe = starte({QStringLiteral("--help")});
    QCOMPARE(hilfe.code, 0);
    for (const char *teil : {"--export <BILD>", "--tastbild <PDF>", "--arbeitsblatt <BLATT>", "--aufgaben <LISTE>",
                             "--anzahl", "--bereich", "--nummer", "--groesse <PROZENT>", "[DATEI]",
                             "Vektoren im dreidimensionalen Raum",
                             "Optionen:", "Zeigt"})
        QVERIFY2(hilfe.aus.contains(QString::fromUtf8(teil)), qPrintable(hilfe.aus));
    // A wrong option is told, in German, also with no display.
    const Lauf falsch = starte({QStringLiteral("--bla")});
    QCOMPARE(falsch.code, 1);
    QVERIFY2(falsch.fehler.contains(QStringLiteral("Unbekannte Option")), qPrintable(falsch.fehler));
    const Lauf version = starte({QStringLiteral("--version")});
    QCOMPARE(version.code, 0);
    QCOMPARE(version.aus.trimmed(), QStringLiteral("tessomat 1.0"));
}

void TestBefehlszeile::worksheetWithoutDisplay()
{
    const QString ziel = ordner.filePath(QStringLiteral("blatt.pdf"));
    const Lauf lauf = starte({QStringLiteral("--arbeitsblatt"), ziel, QStringLiteral("--aufgaben"),
                              QStringLiteral("vektoren,ablesen"), QStringLiteral("--anzahl"),
                              QStringLiteral("3"), QStringLiteral("--bereich"), QStringLiteral("2"),
                              QStringLiteral("--nummer"), QStringLiteral("12")});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {ziel, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString gelesen = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *teil : {"Blatt Nr. 12", "Aufgabe 1: Koordinaten ablesen", "Aufgabe 2: Vektoren berechnen",
                             "Lösungen zu Blatt Nr. 12"})
        QVERIFY2(gelesen.contains(QString::fromUtf8(teil)), qPrintable(gelesen));
    QVERIFY(!gelesen.contains(QStringLiteral("Punkte einzeichnen")));
}

void TestBefehlszeile::worksheetRefused_data()
{
    QTest::addColumn<QString>("blatt");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("code");
    const QString blatt = QStringLiteral("blatt.pdf");
    QTest::newRow("anzahl 0") << blatt << QStringList{"--anzahl", "0"} << "Die Anzahl geht von 1 bis 8" << 1;
    QTest::newRow("anzahl keine Zahl") << blatt << QStringList{"--anzahl", "drei"}
                                       << "„drei“, das ist keine ganze Zahl" << 1;
    QTest::newRow("bereich zu groß") << blatt << QStringList{"--bereich", "6"} << "Der Bereich geht von 1 bis 5"
                                     << 1;
    QTest::newRow("nummer 0") << blatt << QStringList{"--nummer", "0"} << "Die Blattnummer geht von 1 bis 999999"
                              << 1;
    QTest::newRow("unbekannte Aufgabe") << blatt << QStringList{"--aufgaben", "einzeichnen,zeichnen"}
                                        << "Unbekannte Aufgabe „zeichnen“" << 1;
    QTest::newRow("keine Aufgabe") << blatt << QStringList{"--aufgaben", ","} << "Mindestens eine Aufgabe" << 1;
    QTest::newRow("Ziel nicht beschreibbar") << "fehlt/blatt.pdf" << QStringList{}
                                             << "Dort lässt sich keine Datei anlegen" << 1;
    QTest::newRow("mit einer Stunde") << blatt << QStringList{"stunde.tessomat"} << "braucht keine Stunde" << 2;
}

void TestBefehlszeile::worksheetRefused()
{
    QFETCH(QString, blatt);
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    QFETCH(int, code);
    QTemporaryDir leer;
    const QString ziel = leer.filePath(blatt);
    const Lauf lauf = starte(QStringList{QStringLiteral("--arbeitsblatt"), ziel} + argumente);
    QCOMPARE(lauf.code, code);
    QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
    QVERIFY(QDir(leer.path()).entryList(QDir::Files).isEmpty());
}

void TestBefehlszeile::sizeRefused_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    const QString falsch = QStringLiteral("--groesse nimmt 100, 125, 150 oder 200 (Prozent)");
    QTest::newRow("too small") << QStringList{"--groesse", "90"} << "Die Größe „90“ gibt es nicht: " + falsch;
    QTest::newRow("no number") << QStringList{"--groesse", "abc"} << "Die Größe „abc“ gibt es nicht: " + falsch;
    QTest::newRow("between, with =") << QStringList{"--groesse=130"} << "Die Größe „130“ gibt es nicht: " + falsch;
    QTest::newRow("with a lesson") << QStringList{"--groesse", "300", "stunde.tessomat"} << falsch;
    QTest::newRow("no value") << QStringList{"--groesse"} << QStringLiteral("--groesse");
}

// Refused in German, with no display at all, before any window would show.
void TestBefehlszeile::sizeRefused()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Lauf lauf = starte(argumente);
    QCOMPARE(lauf.code, 1);
    QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
}

// The kept size and --groesse are for the window: an export is the picture
// as designed, pixel for pixel.
void TestBefehlszeile::sizeLeavesExportAlone()
{
    const QString einstellungen = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tessomat/Tessomat.conf";
    QVERIFY(QDir().mkpath(QFileInfo(einstellungen).path()));
    QFile datei(einstellungen);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("[General]\nGroesse=150\n");
    datei.close();
    const QString stunde = schreibe(QStringLiteral("gross.tessomat"), kStunde);
    const QString ziel = ordner.filePath(QStringLiteral("gross.png"));
    const Lauf lauf = starte({QStringLiteral("--groesse"), QStringLiteral("200"),
                              QStringLiteral("--export"), ziel, stunde});
    QFile::remove(einstellungen);
    QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
    QCOMPARE(QImage(ziel).size(), QSize(737, 704));
}

QTEST_MAIN(TestBefehlszeile)
#include "tst_befehlszeile.moc"

// The windows at every device pixel ratio: captions grow with the screen and
// the help's lines stay whole. Qt fixes the ratio when the application starts,
// so each row runs this program again with the factor in its environment; that
// run measures the window and prints what it found.

#include "mHilfe.h"
#include "mTessomat.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWindow>
#include <QtTest>

#include "werkzeuge.h"

namespace {

const char *const kMessen = "--messen";

// The box of the dark pixels inside the button, in device pixels: the caption's ink.
QSize tinte(QWidget *knopf)
{
    const QImage bild = knopf->grab().toImage();
    const int rand = int(std::ceil(4 * bild.devicePixelRatio()));
    QRect box;
    for (int y = rand; y < bild.height() - rand; ++y)
        for (int x = rand; x < bild.width() - rand; ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box.size();
}

// The lines of the help text that the field wraps.
QStringList umbrochen(QPlainTextEdit *feld)
{
    QStringList zeilen;
    QAbstractTextDocumentLayout *layout = feld->document()->documentLayout();
    for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next()) {
        layout->blockBoundingRect(b); // lays the block out, seen or not
        if (b.layout()->lineCount() > 1)
            zeilen << b.text();
    }
    return zeilen;
}

// The measuring run: prints "ratio", "ink W H" and one "wrapped LINE" per
// line of the help; then "ratio" and "ink" again for every screen visited.
// With a folder named, it leaves the window and the help there as PNG.
int messen(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTessomat fenster;
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster))
        return 2;
    THilfe hilfe(&fenster);
    hilfe.show();
    if (!QTest::qWaitForWindowExposed(&hilfe))
        return 2;
    QTextStream aus(stdout);
    aus << "ratio " << fenster.devicePixelRatioF() << '\n';
    const QSize box = tinte(fenster.BtNP);
    aus << "ink " << box.width() << ' ' << box.height() << '\n';
    for (const QString &zeile : umbrochen(hilfe.MeHilfstext))
        aus << "wrapped " << zeile << '\n';
    if (argc > 2) {
        // The test screen is smaller than the window: each control is drawn
        // at its place in a picture of the designed size.
        QPixmap bild(QSize(1021, 704) * fenster.devicePixelRatioF());
        bild.setDevicePixelRatio(fenster.devicePixelRatioF());
        bild.fill(Qt::white);
        for (QWidget *w : fenster.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                w->render(&bild, w->pos());
        const QDir ordner(QString::fromLocal8Bit(argv[2]));
        bild.save(ordner.filePath(QStringLiteral("fenster.png")));
        hilfe.grab().save(ordner.filePath(QStringLiteral("hilfe.png")));
    }
    // With more than one screen, the window visits each other one and comes back.
    QScreen *heim = fenster.screen();
    QList<QScreen *> reise = QGuiApplication::screens();
    reise.removeOne(heim);
    reise << heim;
    if (reise.size() > 1)
        for (QScreen *bildschirm : reise) {
            fenster.windowHandle()->setScreen(bildschirm);
            QCoreApplication::processEvents();
            const QSize dort = tinte(fenster.BtNP);
            aus << "ratio " << fenster.devicePixelRatioF() << '\n';
            aus << "ink " << dort.width() << ' ' << dort.height() << '\n';
        }
    return 0;
}

struct Messung
{
    qreal ratio = 0;
    QSize tinte;
    QStringList umbrochen;
    QString fehler;
    // On the screens visited after the first.
    QList<qreal> reiseRatio;
    QList<QSize> reiseTinte;
};

Messung miss(const QString &variable, const QString &wert)
{
    QProcess lauf;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_SCALE_FACTOR"));
    umgebung.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    umgebung.insert(variable, wert);
    lauf.setProcessEnvironment(umgebung);
    QStringList argumente{QString::fromLatin1(kMessen)};
    if (const QString bilder = qEnvironmentVariable("TESSOMAT_BILDER"); !bilder.isEmpty())
        argumente << QDir(bilder).filePath(variable + u'-' + wert);
    if (argumente.size() > 1)
        QDir().mkpath(argumente[1]);
    lauf.start(QCoreApplication::applicationFilePath(), argumente);
    Messung m;
    if (!lauf.waitForFinished(60000) || lauf.exitCode() != 0) {
        m.fehler = QString::fromLocal8Bit(lauf.readAllStandardError());
        return m;
    }
    const QStringList zeilen = QString::fromUtf8(lauf.readAllStandardOutput()).split(u'\n');
    for (const QString &zeile : zeilen) {
        const QStringList teile = zeile.split(u' ');
        if (teile[0] == "ratio") {
            const qreal ratio = teile.value(1).toDouble();
            if (m.ratio == 0)
                m.ratio = ratio;
            else
                m.reiseRatio << ratio;
        } else if (teile[0] == "ink") {
            const QSize box(teile.value(1).toInt(), teile.value(2).toInt());
            if (!m.tinte.isValid())
                m.tinte = box;
            else
                m.reiseTinte << box;
        }
        else if (teile[0] == "wrapped")
            m.umbrochen << zeile.mid(8);
    }
    return m;
}

} // namespace

class TestSkalierung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readableAtEveryRatio_data();
    void readableAtEveryRatio();
    void faceFollowsTheScreen();

private:
    Messung eins;
};

void TestSkalierung::initTestCase()
{
    eins = miss(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    QVERIFY2(eins.fehler.isEmpty(), qPrintable(eins.fehler));
    QCOMPARE(eins.ratio, 1.0);
    // The designed face's caption: a tall lower case in a narrow run of letters.
    QVERIFY(eins.tinte.width() > 40 && eins.tinte.height() >= 8);
#ifndef Q_OS_WIN // see the end of readableAtEveryRatio
    QCOMPARE(eins.umbrochen, QStringList());
#endif
}

void TestSkalierung::readableAtEveryRatio_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<qreal>("ratio");
    const QString programm = QStringLiteral("QT_SCALE_FACTOR");
    const QString desktop = QStringLiteral("QT_SCREEN_SCALE_FACTORS");
    QTest::newRow("1") << programm << "1" << 1.0;
    QTest::newRow("1.25") << programm << "1.25" << 1.25;
    QTest::newRow("1.5") << programm << "1.5" << 1.5;
    QTest::newRow("2") << programm << "2" << 2.0;
    QTest::newRow("1.25 set by the desktop") << desktop << "1.25" << 1.25;
    QTest::newRow("2 set by the desktop") << desktop << "2" << 2.0;
}

void TestSkalierung::readableAtEveryRatio()
{
    QFETCH(QString, variable);
    QFETCH(QString, wert);
    QFETCH(qreal, ratio);
    const Messung m = miss(variable, wert);
    QVERIFY2(m.fehler.isEmpty(), qPrintable(m.fehler));
    QCOMPARE(m.ratio, ratio);
    // The letters grow with the screen, not only the gaps between them.
    const qreal breite = m.tinte.width() / (eins.tinte.width() * ratio);
    const qreal hoehe = m.tinte.height() / (eins.tinte.height() * ratio);
    const QString gemessen = QStringLiteral("ink %1 x %2 against %3 x %4 at 1")
                                 .arg(m.tinte.width())
                                 .arg(m.tinte.height())
                                 .arg(eins.tinte.width())
                                 .arg(eins.tinte.height());
    QVERIFY2(breite >= 0.85 && breite <= 1.15, qPrintable(gemessen));
    QVERIFY2(hoehe >= 0.85 && hoehe <= 1.15, qPrintable(gemessen));
    NICHT_UNTER_WINDOWS("under Wine two lines of the help wrap in the field at every ratio, "
                        "for a reason not yet known");
    QCOMPARE(m.umbrochen, QStringList());
}

// A laptop at 1 and a projector at 2 beside it: the window moved over to the
// projector grows its letters, and back on the laptop has the designed ones.
void TestSkalierung::faceFollowsTheScreen()
{
    NICHT_UNTER_WINDOWS("two screens of its own need Qt's offscreen platform, which has no fonts on Windows");
    QTemporaryDir ordner;
    QFile bildschirme(ordner.filePath(QStringLiteral("bildschirme.json")));
    QVERIFY(bildschirme.open(QIODevice::WriteOnly));
    bildschirme.write(R"({"screens": [
        {"name": "Laptop", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1},
        {"name": "Beamer", "x": 1920, "y": 0, "width": 1920, "height": 1080, "dpr": 2}]})");
    bildschirme.close();
    const Messung m = miss(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + bildschirme.fileName());
    QVERIFY2(m.fehler.isEmpty(), qPrintable(m.fehler));
    QCOMPARE(m.ratio, 1.0);
    QCOMPARE(m.tinte, eins.tinte);
    QCOMPARE(m.reiseRatio, (QList<qreal>{2.0, 1.0}));
    QCOMPARE(m.reiseTinte.size(), 2);
    const QSize beamer = m.reiseTinte[0];
    QVERIFY2(std::abs(beamer.width() / (2.0 * eins.tinte.width()) - 1) <= 0.15
                 && std::abs(beamer.height() / (2.0 * eins.tinte.height()) - 1) <= 0.15,
             qPrintable(QStringLiteral("%1 x %2").arg(beamer.width()).arg(beamer.height())));
    QCOMPARE(m.reiseTinte[1], eins.tinte);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], kMessen) == 0)
        return messen(argc, argv);
    QApplication app(argc, argv);
    TestSkalierung test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skalierung.moc"

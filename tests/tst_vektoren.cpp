/*
 * Opens the vector dialog from the main window, plays short action strings on it and compares its
 * edits, boxes, timer, vector list and drawn pixels with what is expected. The point store behind
 * Lektion(), the main window and the global boxes in Kaestchen are shared between the dialog and
 * the checks, so the points are entered afresh before each test. A tick takes effect only when a
 * polling step runs, which is why the action strings place those steps explicitly. The texts of a
 * pick and its point numbers are checked separately, because emptying the edits can leave the
 * numbers standing.
 */
#include "mTessomat.h"
#include "mVektoren.h"
#include "modal.h"
#include "programm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <limits>

namespace {

using Punkt = std::array<int, 3>;

// The smallest int, used to push a coordinate difference past the range of 32 bits.
constexpr int kMin = std::numeric_limits<int>::min();

// Five points whose screen images lie well apart inside the picture.
const QList<Punkt> kFuenfPunkte = {{1, 2, 3}, {4, 0, -2}, {0, 0, 0}, {-2, 3, 1}, {-4, 0, 0}};

// Stands in for entering and plotting: the store and the list as the point
// commit leaves them, and the vector command available.
void punkteEintragen(const QList<Punkt> &punkte, bool mitEndzeile = false)
{
    // Emptying the store first makes the points fill the slots from 1 on, so box k, list line k
    // and the k-th point belong together.
    Lektion().Zuruecksetzen();
    for (const Punkt &p : punkte)
        Lektion().PunktEintragen(QString::number(p[0]), QString::number(p[1]),
                                 QString::number(p[2]));
    // The window adds the end line after the last slot itself.
    QCOMPARE(TProgrammTest::Fenster()->LiBoPunkte->count() > int(punkte.size()), mitEndzeile);
    // A click on a disabled button does nothing, so without this imDialog would never see a
    // dialog.
    TProgrammTest::Fenster()->BtVektoren->setEnabled(true);
}

// Turns a point number counted from 1 into its list line. 0 stands for no point and gives an empty
// text, so the tables can state what an edit shows as a plain number.
QString zeile(int k)
{
    return k == 0 ? QString() : TProgrammTest::Fenster()->LiBoPunkte->item(k - 1)->text();
}

// Lets the polling steps that the last changes asked for run.
void abfragenLassen(TForm2 *form)
{
    // The timer is expected to stop itself once nothing is left to take. The limit of 1000 rounds
    // turns a timer that keeps running into a failed check instead of a hang.
    for (int i = 0; i < 1000 && form->Timer1->isActive(); ++i)
        QCoreApplication::processEvents();
    QVERIFY(!form->Timer1->isActive());
}

// Actions on an open dialog, separated by blanks: a number ticks that box,
// "p" lets polling run, "s" runs exactly one polling step, "e1=text" and
// "e2=text" type into an edit, "o", "v" and "f" click "Vektoren
// darstellen/berechnen", "Punkte verbinden" and "Fertig / Schließen".
void ausfuehren(TForm2 *form, const QString &aktionen)
{
    // Empty parts are skipped, so an empty string does nothing and a leading blank, as in " o p",
    // is harmless. Typed text cannot contain a blank itself. Boxes are ticked with click(), which
    // also works after the dialog has been closed.
    for (const QString &a : aktionen.split(u' ', Qt::SkipEmptyParts)) {
        if (a == QLatin1String("p"))
            abfragenLassen(form);
        else if (a == QLatin1String("s"))
            form->Timer1Timer();
        else if (a == QLatin1String("o"))
            QTest::mouseClick(form->BtOkay, Qt::LeftButton);
        else if (a == QLatin1String("v"))
            QTest::mouseClick(form->BtVerbinden, Qt::LeftButton);
        else if (a == QLatin1String("f"))
            QTest::mouseClick(form->BtEnde, Qt::LeftButton);
        else if (a.startsWith(QLatin1String("e1=")))
            QTest::keyClicks(form->Edit1, a.mid(3));
        else if (a.startsWith(QLatin1String("e2=")))
            QTest::keyClicks(form->Edit2, a.mid(3));
        else
            Kaestchen[a.toInt()]->click();
    }
}

// Opens the vector dialog, lets its first polling step run, hands it to
// `action` and closes it through its frame if it is still open then.
void imDialog(const std::function<void(TForm2 *)> &action)
{
    // Shows after the click whether a modal window came up at all; otherwise a test whose checks
    // sit inside the action would pass without running them.
    bool geoeffnet = false;
    // The callback is registered before the click, because the dialog is handled while the click
    // is still being processed. It captures locals by reference and so must run before this
    // function returns.
    whenModal([&](QWidget *modal) {
        geoeffnet = true;
        if (auto *form = qobject_cast<TForm2 *>(modal)) {
            abfragenLassen(form);
            action(form);
        }
        // The action may already have closed the dialog through "f" or close(). If not, it is
        // closed here so that the click can return.
        if (modal->isVisible())
            modal->close();
    });
    QTest::mouseClick(TProgrammTest::Fenster()->BtVektoren, Qt::LeftButton);
    QVERIFY(geoeffnet);
}

// Reads the colour stored on the box as a property; sichtbareFarbe reads the one painted. The
// tests compare both, since either could change without the other.
TColor farbe(QCheckBox *box)
{
    return TColor(box->property("Color").toUInt());
}

// What the box shows at its right edge, clear of the caption.
TColor sichtbareFarbe(QCheckBox *box)
{
    return fromQColor(box->grab().toImage().pixelColor(box->width() - 2, 1));
}

// The deep copy keeps the picture as it is now, so drawing done later does not alter it and the
// two can be compared.
QImage bild()
{
    return TProgrammTest::Fenster()->ImKoordinatensystem->Canvas().image().copy();
}

TColor pixel(TPoint p)
{
    return fromQColor(TProgrammTest::Fenster()->ImKoordinatensystem->Canvas().image().pixelColor(int(p.X), int(p.Y)));
}

// The middle of a line lies well away from its end points and from an arrowhead, so its pixel
// shows the shaft alone.
TPoint mitte(TPoint a, TPoint b)
{
    return Point((a.X + b.X) / 2, (a.Y + b.Y) / 2);
}

} // namespace

// The base class supplies the main window and the general setup. The checks on the dialog run
// inside the callback given to imDialog, while the dialog is open; what has to outlast it is
// checked afterwards.
class TestVektoren : public TProgrammTest
{
    Q_OBJECT

private slots:
    void init();
    void dialogAsDesigned();
    void fourteenBoxesNoneForEndLine();
    void polling_data();
    void polling();
    void vectorLine_data();
    void vectorLine();
    void vectorCommandDrawsArrow();
    void connectDrawsNavyLine();
    void staleSelection_data();
    void staleSelection();
    void fertigEmptiesSelectionAndCloses();
    void frameCloseStopsPollingKeepsTexts();
    void neueDarstellungForgetsSelection();

private:
};

// Runs before each test function and each data row. It hides the base version, so that one is
// called explicitly, and first, because the points go into the window it prepares.
void TestVektoren::init()
{
    TProgrammTest::init();
    punkteEintragen(kFuenfPunkte);
}

// Three points replace the five from init, which shows that the number of boxes follows the list.
void TestVektoren::dialogAsDesigned()
{
    punkteEintragen({{1, 2, 3}, {4, 0, -2}, {0, 0, 0}});
    // Turns null when the dialog is deleted, so its release can be checked after imDialog returns.
    QPointer<TForm2> dialog;
    imDialog([&](TForm2 *form) {
        dialog = form;
        QCOMPARE(form->parent(), window);
        QCOMPARE(form->windowTitle(), QStringLiteral("Vektoren"));
        QCOMPARE(form->pos(), QPoint(580, 245));
        QCOMPARE(form->size(), QSize(170, 456));

        struct Soll
        {
            QWidget *widget;
            QRect geometrie;
            QString text;
            int schrift;
        };
        // The captions end where designed, left of their edits, and show whole.
        for (QLabel *label : {form->Label1, form->Label2}) {
            // right() is the last column inside the label, so column 31 stays free before the
            // edits, which begin at x 32.
            QCOMPARE(label->geometry().right(), 30);
            QCOMPARE(label->height(), 24);
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            QCOMPARE(label->font().pixelSize(), 20);
        }
        QCOMPARE(form->Label1->text(), QStringLiteral("1."));
        QCOMPARE(form->Label2->text(), QStringLiteral("2."));
        QCOMPARE(form->Label1->y(), 0);
        QCOMPARE(form->Label2->y(), 32);
        const QList<Soll> soll = {
            {form->BtOkay, {0, 384, 169, 33}, QStringLiteral("Vektoren darstellen/berechnen"), 11},
            {form->BtEnde, {0, 416, 169, 33}, QStringLiteral("Fertig / Schließen"), 11},
            {form->Edit1, {32, 0, 121, 21}, QString(), 11},
            {form->Edit2, {32, 32, 121, 21}, QString(), 11},
            {form->BtVerbinden, {-1, 352, 169, 33}, QStringLiteral("Punkte verbinden"), 11},
        };
        for (const Soll &s : soll) {
            QCOMPARE(s.widget->geometry(), s.geometrie);
            // Buttons and edits have no common base class with a text() method, so the text is
            // read through the property both provide.
            QCOMPARE(s.widget->property("text").toString(), s.text);
            QCOMPARE(s.widget->font().pixelSize(), s.schrift);
        }
        // As a child of the dialog, the timer is deleted with it and cannot fire later.
        QCOMPARE(form->Timer1->parent(), form);

        QCOMPARE(KaestchenAnzahl, 3);
        for (int k = 1; k <= 3; ++k) {
            QCheckBox *box = Kaestchen[k];
            QVERIFY(box);
            QCOMPARE(box->parent(), form);
            // The boxes stand 20 pixels apart: the first at y 60, the second at 80, the third at
            // 100.
            QCOMPARE(box->geometry(), QRect(15, 40 + 20 * k, 97, 17));
            QCOMPARE(box->text(), zeile(k));
            QCOMPARE(box->font().pixelSize(), 11);
            QVERIFY(!box->isChecked());
            QCOMPARE(farbe(box), clBtnFace);
            QCOMPARE(sichtbareFarbe(box), fromQColor(form->palette().color(QPalette::Window)));
        }

        // Keyboard order: the fixed controls, then the boxes in list order.
        const QList<QWidget *> tabfolge = {form->BtOkay,      form->BtEnde, form->Edit1,
                                           form->Edit2,       form->BtVerbinden,
                                           Kaestchen[1],      Kaestchen[2], Kaestchen[3]};
        // Follows the focus chain as Tab would, passing over widgets that are hidden or take no
        // focus. Any extra focusable widget in between would be met first and fail the comparison.
        QWidget *w = form->BtOkay;
        for (QWidget *erwartet : tabfolge) {
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisible())
                w = w->nextInFocusChain();
            QCOMPARE(w, erwartet);
            w = w->nextInFocusChain();
        }
    });
    // Closed dialogs are released, and the selection holds no stale box.
    QVERIFY(dialog.isNull());
    QVERIFY(Kaestchen[1].isNull());
}

// With every slot filled the list has one line more than there are points. That end line must not
// get a box.
void TestVektoren::fourteenBoxesNoneForEndLine()
{
    QList<Punkt> punkte;
    // Each point is different, so each line's text identifies its own box.
    for (int k = 1; k <= MaxPunkte; ++k)
        punkte.append({k, -k, 2 * k});
    punkteEintragen(punkte, true);
    imDialog([&](TForm2 *form) {
        QCOMPARE(KaestchenAnzahl, 14);
        QCOMPARE(form->findChildren<QCheckBox *>().size(), 14);
        // The position rule still holds for the last box: 40 + 20 * 14 = 320.
        QCOMPARE(Kaestchen[14]->geometry(), QRect(15, 320, 97, 17));
        QCOMPARE(Kaestchen[14]->text(), zeile(14));
        ausfuehren(form, QStringLiteral("14 p"));
        QCOMPARE(form->Edit1->text(), zeile(14));
        QCOMPARE(Lektion().AuswahlNr1(), 14);
    });
}

// Each row is an action string and the state it should leave. The point columns say which lines
// the edits show, the nr columns hold the stored numbers, and character k of farben and haken
// belongs to box k.
void TestVektoren::polling_data()
{
    QTest::addColumn<QString>("aktionen");
    QTest::addColumn<int>("punkt1"); // line shown in the first edit, 0 for none
    QTest::addColumn<int>("punkt2");
    QTest::addColumn<int>("nr1");
    QTest::addColumn<int>("nr2");
    QTest::addColumn<QString>("farben"); // r red, - plain, box by box
    QTest::addColumn<QString>("haken");  // x ticked, . not

    // Taking a tick fills the edit, colours the box red and removes the tick again.
    QTest::newRow("first tick is first point") << "3 p" << 3 << 0 << 3 << 0 << "--r--" << ".....";
    QTest::newRow("next tick is second point") << "3 p 1 p" << 3 << 1 << 3 << 1 << "r-r--" << ".....";
    // Box 4 is ticked before box 2 and still wins, so the box number decides and not the order of
    // the clicks. Box 2 loses its tick and turns red all the same.
    QTest::newRow("a scan takes every tick, highest wins")
        << "4 2 p" << 4 << 0 << 4 << 0 << "-r-r-" << ".....";
    // One step looks for a first and then for a second point. The first scan has already removed
    // the tick, so the same box is not taken for both.
    QTest::newRow("second scan in the same step finds nothing")
        << "2 s" << 2 << 0 << 2 << 0 << "-r---" << ".....";
    // With both edits filled, box 3 keeps its tick and stays plain until the pick is emptied.
    QTest::newRow("tick waits while both are picked")
        << "1 p 2 p 3 p" << 1 << 2 << 1 << 2 << "rr---" << "..x..";
    // Connecting empties the pick, and the next scan takes both waiting ticks, 5 winning over 2.
    // The second number is still 3 from the earlier pick, because emptying clears the texts and
    // not the numbers.
    QTest::newRow("waiting ticks are taken together after a reset")
        << "1 p 3 p 2 5 p v p" << 5 << 0 << 5 << 3 << "-r--r" << ".....";
    // A box that is already red can be ticked again, which makes the same point both first and
    // second.
    QTest::newRow("red box picked again") << "2 p 2 p" << 2 << 2 << 2 << 2 << "-r---" << ".....";
    QTest::newRow("text typed into the first edit is replaced")
        << "1 p e1=abc p" << 1 << 0 << 1 << 0 << "r----" << ".....";
    QTest::newRow("text typed into the second edit is replaced")
        << "1 p e2=abc p" << 1 << 0 << 1 << 0 << "r----" << ".....";
    // The typed text makes the second edit look filled, so this step does not scan and box 3 keeps
    // its tick. The same step empties the edit again.
    QTest::newRow("text in the second edit holds one scan off")
        << "1 s e2=abc 3 s" << 1 << 0 << 1 << 0 << "r----" << "..x..";
    QTest::newRow("the next step takes the held-off tick")
        << "1 s e2=abc 3 s s" << 1 << 3 << 1 << 3 << "r-r--" << ".....";
    // Polling must not stop while a tick is still waiting; otherwise box 3 would stay ticked until
    // some other change started the timer again.
    QTest::newRow("held-off tick is not left waiting")
        << "1 p e2=abc 3 p" << 1 << 3 << 1 << 3 << "r-r--" << ".....";
    QTest::newRow("vector command keeps a lone first point")
        << "1 p o p" << 1 << 0 << 1 << 0 << "r----" << ".....";
    // Unlike the vector command, connecting empties the edits and colours even when it cannot
    // draw. The stored first number stays at 1.
    QTest::newRow("connecting drops a lone first point")
        << "1 p v p" << 0 << 0 << 1 << 0 << "-----" << ".....";
}

void TestVektoren::polling()
{
    QFETCH(QString, aktionen);
    QFETCH(int, punkt1);
    QFETCH(int, punkt2);
    QFETCH(int, nr1);
    QFETCH(int, nr2);
    QFETCH(QString, farben);
    QFETCH(QString, haken);
    imDialog([&](TForm2 *form) {
        ausfuehren(form, aktionen);
        // The edits and the store are compared with the same line, since polling has to keep the
        // two in step.
        QCOMPARE(form->Edit1->text(), zeile(punkt1));
        QCOMPARE(form->Edit2->text(), zeile(punkt2));
        QCOMPARE(Lektion().Auswahl1(), zeile(punkt1));
        QCOMPARE(Lektion().Auswahl2(), zeile(punkt2));
        // A long line shows from its colour name on.
        QCOMPARE(form->Edit1->cursorPosition(), 0);
        QCOMPARE(form->Edit2->cursorPosition(), 0);
        QCOMPARE(Lektion().AuswahlNr1(), nr1);
        QCOMPARE(Lektion().AuswahlNr2(), nr2);
        QString istFarben, istHaken;
        for (int k = 1; k <= KaestchenAnzahl; ++k) {
            QCheckBox *box = Kaestchen[k];
            const TColor f = farbe(box);
            // Rules out a third colour first, because the mapping below would show anything other
            // than red as plain.
            QVERIFY(f == clRed || f == clBtnFace);
            istFarben += f == clRed ? u'r' : u'-';
            istHaken += box->isChecked() ? u'x' : u'.';
            QCOMPARE(sichtbareFarbe(box), fromQColor(toQColor(f)));
        }
        QCOMPARE(istFarben, farben);
        QCOMPARE(istHaken, haken);
    });
    // None of the rows completes a vector, not even those that use "o" or "v", so the list has to
    // stay empty.
    QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->count(), 0);
}

// A vector line names both points with the colour of their slot, then the difference second minus
// first. For the first row that is (4-1 | 0-2 | -2-3) = (3 | -2 | -5).
void TestVektoren::vectorLine_data()
{
    QTest::addColumn<QList<Punkt>>("punkte");
    QTest::addColumn<QString>("aktionen");
    QTest::addColumn<QString>("vektorzeile");
    QTest::newRow("first to second")
        << QList<Punkt>{{1, 2, 3}, {4, 0, -2}} << "1 p 2 p"
        << QStringLiteral("Red (1|2|3) --> Lime (4|0|-2)=   (3|-2|-5)");
    // The order of the picks sets the direction, not the order of the points in the list.
    QTest::newRow("second to first")
        << QList<Punkt>{{1, 2, 3}, {4, 0, -2}} << "2 p 1 p"
        << QStringLiteral("Lime (4|0|-2) --> Red (1|2|3)=   (-3|2|5)");
    QTest::newRow("same point twice")
        << QList<Punkt>{{1, 2, 3}, {4, 0, -2}} << "1 p 1 p"
        << QStringLiteral("Red (1|2|3) --> Red (1|2|3)=   (0|0|0)");
    // 18 - (-2147483648) = 2147483666 does not fit into 32 bits, so the difference has to be
    // formed in a wider type.
    QTest::newRow("differences beyond 32 bits are exact")
        << QList<Punkt>{{kMin, 7, 18}, {18, 7, kMin}} << "1 p 2 p"
        << QStringLiteral("Red (-2147483648|7|18) --> Lime (18|7|-2147483648)=   "
                          "(2147483666|0|-2147483666)");
}

void TestVektoren::vectorLine()
{
    QFETCH(QList<Punkt>, punkte);
    QFETCH(QString, aktionen);
    QFETCH(QString, vektorzeile);
    punkteEintragen(punkte);
    imDialog([&](TForm2 *form) {
        // The closing "p" lets polling settle, so the checks see that it does not bring the
        // emptied pick back.
        ausfuehren(form, aktionen + QStringLiteral(" o p"));
        QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->count(), 1);
        QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->item(0)->text(), vektorzeile);
        // The pick is emptied; the dialog stays open for the next one.
        QVERIFY(form->isVisible());
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(form->Edit2->text(), QString());
        QVERIFY(Lektion().Auswahl1().isEmpty());
        QVERIFY(Lektion().Auswahl2().isEmpty());
        for (int k = 1; k <= KaestchenAnzahl; ++k)
            QCOMPARE(farbe(Kaestchen[k]), clBtnFace);
    });
}

// The expected places are worked out with the same functions for screen points and arrowheads
// before the dialog opens, and single pixels are then compared there.
void TestVektoren::vectorCommandDrawsArrow()
{
    const TPoint a = Bildpunkt(Lektion().Punkte()[0]), b = Bildpunkt(Lektion().Punkte()[1]);
    const std::array<TPoint, 3> kopf = pfeilspitze(a, b);
    // The mean of the three corners lies inside the head, away from its outline. That is why it
    // must be black while the tip shows the pen's fuchsia.
    const TPoint kopfInnen =
        Point((kopf[0].X + kopf[1].X + kopf[2].X) / 3, (kopf[0].Y + kopf[1].Y + kopf[2].Y) / 3);
    imDialog([&](TForm2 *form) {
        ausfuehren(form, QStringLiteral("1 p 2 p o"));
        TCanvas &canvas = TProgrammTest::Fenster()->ImKoordinatensystem->Canvas();
        QCOMPARE(canvas.Pen.Color, clFuchsia);
        QCOMPARE(canvas.Pen.Width, 2);
        QCOMPARE(pixel(mitte(a, b)), clFuchsia);
        QCOMPARE(pixel(kopfInnen), clBlack);
        QCOMPARE(pixel(b), clFuchsia); // the tip, in the pen

        // A second click draws the same arrow again but lists nothing more:
        // the navy line laid over the shaft in between turns fuchsia again.
        ausfuehren(form, QStringLiteral("v"));
        QCOMPARE(pixel(mitte(a, b)), clNavy);
        ausfuehren(form, QStringLiteral("o"));
        QCOMPARE(pixel(mitte(a, b)), clFuchsia);
        QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->count(), 1);
    });
}

// The points are picked as 4, then 3, so the line runs from b to a, and both its ends must show
// the pen colour.
void TestVektoren::connectDrawsNavyLine()
{
    const TPoint a = Bildpunkt(Lektion().Punkte()[2]), b = Bildpunkt(Lektion().Punkte()[3]);
    const QImage vorher = bild();
    imDialog([&](TForm2 *form) {
        ausfuehren(form, QStringLiteral("4 p 3 p v"));
        TCanvas &canvas = TProgrammTest::Fenster()->ImKoordinatensystem->Canvas();
        QCOMPARE(canvas.Pen.Color, clNavy);
        QCOMPARE(canvas.Pen.Width, 2);
        QCOMPARE(pixel(a), clNavy);
        QCOMPARE(pixel(mitte(a, b)), clNavy);
        QCOMPARE(pixel(b), clNavy);
        // Only a line: no head, no list entry, the pick emptied.
        const std::array<TPoint, 3> kopf = pfeilspitze(b, a);
        // An arrow from b to a would have a corner of its head here, so the pixel must still be
        // what it was before the dialog opened.
        QCOMPARE(pixel(kopf[1]), fromQColor(vorher.pixelColor(int(kopf[1].X), int(kopf[1].Y))));
        QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->count(), 0);
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(farbe(Kaestchen[3]), clBtnFace);
        QCOMPARE(farbe(Kaestchen[4]), clBtnFace);
    });
}

// Covers which leftovers of an earlier pick a command may still use. A complete pair stays usable
// for connecting after its edits are emptied; a lone new first point or Neue Darstellung rules
// that out.
void TestVektoren::staleSelection_data()
{
    QTest::addColumn<QString>("ersterDialog"); // empty: no earlier dialog
    QTest::addColumn<bool>("neueDarstellung");
    QTest::addColumn<QString>("vorBefehl");
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<bool>("zeichnet");
    QTest::addColumn<int>("punkt1"); // first edit afterwards

    QTest::newRow("no pick yet, vector") << "" << false << "" << "o" << false << 0;
    QTest::newRow("no pick yet, connect") << "" << false << "" << "v" << false << 0;
    // A lone first point draws nothing, but the vector command leaves it in the edit, so the user
    // can still add the second.
    QTest::newRow("no pick yet but a first point, vector")
        << "" << false << "3 p" << "o" << false << 3;
    QTest::newRow("no pick yet but a first point, connect")
        << "" << false << "3 p" << "v" << false << 0;
    QTest::newRow("after Neue Darstellung, vector") << "1 p 2 p o" << true << "" << "o" << false << 0;
    QTest::newRow("after Neue Darstellung, connect")
        << "1 p 2 p o" << true << "" << "v" << false << 0;
    // The numbers of the finished pair 1 and 2 are still around when point 3 is picked. The
    // command must not join the new first point to the old second one.
    QTest::newRow("new first point only, vector")
        << "" << false << "1 p 2 p o p 3 p" << "o" << false << 3;
    QTest::newRow("new first point only, connect")
        << "" << false << "1 p 2 p o p 3 p" << "v" << false << 0;
    // Fertig empties the texts but keeps the numbers, so the next dialog can still connect points
    // 1 and 2 without a new pick.
    QTest::newRow("pick from the last dialog, connect")
        << "1 p 2 p f" << false << "" << "v" << true << 0;
    QTest::newRow("after the vector command, connect")
        << "" << false << "1 p 2 p o p" << "v" << true << 0;
}

void TestVektoren::staleSelection()
{
    QFETCH(QString, ersterDialog);
    QFETCH(bool, neueDarstellung);
    QFETCH(QString, vorBefehl);
    QFETCH(QString, befehl);
    QFETCH(bool, zeichnet);
    QFETCH(int, punkt1);
    if (!ersterDialog.isEmpty())
        imDialog([&](TForm2 *form) { ausfuehren(form, ersterDialog); });
    if (neueDarstellung) {
        QTest::mouseClick(TProgrammTest::Fenster()->BtNeu, Qt::LeftButton);
        // The click on BtNeu clears the points as well, so they are entered again and the vector
        // button is enabled for the next dialog.
        punkteEintragen(kFuenfPunkte);
    }
    imDialog([&](TForm2 *form) {
        ausfuehren(form, vorBefehl);
        // Taken after the preparing actions, because some of them draw an arrow and add a list
        // line themselves. Only the effect of the command under test is measured.
        const QImage vorher = bild();
        const int zeilen = TProgrammTest::Fenster()->LiBoVektoren->count();
        ausfuehren(form, befehl + QStringLiteral(" p"));
        QCOMPARE(bild() != vorher, zeichnet);
        // No row adds a line, not even those that draw, because connecting leaves the vector list
        // alone.
        QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->count(), zeilen);
        QCOMPARE(form->Edit1->text(), zeile(punkt1));
        // Only a first point that is still picked may stay red; for 0 every box must be plain.
        for (int k = 1; k <= KaestchenAnzahl; ++k)
            QCOMPARE(farbe(Kaestchen[k]), k == punkt1 ? clRed : clBtnFace);
    });
}

void TestVektoren::fertigEmptiesSelectionAndCloses()
{
    imDialog([&](TForm2 *form) {
        ausfuehren(form, QStringLiteral("1 p 2 p f"));
        // The dialog is closed but not yet deleted while the action runs, so its timer, edits and
        // boxes can still be read.
        QVERIFY(!form->isVisible());
        QVERIFY(!form->Timer1->isActive());
        QVERIFY(Lektion().Auswahl1().isEmpty());
        QVERIFY(Lektion().Auswahl2().isEmpty());
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(farbe(Kaestchen[1]), clBtnFace);
        QCOMPARE(farbe(Kaestchen[2]), clBtnFace);
    });
    // The numbers outlive both the emptied texts and the dialog itself, which later connecting
    // relies on.
    QCOMPARE(Lektion().AuswahlNr1(), 1);
    QCOMPARE(Lektion().AuswahlNr2(), 2);
    imDialog([&](TForm2 *form) {
        QCOMPARE(form->Edit1->text(), QString());
        QCOMPARE(form->Edit2->text(), QString());
    });
}

// Closing through the frame stops polling but, unlike Fertig, keeps the pick in the store for the
// next dialog.
void TestVektoren::frameCloseStopsPollingKeepsTexts()
{
    imDialog([&](TForm2 *form) {
        ausfuehren(form, QStringLiteral("1 p"));
        form->close();
        QVERIFY(!form->isVisible());
        // A closed dialog takes no more ticks.
        ausfuehren(form, QStringLiteral("2"));
        // Gives a timer started by the late tick the chance to fire, so the checks below would
        // notice if it did.
        QCoreApplication::processEvents();
        QVERIFY(!form->Timer1->isActive());
        QVERIFY(Kaestchen[2]->isChecked());
        QCOMPARE(farbe(Kaestchen[2]), clBtnFace);
        QCOMPARE(Lektion().AuswahlNr2(), 0);
    });
    QCOMPARE(Lektion().Auswahl1(), zeile(1));
    // The next dialog shows the first point and takes the next tick as second.
    imDialog([&](TForm2 *form) {
        QCOMPARE(form->Edit1->text(), zeile(1));
        // The kept first point shows in the edit only; the boxes are created anew and start plain.
        QCOMPARE(farbe(Kaestchen[1]), clBtnFace);
        ausfuehren(form, QStringLiteral("2 p"));
        QCOMPARE(form->Edit2->text(), zeile(2));
        QCOMPARE(Lektion().AuswahlNr1(), 1);
        QCOMPARE(Lektion().AuswahlNr2(), 2);
    });
}

// Neue Darstellung clears the texts and also the numbers, which Fertig leaves standing.
void TestVektoren::neueDarstellungForgetsSelection()
{
    imDialog([&](TForm2 *form) { ausfuehren(form, QStringLiteral("2 p 1 p")); });
    QCOMPARE(Lektion().Auswahl1(), zeile(2));
    QTest::mouseClick(TProgrammTest::Fenster()->BtNeu, Qt::LeftButton);
    QVERIFY(Lektion().Auswahl1().isEmpty());
    QVERIFY(Lektion().Auswahl2().isEmpty());
    QCOMPARE(Lektion().AuswahlNr1(), 0);
    QCOMPARE(Lektion().AuswahlNr2(), 0);

    // New points in the old slots: the line names only what was picked since.
    punkteEintragen({{9, 9, 9}, {5, 5, 5}, {0, 1, 0}});
    imDialog([&](TForm2 *form) {
        QCOMPARE(form->Edit1->text(), QString());
        // The third slot is picked first, so the line starts with Yellow and reads (9-0 | 9-1 |
        // 9-0) = (9 | 8 | 9). None of the old points 2 and 1 may appear in it.
        ausfuehren(form, QStringLiteral("3 p 1 p o"));
    });
    QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->count(), 1);
    QCOMPARE(TProgrammTest::Fenster()->LiBoVektoren->item(0)->text(),
             QStringLiteral("Yellow (0|1|0) --> Red (9|9|9)=   (9|8|9)"));
}

// The tests need a full application with widgets, unlike a guiless one. The moc file follows
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestVektoren)
#include "tst_vektoren.moc"

/*
 * Drives the point dialog and the plotting of points through simulated clicks and keys, then
 * checks list lines, stored numbers, button states and canvas pixels. The helpers build on each
 * other: imDialog opens the dialog and runs an action on it, okay types three texts and presses
 * "Okay" in such an action, and punkt also waits until the point is committed. Accepted texts
 * travel through hidden edits of the main window and are committed once Timer1 has stopped, so
 * tests wait for that timer before they look at the list or the store.
 */
#include "mPunkte.h"
#include "mTessomat.h"
#include "platform/application.h"
#include "platform/edit.h"

#include "modal.h"
#include "programm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Follows the last point's line once the store is full, so a full list has 15 lines for 14 points.
const QString kEndzeile = QStringLiteral("---Ende---Keine weiteren Punkte möglich---");

// The expected message quotes the text as typed, blanks included.
QString keinInteger(const QString &text)
{
    return QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text);
}

// Replaces the edit's text by typing, as a user would.
void tippe(QLineEdit *edit, const QString &text)
{
    // With everything selected, the first key replaces the old text. An empty text has no key to
    // send, so Delete clears the selection instead.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Empty when no widget has the focus, so a comparison fails instead of crashing.
QString fokusName()
{
    QWidget *fokus = QApplication::focusWidget();
    return fokus ? fokus->objectName() : QString();
}

// Reads the canvas's own image, not the screen, so window scaling or overlap cannot change the
// result.
TColor pixel(int x, int y)
{
    return fromQColor(TProgrammTest::Fenster()->ImKoordinatensystem->Canvas().image().pixelColor(x, y));
}

// What the dialog shows after "Okay" was pressed.
struct Dialogstand
{
    // Also the result if the dialog never came up, so a false `offen` alone does not prove that a
    // point was accepted.
    bool offen = false;
    TColor x = 0, y = 0, z = 0;
    QString tx, ty, tz;
};

// The values follow the member order of Dialogstand; keep both in step. The copy is needed because
// a closed dialog is released.
Dialogstand stand(TPunkte *dialog)
{
    return {dialog->isVisible(),   dialog->EdX1->Color(), dialog->EdY1->Color(),
            dialog->EdZ1->Color(), dialog->EdX1->text(),  dialog->EdY1->text(),
            dialog->EdZ1->text()};
}

} // namespace

// Tests count from an empty list and store, and so does each data row, because an accepted row
// expects exactly one point.
class TestPunkte : public TProgrammTest
{
    Q_OBJECT

private slots:
    void dialogAsDesigned();
    void okayTestsEachValue_data();
    void okayTestsEachValue();
    void coloursCarryOverUntilAccepted();
    void enterInEditsAndEscPressNoButton();
    void closingDisablesVectors_data();
    void closingDisablesVectors();
    void reopenedDialogIsFresh();
    void pointLinesAsTyped();
    void fourteenthPointEndsListUntilReset();
    void dotsInSlotColourAtProjection();
    void dotsFilledBlackAfterArrow();
    void fullStoreDrawsFourteenDots();
    void farOffPointLeavesNoMark();
    void enabledStatesAcrossTypicalUse();

private:
    // Opens the dialog, types the texts, presses "Okay" and returns what the
    // dialog shows then; a dialog still open is cancelled afterwards.
    Dialogstand okay(const QString &x, const QString &y, const QString &z);
    // Enters an accepted point and waits for its commit; false if that failed.
    bool punkt(const QString &x, const QString &y, const QString &z);
    // Opens the dialog, runs `action` on it and cancels it if still open.
    void imDialog(const std::function<void(TPunkte *)> &action);

};

void TestPunkte::imDialog(const std::function<void(TPunkte *)> &action)
{
    // Has to be set up before the click: the click comes back only after the dialog has closed.
    // This is also why the actions may capture local variables by reference.
    whenModal([&action](QWidget *modal) {
        auto *dialog = qobject_cast<TPunkte *>(modal);
        if (dialog && istAktiv(dialog))
            action(dialog);
        // Closes whatever is still open, even a modal window of another type, because the click
        // below would otherwise not return.
        if (modal->isVisible())
            modal->close();
    });
    QTest::mouseClick(window->BtNP, Qt::LeftButton);
}

Dialogstand TestPunkte::okay(const QString &x, const QString &y, const QString &z)
{
    Dialogstand ergebnis;
    imDialog([&](TPunkte *dialog) {
        tippe(dialog->EdX1, x);
        tippe(dialog->EdY1, y);
        tippe(dialog->EdZ1, z);
        QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
        // Taken inside the action, before imDialog closes a refused dialog; later, `offen` would
        // be false in either case.
        ergebnis = stand(dialog);
    });
    return ergebnis;
}

bool TestPunkte::punkt(const QString &x, const QString &y, const QString &z)
{
    // Compared with "more than" below, since the fourteenth point adds two lines, its own and the
    // end line.
    const int vorher = window->LiBoPunkte->count();
    // A dialog that stays open has refused a value, so there is no commit to wait for.
    if (okay(x, y, z).offen)
        return false;
    // The timer may also be idle because nothing was started at all; the grown list is what shows
    // the commit.
    return QTest::qWaitFor([this] { return !window->Timer1->isActive(); })
        && window->LiBoPunkte->count() > vorher;
}

void TestPunkte::dialogAsDesigned()
{
    QStringList facts;
    QString titel, fokus;
    QPoint position;
    QSize groesse;
    bool modal = false;
    QWidget *eigner = nullptr;
    QList<QWidget *> tabfolge, tabErwartet;
    QList<TColor> farben;
    // The action only collects. A failing QCOMPARE returns from the function it stands in, which
    // here would be just the lambda, and the test would run on.
    imDialog([&](TPunkte *dialog) {
        titel = dialog->windowTitle();
        position = dialog->pos();
        groesse = dialog->size();
        modal = dialog->isModal();
        eigner = dialog->parentWidget();
        fokus = fokusName();
        for (const char *name : {"LbX1", "EdX1", "LbY1", "EdY1", "LbZ1", "EdZ1", "BtOkay", "BtEnde"}) {
            // A null pointer is tolerated from here on: it gives an empty rectangle and font size
            // 0, so the comparison reports the control as a differing line.
            auto *w = child<QWidget>(dialog, name);
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            if (auto *e = qobject_cast<QLineEdit *>(w))
                text = e->text();
            // The mark appears in none of the expected lines: neither button may react to Enter
            // pressed elsewhere in the dialog.
            if (auto *b = qobject_cast<QPushButton *>(w))
                text = b->text() + (b->isDefault() || b->autoDefault() ? " default" : "");
            const QRect r = w ? w->geometry() : QRect();
            // One line per control: name, x, y, width, height, text in quotes, font size in
            // pixels.
            facts << QStringLiteral("%1 %2 %3 %4 %5 '%6' %7")
                         .arg(QString::fromLatin1(name))
                         .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                         .arg(text)
                         .arg(w ? w->font().pixelSize() : 0);
        }
        // The focus chain is a ring. Six stops are collected for five controls, so the sixth must
        // be EdX1 again, which proves that nothing else takes part. Widgets without tab focus are
        // skipped.
        for (QWidget *w = dialog->EdX1; tabfolge.size() < 6; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                tabfolge << w;
        tabErwartet = {dialog->EdX1, dialog->EdY1, dialog->EdZ1,
                       dialog->BtOkay, dialog->BtEnde, dialog->EdX1};
        farben = {dialog->EdX1->Color(), dialog->EdY1->Color(), dialog->EdZ1->Color()};
    });
    QCOMPARE(titel, QStringLiteral("Punkte"));
    QCOMPARE(position, QPoint(616, 246));
    QCOMPARE(groesse, QSize(145, 265));
    QVERIFY(modal);
    QCOMPARE(eigner, window);
    QCOMPARE(fokus, QStringLiteral("EdX1"));
    const QStringList erwartet = {
        "LbX1 63 -2 10 24 'x' 20",         "EdX1 8 30 129 32 '0' 20",
        "LbY1 61 64 12 24 'Y' 20",         "EdY1 8 94 129 32 '0' 20",
        "LbZ1 61 126 12 24 'Z' 20",        "EdZ1 8 158 129 32 '0' 20",
        "BtOkay 0 200 145 33 'Okay' 11",   "BtEnde 0 232 145 33 'Abbrechen' 11",
    };
    QCOMPARE(facts, erwartet);
    QCOMPARE(tabfolge, tabErwartet);
    // The standard edit colour, which a later test tells apart from white.
    QCOMPARE(farben, (QList<TColor>{clWindow, clWindow, clWindow}));
}

void TestPunkte::okayTestsEachValue_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("z");
    QTest::addColumn<uint>("fx");
    QTest::addColumn<uint>("fy");
    QTest::addColumn<uint>("fz");
    QTest::addColumn<QString>("meldung");
    // W stands for a value that passed, R for one that is too large, S for a field the handler
    // never got to colour.
    const uint W = clWhite, R = clRed, S = clWindow;
    const QString keine;

    // Accepted, with the values as the store will hold them tested elsewhere.
    QTest::newRow("preset texts") << "0" << "0" << "0" << W << W << W << keine;
    // The limit is inclusive: 18 passes in each field, while 19 is refused in the rows further
    // down.
    QTest::newRow("18 passes") << "18" << "18" << "18" << W << W << W << keine;
    // -2147483648 is the smallest 32-bit integer, so even the end of the range is accepted.
    QTest::newRow("no lower bound") << "-1000" << "-2147483648" << "-18" << W << W << W << keine;
    // $ marks hexadecimal, so $12 is 18 and just passes. A leading blank is allowed, a trailing
    // one is not.
    QTest::newRow("sign, blank, $") << "+5" << " 7" << "$12" << W << W << W << keine;
    // 0x12 is 18 again, and X0a is 10: a bare X works as a prefix too, in either case.
    QTest::newRow("0x and leading 0") << "0x12" << "012" << "X0a" << W << W << W << keine;
    // Too large: red, no message.
    QTest::newRow("19 in x") << "19" << "0" << "0" << R << W << W << keine;
    QTest::newRow("19 in y") << "0" << "19" << "0" << W << R << W << keine;
    // Hexadecimal 13 is 19, so the limit applies to the number and not to the digits typed.
    QTest::newRow("$13 in z") << "0" << "0" << "$13" << W << W << R << keine;
    // A field that is too large does not stop the handler; all three are tested and coloured. Both
    // 2147483647 and 0x7FFFFFFF are the largest 32-bit integer.
    QTest::newRow("all too large") << "2147483647" << "100" << "0x7FFFFFFF" << R << R << R << keine;
    // No whole number: the handler stops at that field.
    QTest::newRow("x 2147483648") << "2147483648" << "0" << "0" << S << S << S
                                  << keinInteger("2147483648");
    QTest::newRow("x blank after") << "7 " << "0" << "0" << S << S << S << keinInteger("7 ");
    QTest::newRow("x abc, y xyz") << "abc" << "xyz" << "0" << S << S << S << keinInteger("abc");
    // x has already turned white when y fails, and z is not reached.
    QTest::newRow("y 1.5") << "1" << "1.5" << "0" << W << S << S << keinInteger("1.5");
    // Fields are converted and coloured one at a time: 20 turns x red, then "abc" ends the run
    // with y and z untouched.
    QTest::newRow("y abc after red x") << "20" << "abc" << "0" << R << S << S
                                       << keinInteger("abc");
    QTest::newRow("z 1,5") << "1" << "2" << "1,5" << W << W << S << keinInteger("1,5");
    // 19 in y only colours the field, so z is still converted, and its empty text raises the
    // message.
    QTest::newRow("z empty") << "1" << "19" << "" << W << R << S << keinInteger("");
    QTest::newRow("z blank after sign") << "1" << "2" << "- 5" << W << W << S
                                        << keinInteger("- 5");
}

void TestPunkte::okayTestsEachValue()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, z);
    QFETCH(uint, fx);
    QFETCH(uint, fy);
    QFETCH(uint, fz);
    QFETCH(QString, meldung);
    // Everything expected of the main window follows from this: a point is taken only if all three
    // fields are white.
    const bool angenommen = fx == clWhite && fy == clWhite && fz == clWhite;

    const Dialogstand s = okay(x, y, z);
    // The commit comes after the dialog has closed, so the list and store are not final before
    // this.
    QTRY_VERIFY(!window->Timer1->isActive());

    QCOMPARE(s.offen, !angenommen);
    QCOMPARE(s.x, TColor(fx));
    QCOMPARE(s.y, TColor(fy));
    QCOMPARE(s.z, TColor(fz));
    QCOMPARE(fehler, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    if (!meldung.isEmpty())
        QCOMPARE(fehlertitel, QStringLiteral("tst_punkte"));
    if (s.offen) {
        // The texts stay as typed.
        QCOMPARE((QStringList{s.tx, s.ty, s.tz}), (QStringList{x, y, z}));
    }
    // The hidden edits receive the texts, not the numbers, and stay empty when a value was
    // refused.
    const QStringList uebergeben = {window->EdX1Versteckt->text(), window->EdY1Versteckt->text(),
                                    window->EdZ1Versteckt->text()};
    QCOMPARE(uebergeben, (angenommen ? QStringList{x, y, z} : QStringList{"", "", ""}));
    QCOMPARE(window->BtPunkte->isEnabled(), angenommen);
    QCOMPARE(window->LiBoPunkte->count(), angenommen ? 1 : 0);
    QCOMPARE(Lektion().Anzahl(), angenommen ? 1 : 0);
}

void TestPunkte::coloursCarryOverUntilAccepted()
{
    QList<Dialogstand> versuche;
    // All three tries share one open dialog, because a new one would start with fresh colours.
    imDialog([&](TPunkte *dialog) {
        tippe(dialog->EdX1, "20");
        tippe(dialog->EdY1, "3");
        tippe(dialog->EdZ1, "4");
        QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
        versuche << stand(dialog);
        tippe(dialog->EdX1, "abc");
        QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
        versuche << stand(dialog);
        tippe(dialog->EdX1, "2");
        QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
        versuche << stand(dialog);
    });
    QTRY_VERIFY(!window->Timer1->isActive());
    QCOMPARE(versuche.size(), 3);

    QVERIFY(versuche[0].offen);
    QCOMPARE((QList<TColor>{versuche[0].x, versuche[0].y, versuche[0].z}),
             (QList<TColor>{clRed, clWhite, clWhite}));
    // The failed conversion recolours nothing: the colours of the first try stay.
    QVERIFY(versuche[1].offen);
    QCOMPARE((QList<TColor>{versuche[1].x, versuche[1].y, versuche[1].z}),
             (QList<TColor>{clRed, clWhite, clWhite}));
    // Only the second try gives a message; the value 20 in the first just turns red.
    QCOMPARE(fehler, QStringList{keinInteger("abc")});
    QVERIFY(!versuche[2].offen);
    QCOMPARE((QList<TColor>{versuche[2].x, versuche[2].y, versuche[2].z}),
             (QList<TColor>{clWhite, clWhite, clWhite}));
    QCOMPARE(window->LiBoPunkte->item(0)->text(), QStringLiteral("Red (2|3|4)"));
}

void TestPunkte::enterInEditsAndEscPressNoButton()
{
    bool offen = false;
    TColor farbe = 0;
    QString fokus;
    imDialog([&](TPunkte *dialog) {
        fokus = fokusName();
        // Return and Enter in an edit must not reach "Okay": the preset zeros would be accepted
        // and the dialog would close.
        QTest::keyClick(dialog->EdX1, Qt::Key_Return);
        QTest::keyClick(dialog->EdY1, Qt::Key_Enter);
        QTest::keyClick(dialog->EdZ1, Qt::Key_Escape);
        dialog->BtOkay->setFocus();
        QTest::keyClick(dialog->BtOkay, Qt::Key_Escape);
        dialog->BtEnde->setFocus();
        QTest::keyClick(dialog->BtEnde, Qt::Key_Escape);
        // Read before imDialog closes the dialog.
        offen = dialog->isVisible();
        farbe = dialog->EdX1->Color();
    });
    QCOMPARE(fokus, QStringLiteral("EdX1"));
    QVERIFY(offen);
    QCOMPARE(farbe, clWindow); // "Okay" was never pressed
    QTRY_VERIFY(!window->Timer1->isActive());
    QCOMPARE(window->LiBoPunkte->count(), 0);
}

void TestPunkte::closingDisablesVectors_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("punkteZeichnen");
    QTest::newRow("Okay") << "Okay" << true;
    QTest::newRow("Abbrechen") << "Abbrechen" << false;
    QTest::newRow("Abbrechen after failed Okay") << "fehlschlag" << false;
    QTest::newRow("close box") << "Schliessfeld" << false;
}

void TestPunkte::closingDisablesVectors()
{
    QFETCH(QString, weg);
    QFETCH(bool, punkteZeichnen);
    // Two plotted points are needed to enable BtVektoren; without them, finding it disabled later
    // would prove nothing.
    QVERIFY(punkt("1", "2", "3"));
    QVERIFY(punkt("4", "5", "6"));
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    QVERIFY(window->BtVektoren->isEnabled());
    QVERIFY(!window->BtPunkte->isEnabled());

    // Turns null by itself when the dialog is destroyed, which a plain pointer could not show.
    QPointer<TPunkte> geoeffnet;
    bool geschlossen = false;
    imDialog([&](TPunkte *dialog) {
        geoeffnet = dialog;
        if (weg == "Okay") {
            // The preset zeros are accepted, so this way adds a third point at (0|0|0).
            QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
        } else if (weg == "Abbrechen") {
            QTest::mouseClick(dialog->BtEnde, Qt::LeftButton);
        } else if (weg == "fehlschlag") {
            tippe(dialog->EdX1, "19");
            QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
            QTest::mouseClick(dialog->BtEnde, Qt::LeftButton);
        } else {
            dialog->close();
        }
        geschlossen = !dialog->isVisible();
    });
    QTRY_VERIFY(!window->Timer1->isActive());
    QVERIFY(geschlossen);
    QVERIFY(!window->BtVektoren->isEnabled());
    // Only a new point gives something to plot. The other ways leave BtPunkte off and the list at
    // two lines, yet the vectors are disabled all the same.
    QCOMPARE(window->BtPunkte->isEnabled(), punkteZeichnen);
    QCOMPARE(window->LiBoPunkte->count(), punkteZeichnen ? 3 : 2);
    // A closed dialog is released.
    QVERIFY(geoeffnet.isNull());
    QVERIFY(window->findChildren<TPunkte *>().isEmpty());
}

void TestPunkte::reopenedDialogIsFresh()
{
    // This dialog is cancelled with a red field and the next one is accepted; neither its texts
    // nor its colours may turn up in the third.
    QCOMPARE(okay("20", "5", "6").x, clRed);
    QVERIFY(punkt("5", "6", "7"));
    Dialogstand zweiter;
    imDialog([&](TPunkte *dialog) { zweiter = stand(dialog); });
    QCOMPARE((QStringList{zweiter.tx, zweiter.ty, zweiter.tz}), (QStringList{"0", "0", "0"}));
    QCOMPARE((QList<TColor>{zweiter.x, zweiter.y, zweiter.z}),
             (QList<TColor>{clWindow, clWindow, clWindow}));
}

void TestPunkte::pointLinesAsTyped()
{
    QVERIFY(punkt("1", "2", "3"));
    QVERIFY(punkt("+5", " 7", "$A"));
    QVERIFY(punkt("007", "-4", "x0F"));
    // A duplicate is no special case: it gets a slot and a colour of its own.
    QVERIFY(punkt("1", "2", "3"));
    // The lines keep the typed form, blank and sign included, while the store checked below holds
    // the numbers: $A is 10 and x0F is 15.
    const QStringList erwartet = {"Red (1|2|3)", "Lime (+5| 7|$A)", "Yellow (007|-4|x0F)",
                                  "Blue (1|2|3)"};
    QStringList zeilen;
    for (int i = 0; i < window->LiBoPunkte->count(); ++i)
        zeilen << window->LiBoPunkte->item(i)->text();
    QCOMPARE(zeilen, erwartet);
    QCOMPARE(Lektion().Anzahl(), 4);
    // k counts slots from 1, the array from 0.
    auto werte = [](int k) {
        const TPunkt &p = Lektion().Punkte()[k - 1];
        return QList<int>{p.X, p.Y, p.Z};
    };
    QCOMPARE(werte(1), (QList<int>{1, 2, 3}));
    QCOMPARE(werte(2), (QList<int>{5, 7, 10}));
    QCOMPARE(werte(3), (QList<int>{7, -4, 15}));
    QCOMPARE(werte(4), (QList<int>{1, 2, 3}));

    // The hand-over fields keep the last point, also after a reset.
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    QCOMPARE((QStringList{window->EdX1Versteckt->text(), window->EdY1Versteckt->text(),
                          window->EdZ1Versteckt->text()}),
             (QStringList{"1", "2", "3"}));
}

void TestPunkte::fourteenthPointEndsListUntilReset()
{
    const int listenhoehe = window->LiBoPunkte->font().pixelSize();
    QCOMPARE(listenhoehe, 13);
    for (int i = 1; i <= MaxPunkte; ++i) {
        QVERIFY(punkt(QString::number(i), "0", "0"));
        // Entry stays possible through the thirteenth point and is switched off by the fourteenth.
        QCOMPARE(window->BtNP->isEnabled(), i < MaxPunkte);
    }
    // Fourteen points and the end line; the store below counts the points alone.
    QCOMPARE(window->LiBoPunkte->count(), 15);
    QCOMPARE(window->LiBoPunkte->item(0)->text(), QStringLiteral("Red (1|0|0)"));
    QCOMPARE(window->LiBoPunkte->item(13)->text(), QStringLiteral("Silver (14|0|0)"));
    QCOMPARE(window->LiBoPunkte->item(14)->text(), kEndzeile);
    QCOMPARE(kEndzeile.size(), 42);
    QCOMPARE(Lektion().Anzahl(), 14);
    QCOMPARE(Lektion().Punkte()[13].X, 14);
    // The whole list now uses a font whose character cell is 10 pixels high.
    const QFont klein = window->LiBoPunkte->font();
    QVERIFY(klein.pixelSize() < listenhoehe);
    // A range instead of an exact height, because font metrics vary between systems.
    QVERIFY(QFontMetrics(klein).height() <= 10);
    QVERIFY(QFontMetrics(klein).height() >= 8);

    // "Neue Darstellung" puts everything back, point entry included.
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    QVERIFY(window->BtNP->isEnabled());
    QCOMPARE(window->LiBoPunkte->font().pixelSize(), listenhoehe);
    QCOMPARE(window->LiBoPunkte->count(), 0);
    // The first slot and its colour are in use again, so the reset has emptied the store and not
    // just the list.
    QVERIFY(punkt("3", "2", "1"));
    QCOMPARE(window->LiBoPunkte->item(0)->text(), QStringLiteral("Red (3|2|1)"));
    QCOMPARE(Lektion().Anzahl(), 1);
}

// A dot centred on (sx, sy): a ring of the pen 3 pixels out on each axis,
// the brush at the centre pixel.
#define QCOMPARE_DOT(sx, sy, farbe, fuellung)                                           \
    do {                                                                                 \
        QCOMPARE(pixel((sx) - 3, (sy)), TColor(farbe));                                  \
        QCOMPARE(pixel((sx) + 3, (sy)), TColor(farbe));                                  \
        QCOMPARE(pixel((sx), (sy) - 3), TColor(farbe));                                  \
        QCOMPARE(pixel((sx), (sy) + 3), TColor(farbe));                                  \
        QCOMPARE(pixel((sx) + 1, (sy) + 1), TColor(farbe));                              \
        QCOMPARE(pixel((sx), (sy)), TColor(fuellung));                                   \
        QVERIFY(pixel((sx) + 4, (sy)) != TColor(farbe));                                 \
        QVERIFY(pixel((sx), (sy) - 4) != TColor(farbe));                                 \
    } while (false)

void TestPunkte::dotsInSlotColourAtProjection()
{
    struct Punkt
    {
        // Texts, because they are typed into the dialog; sx and sy are the expected centre on the
        // canvas.
        const char *x, *y, *z;
        int sx, sy;
        TColor farbe;
    };
    // The centres follow sx = 368 + 20y - 10x and sy = 352 - 20z + 10x. For (1|2|3) that is 368 +
    // 40 - 10 = 398 and 352 - 60 + 10 = 302. The first four points test the origin and each axis
    // alone.
    const Punkt punkte[] = {
        {"0", "0", "0", 368, 352, clRed},    {"1", "0", "0", 358, 362, clLime},
        {"0", "1", "0", 388, 352, clYellow}, {"0", "0", "1", 368, 332, clBlue},
        {"-4", "0", "0", 408, 312, clFuchsia}, {"1", "2", "3", 398, 302, clAqua},
        {"$A", "-5", "-8", 168, 612, clMaroon},
    };
    for (const Punkt &p : punkte)
        QVERIFY(punkt(p.x, p.y, p.z));
    // Entering a point must not draw it. This also shows that the colour found later comes from
    // the plotting.
    for (const Punkt &p : punkte)
        QVERIFY(pixel(p.sx, p.sy - 3) != p.farbe);

    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    for (const Punkt &p : punkte)
        QCOMPARE_DOT(p.sx, p.sy, p.farbe, clWhite);
    QCOMPARE(window->ImKoordinatensystem->Canvas().Pen.Width, 3);
}

void TestPunkte::dotsFilledBlackAfterArrow()
{
    QVERIFY(punkt("0", "0", "0"));
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    // The white centre is the starting point for comparison with the black one below.
    QCOMPARE_DOT(368, 352, clRed, clWhite);

    // The arrow routine leaves the brush black.
    window->ImKoordinatensystem->Canvas().Brush.Color = clBlack;
    QVERIFY(punkt("0", "1", "0"));
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    // The first dot was white inside before, so its black centre shows that plotting redraws the
    // points already on the canvas, not just the new one.
    QCOMPARE_DOT(368, 352, clRed, clBlack);
    QCOMPARE_DOT(388, 352, clLime, clBlack);

    // Until "Neue Darstellung" makes it white again.
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    QVERIFY(punkt("0", "0", "0"));
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    QCOMPARE_DOT(368, 352, clRed, clWhite);
}

void TestPunkte::fullStoreDrawsFourteenDots()
{
    // In a row, 40 pixels apart and clear of the grid lines: slot i at
    // (1 | 2 (i - 7) | 0).
    for (int i = 1; i <= MaxPunkte; ++i)
        QVERIFY(punkt("1", QString::number(2 * (i - 7)), "0"));
    QCOMPARE(window->LiBoPunkte->count(), 15);
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    // The formula gives 368 + 40(i - 7) - 10 across and 352 + 10 = 362 down, so the row runs from
    // 118 to 638. Farbtabelle is indexed from 1 here, like the slots.
    for (int i = 1; i <= MaxPunkte; ++i)
        QCOMPARE_DOT(358 + 40 * (i - 7), 362, Farbtabelle[i].Farbe, clWhite);
    QCOMPARE(Farbtabelle[14].Farbe, clSilver);
    QVERIFY(window->BtVektoren->isEnabled());
    QVERIFY(!window->BtPunkte->isEnabled());
}

// -20 times -214748360 is 4294967200, which is 96 short of 2 to the power of 32. In 32 bits that
// becomes -96, and 352 - 96 gives the 256 named below.
void TestPunkte::farOffPointLeavesNoMark()
{
    // -20 * z leaves 32 bits: wrapped, the dot would land at (368, 256).
    QVERIFY(punkt("0", "0", "-214748360"));
    QVERIFY(punkt("0", "0", "0"));
    // A deep copy, since plotting paints into this same image and a reference would compare it
    // with itself.
    const QImage vorher = window->ImKoordinatensystem->Canvas().image().copy();
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    const QImage &nachher = window->ImKoordinatensystem->Canvas().image();

    // The far point still takes the first slot, so the dot at the origin is lime and not red.
    QCOMPARE_DOT(368, 352, clLime, clWhite);
    int anders = 0;
    // Searches the whole canvas, so a mark at an unforeseen place is found as well. Changes are
    // allowed only in the 7 by 7 square around the origin.
    for (int y = 0; y < nachher.height(); ++y)
        for (int x = 0; x < nachher.width(); ++x)
            if (nachher.pixel(x, y) != vorher.pixel(x, y)) {
                QVERIFY2(qAbs(x - 368) <= 3 && qAbs(y - 352) <= 3,
                         qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
                ++anders;
            }
    // Without a single change the loop would pass for a plot that drew nothing.
    QVERIFY(anders > 0);
}

void TestPunkte::enabledStatesAcrossTypicalUse()
{
    // (BtNP, BtPunkte, BtVektoren) after each step.
    auto zustand = [this] {
        return QList<bool>{window->BtNP->isEnabled(), window->BtPunkte->isEnabled(),
                           window->BtVektoren->isEnabled()};
    };
    using Z = QList<bool>;
    QCOMPARE(zustand(), (Z{true, false, false}));
    // A new point enables plotting; vectors have to wait until at least two points are plotted.
    QVERIFY(punkt("1", "1", "1"));
    QCOMPARE(zustand(), (Z{true, true, false}));
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    QCOMPARE(zustand(), (Z{true, false, false})); // one point is not enough
    QVERIFY(punkt("2", "2", "2"));
    QCOMPARE(zustand(), (Z{true, true, false}));
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    QCOMPARE(zustand(), (Z{true, false, true}));
    // Cancelling adds no point, but it still takes the vectors away. As the next steps show, they
    // return only after another point has been entered and plotted.
    imDialog([](TPunkte *dialog) { QTest::mouseClick(dialog->BtEnde, Qt::LeftButton); });
    QCOMPARE(zustand(), (Z{true, false, false}));
    QVERIFY(punkt("3", "3", "3"));
    QCOMPARE(zustand(), (Z{true, true, false}));
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    QCOMPARE(zustand(), (Z{true, false, true}));
    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    QCOMPARE(zustand(), (Z{true, false, false}));
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestPunkte)
#include "tst_punkte.moc"

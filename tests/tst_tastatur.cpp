/*
 * Sends key presses to the main window and its dialogs and checks which command runs and where the
 * focus goes. The tests put points straight into the store, enable the buttons they need by hand
 * and then read the list boxes, button states and focus to see what happened. Dialogs are driven
 * from a lambda given to imDialog, which works on the open dialog and leaves its findings in
 * variables of the test.
 */
#include "mHilfe.h"
#include "mPunkte.h"
#include "mTessomat.h"
#include "mVektoren.h"
#include "platform/edit.h"

#include "modal.h"
#include "programm.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The store and the list as entering the points would leave them.
void punkteEintragen(int anzahl)
{
    // Emptying the store first makes the counts independent of what ran before.
    Lektion().Zuruecksetzen();
    for (int k = 1; k <= anzahl; ++k)
        Lektion().PunktEintragen(QString::number(k), QStringLiteral("0"), QStringLiteral("0"));
}

void druecke(QWidget *w, Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // The key event goes straight to w; the focus is set first so that the widget is in the state
    // it has when a user types.
    w->setFocus();
    QTest::keyClick(w, taste, mod);
}

} // namespace

class TestTastatur : public TProgrammTest
{
    Q_OBJECT

private slots:
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void enterInDialogs();
    void heldEnterPressesOnce();
    void focusLeavesDisabledCommand_data();
    void focusLeavesDisabledCommand();
    void fourteenthPointMovesFocus();

private:
};

void TestTastatur::enterPressesFocusedButton_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

// On the main window: Enter on "Punkte zeichnen" plots, on "Neue Darstellung"
// clears; Enter with a modifier presses nothing.
void TestTastatur::enterPressesFocusedButton()
{
    QFETCH(int, taste);
    // Qt reports the keypad's Enter with KeypadModifier, so that flag alone must not count as a
    // modifier that blocks the press.
    const Qt::KeyboardModifiers ziffernblock =
        taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    punkteEintragen(2);
    window->BtPunkte->setEnabled(true);
    druecke(window->BtPunkte, Qt::Key(taste), ziffernblock);
    // Plotting disables its own button and enables the vector command, which shows that the
    // command really ran.
    QVERIFY(!window->BtPunkte->isEnabled());
    QVERIFY(window->BtVektoren->isEnabled());

    // With Ctrl held the command must not run, so both points are still listed; the same key
    // without Ctrl then empties the list.
    druecke(window->BtNeu, Qt::Key(taste), ziffernblock | Qt::ControlModifier);
    QCOMPARE(window->LiBoPunkte->count(), 2);
    druecke(window->BtNeu, Qt::Key(taste), ziffernblock);
    QCOMPARE(window->LiBoPunkte->count(), 0);
}

// In the dialogs Enter presses the focused button too, but never from an
// edit field; Esc keeps what each dialog makes of it.
void TestTastatur::enterInDialogs()
{
    // Results are kept here and checked after the dialog: a failing QVERIFY inside the lambda
    // would leave only the lambda, not the test.
    bool offenNachEdits = false, offenNachEsc = false, zu = false;
    QVERIFY(imDialog<TPunkte>(window->BtNP, [&](TPunkte *dialog) {
        for (TEdit *edit : {dialog->EdX1, dialog->EdY1, dialog->EdZ1})
            druecke(edit, Qt::Key_Return);
        // Enter in the fields must neither close the dialog nor change the colour of the first
        // field.
        offenNachEdits = dialog->isVisible() && dialog->EdX1->Color() == clWindow;
        druecke(dialog->BtEnde, Qt::Key_Escape);
        offenNachEsc = dialog->isVisible();
        druecke(dialog->BtOkay, Qt::Key_Return);
        zu = !dialog->isVisible();
    }));
    QVERIFY(offenNachEdits);
    QVERIFY(offenNachEsc);
    QVERIFY(zu);
    // Polled because the point may reach the list only after the dialog has closed and further
    // events have run. No coordinates were typed, so it lies at (0|0|0).
    QTRY_COMPARE(window->LiBoPunkte->count(), 1);
    QCOMPARE(window->LiBoPunkte->item(0)->text(), QStringLiteral("Red (0|0|0)"));

    punkteEintragen(2);
    window->BtVektoren->setEnabled(true);
    // Starting at -1 keeps a count that was never taken from passing as "no vectors".
    int nachEdits = -1, nachOkay = -1;
    bool offen = false;
    QVERIFY(imDialog<TForm2>(window->BtVektoren, [&](TForm2 *form) {
        // The first box clicked fills Auswahl1 and the second Auswahl2; waiting for each keeps
        // that order certain.
        Kaestchen[1]->click();
        QTRY_VERIFY(!Lektion().Auswahl1().isEmpty());
        Kaestchen[2]->click();
        QTRY_VERIFY(!Lektion().Auswahl2().isEmpty());
        druecke(form->Edit1, Qt::Key_Return);
        druecke(form->Edit2, Qt::Key_Enter, Qt::KeypadModifier);
        // A focused check box is no push button, so Enter on it must not add a vector either.
        druecke(Kaestchen[1], Qt::Key_Return);
        nachEdits = TProgrammTest::Fenster()->LiBoVektoren->count();
        druecke(form->BtOkay, Qt::Key_Return);
        // Unlike the point dialog, this one stays open after BtOkay: the vector is counted while
        // the form is still visible, and only BtEnde closes it.
        nachOkay = TProgrammTest::Fenster()->LiBoVektoren->count();
        offen = form->isVisible();
        druecke(form->BtEnde, Qt::Key_Return);
        zu = !form->isVisible();
    }));
    QCOMPARE(nachEdits, 0);
    QCOMPARE(nachOkay, 1);
    QVERIFY(offen);
    QVERIFY(zu);

    QVERIFY(imDialog<THilfe>(window->BtHilfe, [&](THilfe *hilfe) {
        druecke(hilfe->MeHilfstext, Qt::Key_Return);
        offen = hilfe->isVisible();
        druecke(hilfe->BtEnde, Qt::Key_Return);
        zu = !hilfe->isVisible();
    }));
    QVERIFY(offen);
    QVERIFY(zu);
}

// A held Enter repeats its key press; the command runs once.
void TestTastatur::heldEnterPressesOnce()
{
    punkteEintragen(1);
    window->BtPunkte->setEnabled(true);
    int geklickt = 0;
    connect(window->BtNeu, &QPushButton::clicked, this, [&geklickt] { ++geklickt; });
    window->BtNeu->setFocus();
    // The events are built by hand to set the auto-repeat flag: one real press, then two repeats
    // with no release between, as a held key sends them.
    for (bool wiederholt : {false, true, true}) {
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), wiederholt);
        QApplication::sendEvent(window->BtNeu, &taste);
    }
    QCOMPARE(geklickt, 1);
}

void TestTastatur::focusLeavesDisabledCommand_data()
{
    // The two text columns name buttons, and each name must be a key of the hash in the test; a
    // missing one would yield a null pointer.
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("danach");
    // "Punkte zeichnen" pressed with the focus on it.
    QTest::newRow("two points: on to the vector command") << 2 << "BtPunkte" << "BtVektoren";
    QTest::newRow("one point: back to Neuer Punkt") << 1 << "BtPunkte" << "BtNP";
    QTest::newRow("full store: on to the vector command") << 15 << "BtPunkte" << "BtVektoren";
    // Pressed by the mouse from elsewhere, the focus stays.
    QTest::newRow("focus elsewhere stays") << 2 << "BtHilfe" << "BtHilfe";
}

void TestTastatur::focusLeavesDisabledCommand()
{
    QFETCH(int, punkte);
    QFETCH(QString, fokus);
    QFETCH(QString, danach);
    const QHash<QString, QPushButton *> knoepfe = {
        {"BtPunkte", window->BtPunkte}, {"BtVektoren", window->BtVektoren},
        {"BtNP", window->BtNP},         {"BtHilfe", window->BtHilfe}};
    // A row with more than MaxPunkte points stands for a full store: the number entered is capped,
    // and "Neuer Punkt" is disabled by hand so that it cannot take the focus.
    punkteEintragen(std::min(punkte, MaxPunkte));
    if (punkte > MaxPunkte)
        window->BtNP->setEnabled(false);
    window->BtPunkte->setEnabled(true);
    knoepfe[fokus]->setFocus();
    // click() runs the command without moving the focus, so the same call serves the row where the
    // focus is on another button.
    window->BtPunkte->click();
    QCOMPARE(QApplication::focusWidget(), knoepfe[danach]);
}

// After the fourteenth point "Neuer Punkt" is disabled; the focus it held
// goes to "Punkte zeichnen", never to "Neue Darstellung".
void TestTastatur::fourteenthPointMovesFocus()
{
    // One slot is left free, so the point entered below is the one that fills the store.
    punkteEintragen(MaxPunkte - 1);
    window->BtNP->setFocus();
    // The timer's handler takes the new point from these hidden fields, so they must be filled
    // before it starts.
    window->EdX1Versteckt->setText(QStringLiteral("1"));
    window->EdY1Versteckt->setText(QStringLiteral("1"));
    window->EdZ1Versteckt->setText(QStringLiteral("1"));
    // A disabled button cannot take the focus, so the expected target has to be enabled
    // beforehand.
    window->BtPunkte->setEnabled(true);
    window->Timer1->start();
    // The timer going inactive is the sign that the point has been handled; the checks below would
    // be too early before that.
    QTRY_VERIFY(!window->Timer1->isActive());
    QVERIFY(!window->BtNP->isEnabled());
    QCOMPARE(QApplication::focusWidget(), window->BtPunkte);
}

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"

// A static accessibility bridge stands in for a screen reader's connection:
// Qt hands it every accessibility event, as it would the desktop's bridge.
#define QT_STATICPLUGIN

#include "mHilfe.h"
#include "mPunkte.h"
#include "mTessomat.h"
#include "mVektoren.h"
#include "platform/edit.h"

#include "modal.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtPlugin>
#include <QtTest>

#include <array>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// Descriptions of the coordinate image as the screen reader would read them
// when told of a change.
QStringList gemeldet;

class Bruecke : public QAccessibleBridge
{
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        if (event->type() == QAccessible::DescriptionChanged && Tessomat
            && event->object() == Tessomat->ImKoordinatensystem)
            gemeldet << event->accessibleInterface()->text(QAccessible::Description);
    }
};

} // namespace

class BrueckePlugin : public QAccessibleBridgePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "bruecke.json")

public:
    QAccessibleBridge *create(const QString &) override { return new Bruecke; }
};

Q_IMPORT_PLUGIN(BrueckePlugin)

namespace {

QAccessibleInterface *zugang(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString name(QWidget *widget)
{
    return zugang(widget)->text(QAccessible::Name);
}

QString beschreibung()
{
    return zugang(Tessomat->ImKoordinatensystem)->text(QAccessible::Description);
}

const QString kKoordinatensystem = QStringLiteral(
    "Koordinatensystem mit x-, y- und z-Achse: y nach rechts, z nach oben, x schräg nach "
    "links unten.");

QString beschreibung(const QStringList &eingezeichnet)
{
    if (eingezeichnet.isEmpty())
        return kKoordinatensystem + QStringLiteral(" Noch nichts eingezeichnet.");
    return kKoordinatensystem + QStringLiteral(" Eingezeichnet: ")
        + eingezeichnet.join(QStringLiteral("; ")) + u'.';
}

// Controls a user reaches with Tab whose name a screen reader would leave empty.
QStringList ohneNamen(QWidget *fenster)
{
    QStringList ohne;
    for (QWidget *w : fenster->findChildren<QWidget *>())
        if (w->isVisibleTo(fenster) && (w->focusPolicy() & Qt::TabFocus) && name(w).isEmpty())
            ohne << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    return ohne;
}

// The label a screen reader gives as the edit's label.
QWidget *beschriftetDurch(QWidget *edit)
{
    const auto relationen = zugang(edit)->relations(QAccessible::Label);
    if (relationen.isEmpty())
        return nullptr;
    return qobject_cast<QWidget *>(relationen.first().first->object());
}

bool istAktiv(QWidget *fenster)
{
    return QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; });
}

// Opens the dialog the button opens, runs `action` on it and closes it if it
// is still open then.
template <typename Dialog>
void imDialog(QPushButton *knopf, const std::function<void(Dialog *)> &action)
{
    bool gesehen = false;
    whenModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<Dialog *>(modal); dialog && istAktiv(dialog)) {
            gesehen = true;
            action(dialog);
        }
        if (modal->isVisible())
            modal->close();
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    QVERIFY(gesehen);
}

// Lets the vector dialog's polling steps run.
void abfragenLassen(TForm2 *form)
{
    QVERIFY(QTest::qWaitFor([form] { return !form->Timer1->isActive(); }));
}

// Ticks box `erster`, then box `zweiter`, each taken by a polling step.
void waehle(TForm2 *form, int erster, int zweiter)
{
    Kaestchen[erster]->click();
    abfragenLassen(form);
    Kaestchen[zweiter]->click();
    abfragenLassen(form);
}

// Types one point into the point dialog and lets the main window commit it.
void punktEingeben(const QString &x, const QString &y, const QString &z)
{
    imDialog<TPunkte>(Tessomat->BtNP, [&](TPunkte *dialog) {
        const QList<std::pair<TEdit *, QString>> felder = {
            {dialog->EdX1, x}, {dialog->EdY1, y}, {dialog->EdZ1, z}};
        for (const auto &[edit, text] : felder) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(dialog->BtOkay, Qt::LeftButton);
    });
    QVERIFY(QTest::qWaitFor([] { return !Tessomat->Timer1->isActive(); }));
}

// The store and the list as entering the points would leave them.
void punkteEintragen(const QList<std::array<int, 3>> &punkte)
{
    Tessomat->LiBoPunkte->clear();
    for (int k = 1; k <= punkte.size(); ++k) {
        const auto &p = punkte[k - 1];
        KoordX[k] = p[0];
        KoordY[k] = p[1];
        KoordZ[k] = p[2];
        Tessomat->LiBoPunkte->addItem(QStringLiteral("%1 (%2|%3|%4)")
                                          .arg(QLatin1String(Farbtabelle[k].Name))
                                          .arg(p[0])
                                          .arg(p[1])
                                          .arg(p[2]));
    }
    NaechsterPunkt = int(punkte.size()) + 1;
}

} // namespace

class TestBarrierefrei : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void mainWindowNames();
    void pointDialogNames();
    void vectorDialogNames();
    void helpWindowNames();
    void descriptionFollowsRealUse();
    void descriptionEntries_data();
    void descriptionEntries();

private:
    TTessomat *window = nullptr;
};

void TestBarrierefrei::init()
{
    KoordX = {};
    KoordY = {};
    KoordZ = {};
    AuswahlVergessen();
    window = new TTessomat;
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    gemeldet.clear();
}

void TestBarrierefrei::cleanup()
{
    delete window;
    window = nullptr;
}

// Releases the bridge, which Qt keeps until told to let go.
void TestBarrierefrei::cleanupTestCase()
{
    QAccessible::cleanup();
}

void TestBarrierefrei::mainWindowNames()
{
    struct Erwartet
    {
        QWidget *widget;
        QString name;
        QAccessible::Role rolle;
    };
    const QList<Erwartet> erwartet = {
        {window->ImKoordinatensystem, "Koordinatensystem", QAccessible::Graphic},
        {window->BtHilfe, "Anleitung für das Programm / Hilfe", QAccessible::Button},
        {window->LiBoPunkte, "Liste der Punkte", QAccessible::List},
        {window->BtPunkte, "Punkte zeichnen", QAccessible::Button},
        {window->BtNP, "Neuer Punkt", QAccessible::Button},
        {window->BtVektoren, "Punkte verbinden; Vektoren berechnen/darstellen",
         QAccessible::Button},
        {window->LiBoVektoren, "Liste der Vektoren", QAccessible::List},
        {window->BtNeu, "Neue Darstellung", QAccessible::Button},
        {window->BtEnde, "Beenden", QAccessible::Button},
    };
    for (const Erwartet &e : erwartet) {
        QCOMPARE(name(e.widget), e.name);
        QCOMPARE(zugang(e.widget)->role(), e.rolle);
    }
    QCOMPARE(name(window), QStringLiteral("Tessomat"));
    QCOMPARE(ohneNamen(window), QStringList());
    // The picture and the black bars are no stops on the way through the window.
    for (QWidget *w : {static_cast<QWidget *>(window->ImKoordinatensystem),
                       static_cast<QWidget *>(window->Panel1),
                       static_cast<QWidget *>(window->Panel2)})
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    // The empty picture is described from the start.
    QCOMPARE(beschreibung(), beschreibung(QStringList()));
}

void TestBarrierefrei::pointDialogNames()
{
    imDialog<TPunkte>(window->BtNP, [](TPunkte *dialog) {
        QCOMPARE(name(dialog), QStringLiteral("Punkte"));
        const QList<std::tuple<TEdit *, QLabel *, QString>> felder = {
            {dialog->EdX1, dialog->LbX1, "x-Koordinate"},
            {dialog->EdY1, dialog->LbY1, "y-Koordinate"},
            {dialog->EdZ1, dialog->LbZ1, "z-Koordinate"},
        };
        for (const auto &[edit, label, erwartet] : felder) {
            QCOMPARE(name(edit), erwartet);
            QCOMPARE(zugang(edit)->role(), QAccessible::EditableText);
            QCOMPARE(beschriftetDurch(edit), label);
        }
        QCOMPARE(name(dialog->BtOkay), QStringLiteral("Okay"));
        QCOMPARE(name(dialog->BtEnde), QStringLiteral("Abbrechen"));
        QCOMPARE(ohneNamen(dialog), QStringList());
    });
}

void TestBarrierefrei::vectorDialogNames()
{
    punkteEintragen({{1, 2, 3}, {4, 0, -2}});
    window->BtVektoren->setEnabled(true);
    imDialog<TForm2>(window->BtVektoren, [](TForm2 *form) {
        QCOMPARE(name(form), QStringLiteral("Vektoren"));
        QCOMPARE(name(form->Edit1), QStringLiteral("Erster Punkt"));
        QCOMPARE(name(form->Edit2), QStringLiteral("Zweiter Punkt"));
        QCOMPARE(beschriftetDurch(form->Edit1), form->Label1);
        QCOMPARE(beschriftetDurch(form->Edit2), form->Label2);
        QCOMPARE(name(Kaestchen[1]), QStringLiteral("Red (1|2|3)"));
        QCOMPARE(name(Kaestchen[2]), QStringLiteral("Lime (4|0|-2)"));
        QCOMPARE(zugang(Kaestchen[1])->role(), QAccessible::CheckBox);
        QCOMPARE(name(form->BtOkay), QStringLiteral("Vektoren darstellen/berechnen"));
        QCOMPARE(name(form->BtEnde), QStringLiteral("Fertig / Schließen"));
        QCOMPARE(name(form->BtVerbinden), QStringLiteral("Punkte verbinden"));
        QCOMPARE(ohneNamen(form), QStringList());
    });
}

void TestBarrierefrei::helpWindowNames()
{
    imDialog<THilfe>(window->BtHilfe, [](THilfe *hilfe) {
        QCOMPARE(name(hilfe), QStringLiteral("Hilfe"));
        QCOMPARE(name(hilfe->MeHilfstext), QStringLiteral("Hilfetext"));
        QVERIFY(zugang(hilfe->MeHilfstext)->state().readOnly);
        QVERIFY(zugang(hilfe->MeHilfstext)
                    ->textInterface()
                    ->text(0, 30)
                    .startsWith(QStringLiteral("Hilfe / Anleitung zum Programm")));
        QCOMPARE(name(hilfe->BtEnde), QStringLiteral("Schließen"));
        QCOMPARE(ohneNamen(hilfe), QStringList());
    });
}

void TestBarrierefrei::descriptionFollowsRealUse()
{
    punktEingeben("1", "2", "3");
    punktEingeben("+4", "0", "-2");
    QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
    const QString punkte = kKoordinatensystem
        + QStringLiteral(" Eingezeichnet: Punkt Red (1|2|3); Punkt Lime (+4|0|-2).");
    QCOMPARE(beschreibung(), punkte);

    imDialog<TForm2>(window->BtVektoren, [](TForm2 *form) {
        waehle(form, 1, 2);
        QTest::mouseClick(form->BtVerbinden, Qt::LeftButton);
        waehle(form, 2, 1);
        QTest::mouseClick(form->BtOkay, Qt::LeftButton);
    });
    const QString gezeichnet = kKoordinatensystem
        + QStringLiteral(" Eingezeichnet: Punkt Red (1|2|3); Punkt Lime (+4|0|-2); "
                         "Linie von Red (1|2|3) nach Lime (+4|0|-2); "
                         "Pfeil von Lime (+4|0|-2) nach Red (1|2|3).");
    QCOMPARE(beschreibung(), gezeichnet);

    QTest::mouseClick(window->BtNeu, Qt::LeftButton);
    const QString leer = kKoordinatensystem + QStringLiteral(" Noch nichts eingezeichnet.");
    QCOMPARE(beschreibung(), leer);

    // The screen reader hears of every change, once, and reads the new text.
    const QString mitLinie = kKoordinatensystem
        + QStringLiteral(" Eingezeichnet: Punkt Red (1|2|3); Punkt Lime (+4|0|-2); "
                         "Linie von Red (1|2|3) nach Lime (+4|0|-2).");
    QCOMPARE(gemeldet, (QStringList{punkte, mitLinie, gezeichnet, leer}));
}

void TestBarrierefrei::descriptionEntries_data()
{
    QTest::addColumn<QString>("aktionen");
    QTest::addColumn<QStringList>("eingezeichnet");
    QTest::addColumn<int>("meldungen");

    // Actions: "P" plots the points, "+" adds a third point to the list,
    // "v12" picks 1 then 2 and connects, "o12" draws the arrow, "o" clicks
    // the vector command again with nothing picked.
    const QString a = QStringLiteral("Red (1|2|3)"), b = QStringLiteral("Lime (4|0|-2)"),
                  c = QStringLiteral("Yellow (0|0|0)");
    QTest::newRow("dots plotted again are told once")
        << "P P" << QStringList{"Punkt " + a, "Punkt " + b} << 1;
    QTest::newRow("plotting after a new point adds its dot")
        << "P + P" << QStringList{"Punkt " + a, "Punkt " + b, "Punkt " + c} << 2;
    QTest::newRow("arrow drawn again from the remembered points is told once")
        << "P o12 o" << QStringList{"Punkt " + a, "Punkt " + b, "Pfeil von " + a + " nach " + b}
        << 2;
    QTest::newRow("line and arrow between the same points, in drawing order")
        << "P o12 v12"
        << QStringList{"Punkt " + a, "Punkt " + b, "Pfeil von " + a + " nach " + b,
                       "Linie von " + a + " nach " + b}
        << 3;
    QTest::newRow("arrow back is another arrow")
        << "o12 o21"
        << QStringList{"Pfeil von " + a + " nach " + b, "Pfeil von " + b + " nach " + a} << 2;
    QTest::newRow("dots drawn over a line are not told again")
        << "P v12 P"
        << QStringList{"Punkt " + a, "Punkt " + b, "Linie von " + a + " nach " + b} << 2;
}

void TestBarrierefrei::descriptionEntries()
{
    QFETCH(QString, aktionen);
    QFETCH(QStringList, eingezeichnet);
    QFETCH(int, meldungen);

    punkteEintragen({{1, 2, 3}, {4, 0, -2}});
    for (const QString &aktion : aktionen.split(u' ')) {
        if (aktion == QLatin1String("P")) {
            window->BtPunkte->setEnabled(true);
            QTest::mouseClick(window->BtPunkte, Qt::LeftButton);
        } else if (aktion == QLatin1String("+")) {
            punkteEintragen({{1, 2, 3}, {4, 0, -2}, {0, 0, 0}});
        } else {
            window->BtVektoren->setEnabled(true);
            imDialog<TForm2>(window->BtVektoren, [&aktion](TForm2 *form) {
                if (aktion.size() == 3)
                    waehle(form, aktion.mid(1, 1).toInt(), aktion.mid(2, 1).toInt());
                QTest::mouseClick(aktion.startsWith(u'v') ? form->BtVerbinden : form->BtOkay,
                                  Qt::LeftButton);
            });
        }
    }
    QCOMPARE(beschreibung(), beschreibung(eingezeichnet));
    QCOMPARE(gemeldet.size(), meldungen);
    QCOMPARE(gemeldet.last(), beschreibung(eingezeichnet));
}

QTEST_MAIN(TestBarrierefrei)
#include "tst_barrierefrei.moc"

#pragma once

// What the window tests share: every case starts with the program as it
// starts (one main window with its commands, shown and active, over an empty
// lesson with nothing to undo), errors are collected instead of shown, and
// the state a lesson may touch can be taken and compared as a whole.

#include "mBefehle.h"
#include "mStunde.h"
#include "mTessomat.h"
#include "platform/application.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

class TProgrammTest : public QObject
{
    Q_OBJECT

public:
    // The window the running case works with, for helpers outside the test
    // class; null between cases.
    static TTessomat *Fenster() { return aktuell; }

protected slots:
    void init()
    {
        fehler.clear();
        fehlertitel.clear();
        Application::setErrorDisplay([this](const QString &titel, const QString &text) {
            fehlertitel = titel;
            fehler << text;
        });
        window = aktuell = new TTessomat;
        BefehleEinrichten(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup()
    {
        delete window;
        window = aktuell = nullptr;
        Application::setErrorDisplay(nullptr);
    }

protected:
    TTessomat *window = nullptr;
    QStringList fehler;
    QString fehlertitel;

private:
    static inline TTessomat *aktuell = nullptr;
};

// Everything of the window that a lesson may touch.
struct TFensterzustand
{
    QStringList punkte, vektoren;
    QFont listenschrift;
    bool neuerPunkt = false, punkteZeichnen = false, vektoren_ = false;
    QImage bild;
    int nr1 = 0, nr2 = 0, naechster = 0;
    bool vollstaendig = false;
    QString auswahl1, auswahl2, beschreibung, titel;
    QByteArray gespeichert;

    static QStringList zeilen(const QListWidget *liste)
    {
        QStringList text;
        for (int i = 0; i < liste->count(); ++i)
            text << liste->item(i)->text();
        return text;
    }

    static TFensterzustand jetzt()
    {
        const TTessomat *fenster = TProgrammTest::Fenster();
        TFensterzustand z;
        z.punkte = zeilen(fenster->LiBoPunkte);
        z.vektoren = zeilen(fenster->LiBoVektoren);
        z.listenschrift = fenster->LiBoPunkte->font();
        z.neuerPunkt = fenster->BtNP->isEnabled();
        z.punkteZeichnen = fenster->BtPunkte->isEnabled();
        z.vektoren_ = fenster->BtVektoren->isEnabled();
        z.bild = fenster->ImKoordinatensystem->Canvas().image().copy();
        const TLektion &lektion = Lektion();
        z.nr1 = lektion.AuswahlNr1();
        z.nr2 = lektion.AuswahlNr2();
        z.vollstaendig = lektion.AuswahlVollstaendig();
        z.auswahl1 = lektion.Auswahl1();
        z.auswahl2 = lektion.Auswahl2();
        z.naechster = lektion.Anzahl() + 1;
        z.beschreibung = fenster->ImKoordinatensystem->accessibleDescription();
        z.titel = fenster->windowTitle();
        z.gespeichert = StundeSchreiben(Protokoll());
        return z;
    }
};

inline void vergleiche(const TFensterzustand &ist, const TFensterzustand &soll)
{
    QCOMPARE(ist.punkte, soll.punkte);
    QCOMPARE(ist.vektoren, soll.vektoren);
    QCOMPARE(ist.listenschrift, soll.listenschrift);
    QCOMPARE(ist.neuerPunkt, soll.neuerPunkt);
    QCOMPARE(ist.punkteZeichnen, soll.punkteZeichnen);
    QCOMPARE(ist.vektoren_, soll.vektoren_);
    QVERIFY2(ist.bild == soll.bild, "the pictures differ");
    QCOMPARE(ist.nr1, soll.nr1);
    QCOMPARE(ist.nr2, soll.nr2);
    QCOMPARE(ist.vollstaendig, soll.vollstaendig);
    QCOMPARE(ist.auswahl1, soll.auswahl1);
    QCOMPARE(ist.auswahl2, soll.auswahl2);
    QCOMPARE(ist.naechster, soll.naechster);
    QCOMPARE(ist.beschreibung, soll.beschreibung);
    QCOMPARE(ist.gespeichert, soll.gespeichert);
}

#pragma once

#include "platform/color.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// ---- Selection of two points -------------------------------------------------
//
// The selection is the lesson's remembered pick (mLektion.h): it outlives
// every dialog, and a new dialog starts with whatever the last one left.

// Positions 1..KaestchenAnzahl hold the boxes of the most recently created
// dialog, box k for line k of the point list. A box that is gone reads as null.
extern std::array<QPointer<QCheckBox>, 21> Kaestchen;
extern int KaestchenAnzahl;

// ---- Vector dialog -------------------------------------------------------------

class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *owner);

    QPushButton *BtOkay = nullptr;
    QPushButton *BtEnde = nullptr;
    // Runs one polling step soon after a box, an edit or the selection changed.
    QTimer *Timer1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *BtVerbinden = nullptr;

    void FormCreate();
    void BtEndeClick();
    void Timer1Timer();
    void BtOkayClick();
    void BtVerbindenClick();

    // Empties both texts and both edits and gives every box its plain colour
    // back; slot numbers and ticks stay.
    void AuswahlZuruecksetzen();

protected:
    // Enter in an edit or on a box presses no button; Esc closes as before.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void erzeugeKomponenten();
    void abfrageAnstossen();
    void abfrageAbschalten();

    // Polling is on from creation until the dialog closes.
    bool abfrageEin = false;
};

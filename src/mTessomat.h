#pragma once

#include "mLektion.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/image.h"
#include "platform/textfeld.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QListWidget;
class QPushButton;
class QTimer;

// ---- Colours and projection ---------------------------------------------------

// Screen position of the coordinate origin on the coordinate image.
extern std::int32_t UrsprungX;
extern std::int32_t UrsprungY;

struct TFarbeintrag
{
    const char *Name;
    TColor Farbe;
};

// Colour name and colour of every slot, row k for slot k (row 0 unused).
extern const std::array<TFarbeintrag, MaxPunkte + 1> Farbtabelle;

// Screen point of slot k (1..MaxPunkte) of the lesson: y to the right, z
// upward, x toward the lower left. Exact in 64 bits, so a far-off point stays
// far off.
TPoint Bildpunkt(int k);

// ---- Main window ------------------------------------------------------------

class TTessomat : public QWidget
{
    Q_OBJECT

public:
    explicit TTessomat(QWidget *parent = nullptr);
    ~TTessomat() override;

    TImage *ImKoordinatensystem = nullptr;
    QPushButton *BtHilfe = nullptr;
    QListWidget *LiBoPunkte = nullptr;
    QPushButton *BtPunkte = nullptr;
    QPushButton *BtNP = nullptr;
    QFrame *Panel1 = nullptr;
    QPushButton *BtVektoren = nullptr;
    QListWidget *LiBoVektoren = nullptr;
    QFrame *Panel2 = nullptr;
    QPushButton *BtNeu = nullptr;
    QPushButton *BtEnde = nullptr;
    // Hand-over fields: an accepted point's texts wait here for the commit.
    std::unique_ptr<TTextfeld> EdX1Versteckt = std::make_unique<TTextfeld>();
    std::unique_ptr<TTextfeld> EdY1Versteckt = std::make_unique<TTextfeld>();
    std::unique_ptr<TTextfeld> EdZ1Versteckt = std::make_unique<TTextfeld>();
    // A repeating timer that its handler stops on the first tick, which
    // commits the handed-over point once the dialog has closed.
    QTimer *Timer1 = nullptr;

    // Grid, axes and ticks of the empty coordinate system; sets the origin.
    void zeichnen();

    void FormCreate();
    void BtNeuClick();
    void BtEndeClick();
    void BtNPClick();
    void BtPunkteClick();
    void BtVektorenClick();
    void BtHilfeClick();
    void Timer1Timer();

signals:
    // The point or the vector dialog opens (true) or has closed (false).
    void dialogOffen(bool offen);

private:
    void erzeugeKomponenten();
    void schriftenSetzen();
    void lektionVerfolgen();
    // What the window does when the lesson changed.
    void neuGezeigt();
    void punktGezeigt(int k);
    void punkteGezeigt(int anzahl);
    void vektorGezeigt(bool eingetragen, bool gezeichnet);
    void linieGezeigt(bool gezeichnet);
    void beschreibungZeigen();
    void titelZeigen();
};

// The one main window; the dialogs reach its controls through it.
extern TTessomat *Tessomat;

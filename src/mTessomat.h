#pragma once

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

// ---- Point store, colours and projection -----------------------------------

inline constexpr int MaxPunkte = 14;

// Slots 1..MaxPunkte; slot 0 is never used.
using TKoordinaten = std::array<std::int32_t, MaxPunkte + 1>;
extern TKoordinaten KoordX;
extern TKoordinaten KoordY;
extern TKoordinaten KoordZ;

// The slot the next committed point takes: 1 means empty, MaxPunkte + 1 full.
extern int NaechsterPunkt;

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

// Screen point of slot k (1..MaxPunkte): y to the right, z upward, x toward
// the lower left. Exact in 64 bits, so a far-off point stays far off.
TPoint Bildpunkt(int k);

// ---- The picture in words ----------------------------------------------------
//
// The coordinate image's accessible description tells a screen reader what
// the picture shows: the coordinate system, then every dot, line and arrow
// drawn since the last "Neue Darstellung", each point by its colour name and
// its coordinates in words. The same figures are the image's steps for the
// keyboard. Something the picture shows already is not told twice.

// Only the coordinate system.
void BildbeschreibungNeu();
// The dots of slots 1..anzahl.
void BildbeschreibungPunkte(int anzahl);
// A connecting line and an arrow between the points of two slots.
void BildbeschreibungLinie(int von, int nach);
void BildbeschreibungPfeil(int von, int nach);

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
    // Hand-over fields: the point dialog leaves an accepted point's texts here.
    std::unique_ptr<TTextfeld> EdX1Versteckt = std::make_unique<TTextfeld>();
    std::unique_ptr<TTextfeld> EdY1Versteckt = std::make_unique<TTextfeld>();
    std::unique_ptr<TTextfeld> EdZ1Versteckt = std::make_unique<TTextfeld>();
    // One-shot: commits the handed-over point once the dialog has closed.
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

private:
    void erzeugeKomponenten();
};

// The one main window; the dialogs reach its controls through it.
extern TTessomat *Tessomat;

#include "mVektoren.h"

#include "mAnsage.h"
#include "mLektion.h"
#include "platform/application.h"
#include "platform/sysutils.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

std::array<QPointer<QCheckBox>, 21> Kaestchen;
int KaestchenAnzahl = 0;
namespace {

// The box keeps its colour as a readable value beside the look it gives.
void setzeFarbe(QCheckBox *box, TColor farbe)
{
    box->setProperty("Color", QVariant::fromValue(uint(farbe)));
    QPalette palette = box->palette();
    palette.setColor(box->backgroundRole(), toQColor(farbe));
    box->setPalette(palette);
    box->setAutoFillBackground(true);
}

// Unticks every ticked box in list order, so the last one is the point
// taken; 0 when none is ticked.
int nimmAngekreuzte()
{
    int genommen = 0;
    for (int k = 1; k <= KaestchenAnzahl; ++k) {
        QCheckBox *box = Kaestchen[k];
        if (box->isChecked()) {
            box->setChecked(false);
            setzeFarbe(box, clRed);
            genommen = k;
        }
    }
    return genommen;
}

// A point line longer than the edit shows from its colour name on.
void zeige(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

// A screen reader reads a box by its point in words and hears whether it
// is picked; the caption stays the point's line.
void kaestchenBenennen()
{
    const TLektion &auswahl = Lektion();
    for (int k = 1; k <= KaestchenAnzahl; ++k) {
        QString name = Farbname(k) + QStringLiteral(": ") + gesprocheneKoordinaten(Lektion(), k);
        // A box of this dialog is picked only while it shows red.
        const bool rot = Kaestchen[k] && Kaestchen[k]->property("Color").toUInt() == clRed;
        if (rot && !auswahl.Auswahl1().isEmpty() && k == auswahl.AuswahlNr1())
            name += QStringLiteral(", erster Punkt");
        if (rot && !auswahl.Auswahl2().isEmpty() && k == auswahl.AuswahlNr2())
            name += QStringLiteral(", zweiter Punkt");
        if (Kaestchen[k] && Kaestchen[k]->accessibleName() != name)
            Kaestchen[k]->setAccessibleName(name);
    }
}

void ansageAuswahl(const QString &welcher, int k)
{
    ansagen(QStringLiteral("%1: %2, %3.").arg(welcher, Farbname(k), gesprocheneKoordinaten(Lektion(), k)));
}

} // namespace

TForm2::TForm2(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Vektoren"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setFontHeight(this, -11);
    // Client area of the 178 x 486 frame, wide and high enough for the buttons.
    resize(170, 456);
    erzeugeKomponenten();
    FormCreate();
}

void TForm2::erzeugeKomponenten()
{
    auto knopf = [this](const char *name, const QString &text, QRect geometrie) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometrie);
        return button;
    };
    auto feld = [this](const char *name, QRect geometrie) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(geometrie);
        return edit;
    };
    auto beschriftung = [this](const char *name, const QString &text, QRect geometrie) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        setFontHeight(label, -20);
        // At this height the system's sans-serif stands in for the designed
        // face, and "1." is wider than the designed box: the caption grows to
        // the left, so it stays whole and clear of its edit.
        const int breite = std::max(geometrie.width(), label->sizeHint().width());
        label->setGeometry(geometrie.right() + 1 - breite, geometrie.top(), breite,
                           geometrie.height());
        return label;
    };

    BtOkay = knopf("BtOkay", QStringLiteral("Vektoren darstellen/berechnen"), {0, 384, 169, 33});
    BtEnde = knopf("BtEnde", QStringLiteral("Fertig / Schließen"), {0, 416, 169, 33});
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(0);
    Edit1 = feld("Edit1", {32, 0, 121, 21});
    Edit2 = feld("Edit2", {32, 32, 121, 21});
    Label1 = beschriftung("Label1", QStringLiteral("1."), {16, 0, 15, 24});
    Label2 = beschriftung("Label2", QStringLiteral("2."), {16, 32, 15, 24});
    BtVerbinden = knopf("BtVerbinden", QStringLiteral("Punkte verbinden"), {-1, 352, 169, 33});

    // "1." and "2." say little to a screen reader; the edits say what they show.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Edit1->setAccessibleName(QStringLiteral("Erster Punkt"));
    Edit2->setAccessibleName(QStringLiteral("Zweiter Punkt"));
    // A screen reader names an edit by its label, so the labels carry the names too.
    Label1->setAccessibleName(Edit1->accessibleName());
    Label2->setAccessibleName(Edit2->accessibleName());

    setTabChain({BtOkay, BtEnde, Edit1, Edit2, BtVerbinden});

    auto verbinde = [this](QPushButton *button, void (TForm2::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { Application::guarded([&] { (this->*handler)(); }); });
    };
    verbinde(BtOkay, &TForm2::BtOkayClick);
    verbinde(BtEnde, &TForm2::BtEndeClick);
    verbinde(BtVerbinden, &TForm2::BtVerbindenClick);
    connect(Timer1, &QTimer::timeout, this,
            [this] { Application::guarded([this] { Timer1Timer(); }); });

    // What the user types is replaced at once; a text the step itself
    // writes may open the second scan, so every change counts.
    for (QLineEdit *edit : {Edit1, Edit2})
        connect(edit, &QLineEdit::textChanged, this, [this] { abfrageAnstossen(); });
    // However the dialog closes, it polls no more.
    connect(this, &QDialog::finished, this, [this] { abfrageAbschalten(); });
}

// Polling runs only when something it reads may have changed, and the step
// is queued, never run inside the signal of a box it unticks itself.
void TForm2::abfrageAnstossen()
{
    if (abfrageEin && !Timer1->isActive())
        Timer1->start();
}

void TForm2::abfrageAbschalten()
{
    abfrageEin = false;
    Timer1->stop();
}

void TForm2::FormCreate()
{
    abfrageEin = true;
    abfrageAnstossen();
    move(580, 245);
    KaestchenAnzahl = Lektion().Anzahl();
    for (int k = 1; k <= KaestchenAnzahl; ++k) {
        auto *box = new QCheckBox(this);
        Kaestchen[k] = box;
        box->setGeometry(15, 40 + 20 * k, 97, 17);
        box->setText(Lektion().Punktzeile(k));
        setzeFarbe(box, clBtnFace);
        connect(box, &QCheckBox::toggled, this, [this] { abfrageAnstossen(); });
    }
    kaestchenBenennen();
}

void TForm2::Timer1Timer()
{
    TLektion &auswahl = Lektion();
    if (auswahl.Auswahl1().isEmpty()) {
        if (const int k = nimmAngekreuzte()) {
            auswahl.AuswahlErster(k);
            ansageAuswahl(QStringLiteral("Erster Punkt"), k);
        }
    }
    zeige(Edit1, auswahl.Auswahl1());
    // Reads the edits: a text standing in the second edit holds the scan off.
    if (!Edit1->text().isEmpty() && Edit2->text().isEmpty()) {
        if (const int k = nimmAngekreuzte()) {
            auswahl.AuswahlZweiter(k);
            ansageAuswahl(QStringLiteral("Zweiter Punkt"), k);
        }
    }
    zeige(Edit2, auswahl.Auswahl2());
    kaestchenBenennen();
}

void TForm2::AuswahlZuruecksetzen()
{
    Lektion().AuswahlTexteVergessen();
    Edit1->clear();
    Edit2->clear();
    for (int k = 1; k <= KaestchenAnzahl; ++k)
        setzeFarbe(Kaestchen[k], clBtnFace);
    kaestchenBenennen();
    // Boxes ticked while both points stood are taken now.
    abfrageAnstossen();
}

void TForm2::BtEndeClick()
{
    AuswahlZuruecksetzen();
    abfrageAbschalten();
    close();
}

void TForm2::BtOkayClick()
{
    if (Lektion().VektorDarstellen())
        AuswahlZuruecksetzen();
}

void TForm2::BtVerbindenClick()
{
    AuswahlZuruecksetzen();
    Lektion().PunkteVerbinden();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        QWidget::keyPressEvent(event);
    else
        QDialog::keyPressEvent(event);
}

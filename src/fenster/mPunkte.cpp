#include "mPunkte.h"

#include "mAnsage.h"
#include "mLektion.h"
#include "platform/application.h"
#include "platform/edit.h"
#include "platform/sysutils.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <initializer_list>

namespace {

// Client area of the designed 163 x 304 window: the buttons span its width
// and the lower one ends at its bottom.
constexpr QSize kClientGroesse(145, 265);

QLabel *beschriftung(QWidget *parent, const QString &text, QRect geometrie)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometrie);
    setFontHeight(label, -20);
    return label;
}

TEdit *feld(QWidget *parent, QRect geometrie)
{
    auto *edit = new TEdit(QStringLiteral("0"), parent);
    edit->setGeometry(geometrie);
    setFontHeight(edit, -20);
    return edit;
}

QPushButton *knopf(QWidget *parent, const QString &text, QRect geometrie)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(geometrie);
    button->setAutoDefault(false);
    return button;
}

// A value passes the lesson's rule or turns its field red; a text that is no
// whole number raises the conversion error and ends the test there.
void pruefe(TEdit *edit, const QString &text)
{
    edit->setColor(KoordinateErlaubt(StrToInt(text)) ? clWhite : clRed);
}

// A red field says nothing to a screen reader: its name, value and limit are told.
void ansageZuGross(std::initializer_list<TEdit *> felder)
{
    QStringList zuGross;
    for (TEdit *edit : felder)
        if (edit->Color() == clRed)
            zuGross << QStringLiteral("%1 %2 ist zu groß, höchstens %3.")
                           .arg(edit->accessibleName(), gesprochen(StrToInt(edit->text())))
                           .arg(MaxKoordinate);
    ansagen(zuGross.join(u' '));
}

} // namespace

TPunkte::TPunkte(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Punkte"));
    setWindowTitle(QStringLiteral("Punkte"));
    resize(kClientGroesse);
    setFontHeight(this, -11);
    erzeugeKomponenten();
    FormCreate();
}

void TPunkte::erzeugeKomponenten()
{
    LbX1 = beschriftung(this, QStringLiteral("x"), {63, -2, 10, 24});
    EdX1 = feld(this, {8, 30, 129, 32});
    LbY1 = beschriftung(this, QStringLiteral("Y"), {61, 64, 12, 24});
    EdY1 = feld(this, {8, 94, 129, 32});
    LbZ1 = beschriftung(this, QStringLiteral("Z"), {61, 126, 12, 24});
    EdZ1 = feld(this, {8, 158, 129, 32});
    BtOkay = knopf(this, QStringLiteral("Okay"), {0, 200, 145, 33});
    BtEnde = knopf(this, QStringLiteral("Abbrechen"), {0, 232, 145, 33});

    LbX1->setObjectName(QStringLiteral("LbX1"));
    EdX1->setObjectName(QStringLiteral("EdX1"));
    LbY1->setObjectName(QStringLiteral("LbY1"));
    EdY1->setObjectName(QStringLiteral("EdY1"));
    LbZ1->setObjectName(QStringLiteral("LbZ1"));
    EdZ1->setObjectName(QStringLiteral("EdZ1"));
    BtOkay->setObjectName(QStringLiteral("BtOkay"));
    BtEnde->setObjectName(QStringLiteral("BtEnde"));

    // A screen reader reads the edits by these names, not by the bare letters.
    LbX1->setBuddy(EdX1);
    LbY1->setBuddy(EdY1);
    LbZ1->setBuddy(EdZ1);
    EdX1->setAccessibleName(QStringLiteral("x-Koordinate"));
    EdY1->setAccessibleName(QStringLiteral("y-Koordinate"));
    EdZ1->setAccessibleName(QStringLiteral("z-Koordinate"));
    // A screen reader names an edit by its label, so the labels carry the names too.
    LbX1->setAccessibleName(EdX1->accessibleName());
    LbY1->setAccessibleName(EdY1->accessibleName());
    LbZ1->setAccessibleName(EdZ1->accessibleName());

    setTabChain({EdX1, EdY1, EdZ1, BtOkay, BtEnde});
    EdX1->setFocus();

    connect(BtOkay, &QPushButton::clicked, this,
            [this] { Application::guarded([this] { BtOkayClick(); }); });
    connect(BtEnde, &QPushButton::clicked, this,
            [this] { Application::guarded([this] { BtEndeClick(); }); });
}

void TPunkte::FormCreate()
{
    move(616, 246);
}

void TPunkte::BtOkayClick()
{
    const QString x = EdX1->text();
    const QString y = EdY1->text();
    const QString z = EdZ1->text();
    pruefe(EdX1, x);
    pruefe(EdY1, y);
    pruefe(EdZ1, z);
    if (EdX1->Color() == clWhite && EdY1->Color() == clWhite && EdZ1->Color() == clWhite) {
        emit angenommen(x, y, z);
        close();
    } else {
        ansageZuGross({EdX1, EdY1, EdZ1});
    }
}

void TPunkte::BtEndeClick()
{
    close();
}

void TPunkte::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

/*
 * Paints a canvas owned elsewhere and lets the keyboard step through a list of figure texts.
 * Zeigen gives the canvas a change handler that calls update(), so drawing on it leads to a later
 * paintEvent. Key presses go to gehe, which reports the figure's text by signal and repaints
 * nothing.
 */
#include "image.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// A screen reader presents the image as a picture, not as an empty pane.
QAccessibleInterface *accessibleImage(const QString &className, QObject *object)
{
    if (className == QLatin1String("TImage"))
        return new QAccessibleWidget(static_cast<TImage *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the widget before a paint, so paintEvent must fill the area itself, even
    // without a canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    QAccessible::installFactory(accessibleImage);
}

TImage::~TImage()
{
    // The handler captures this, and the canvas may outlive the widget.
    if (canvas)
        canvas->setChangedHandler(nullptr);
}

void TImage::Zeigen(TCanvas *neu)
{
    if (canvas == neu)
        return;
    canvas = neu;
    if (canvas)
        canvas->setChangedHandler([this] { update(); });
    update();
}

TCanvas &TImage::Canvas()
{
    return *canvas;
}

void TImage::setFiguren(const QStringList &neu)
{
    figuren = neu;
    // A step at index 4 is lost when only 3 figures remain; from -1, the next Down starts at the
    // first.
    if (aktuell >= figuren.size())
        aktuell = -1;
}

void TImage::gehe(int figur)
{
    if (figuren.isEmpty())
        return;
    // At either end the step stays and is reported again: with 3 figures, Down at index 2 asks for
    // 3 and gets 2.
    aktuell = std::clamp(figur, 0, int(figuren.size()) - 1);
    emit figurGewaehlt(QStringLiteral("%1 von %2: %3")
                           .arg(aktuell + 1)
                           .arg(figuren.size())
                           .arg(figuren[aktuell]));
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        gehe(aktuell + 1);
        break;
    case Qt::Key_Up:
        gehe(aktuell - 1);
        break;
    case Qt::Key_Home:
        gehe(0);
        break;
    case Qt::Key_End:
        gehe(int(figuren.size()) - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The focus frame is drawn over the shown bitmap, never into it.
void TImage::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TImage::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (!canvas)
        p.fillRect(event->rect(), palette().window());
    else
        canvas->paint(p);
    if (hasFocus()) {
        // A thin frame along the edge, in the highlight colour, not filled.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its line, so moving the line in by 1 keeps the whole
        // frame inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

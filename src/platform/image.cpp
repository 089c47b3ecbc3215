/*
 * Shows a canvas in a widget: the first stroke after a repaint asks for the next one through
 * update(), and paintEvent reads the bitmap, which closes the canvas's painter and arms that
 * request again.
 */
#include "image.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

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
    setAttribute(Qt::WA_OpaquePaintEvent);
    QAccessible::installFactory(accessibleImage);
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas()
{
    if (!canvas) {
        canvas = std::make_unique<TCanvas>(size(), devicePixelRatioF());
        canvas->setChangedHandler([this] { update(); });
    }
    return *canvas;
}

void TImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (!canvas) {
        // Painting does not create the canvas, as that would fix its size before anything is
        // drawn.
        p.fillRect(event->rect(), palette().window());
        return;
    }
    p.drawImage(QPoint(0, 0), canvas->image());
}

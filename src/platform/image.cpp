#include "image.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
        p.fillRect(event->rect(), palette().window());
        return;
    }
    p.drawImage(QPoint(0, 0), canvas->image());
}

#pragma once

#include "platform/canvas.h"

#include <QStringList>
#include <QWidget>

// A widget that shows a canvas unscaled, drawn elsewhere and owned there. The
// widget paints the canvas's shapes straight onto the screen; the canvas's
// bitmap is only made for whoever reads it.
//
// A keyboard user steps through the figures of the picture, one at a time:
// Up and Down to the previous and the next, Home and End to the first and
// the last. Each step reports the figure's text through figurGewaehlt.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    // Shows `canvas` from now on and repaints whenever it is drawn on; the
    // canvas must outlive the showing or be replaced first.
    void Zeigen(TCanvas *canvas);
    // The canvas shown.
    TCanvas &Canvas();

    // The figures in drawing order. The step reached stays where it was as
    // long as the picture still has it.
    void setFiguren(const QStringList &figuren);

signals:
    void figurGewaehlt(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void gehe(int figur);

    TCanvas *canvas = nullptr;
    QStringList figuren;
    int aktuell = -1;
};

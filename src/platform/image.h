#pragma once

#include "canvas.h"

#include <QWidget>

#include <memory>

// A widget that shows a bitmap unscaled. The bitmap comes into being, white,
// at the first use of Canvas(), with the widget's size at that moment and the
// screen's pixel ratio, and keeps that size for the rest of the run.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    TCanvas &Canvas();
    bool hasCanvas() const { return canvas != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<TCanvas> canvas;
};

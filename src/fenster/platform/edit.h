#pragma once

#include "platform/color.h"

#include <QLineEdit>

// A single-line edit whose background is a colour value the program can set
// and compare. A fresh edit has the standard edit colour clWindow, which as a
// value is not clWhite even where it looks white.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    TColor Color() const { return color; }
    void setColor(TColor value);

private:
    TColor color = clWindow;
};

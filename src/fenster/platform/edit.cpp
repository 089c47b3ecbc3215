/*
 * Keeps the colour value and paints the edit's background with it.
 */
#include "edit.h"

#include <QPalette>

void TEdit::setColor(TColor value)
{
    color = value;
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(value));
    setPalette(p);
}

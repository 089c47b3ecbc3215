#pragma once

#include <initializer_list>

class QPushButton;
class QWidget;

// Enter presses the focused push button, in every window. In an edit field
// Enter still presses nothing, and Esc keeps what each window makes of it.
void tastaturEinrichten();

// Disables a command. If it held its window's focus, the focus goes first to
// the first enabled one of `weiter`, so that the next key press does not fall
// to whatever control comes next in the keyboard order.
void abschalten(QPushButton *befehl, std::initializer_list<QWidget *> weiter);

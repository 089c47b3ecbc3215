#pragma once

#include <QString>

// A text field that is never shown: it only holds its text. Being no widget,
// it costs the window no edit control and no input method at start-up.
class TTextfeld
{
public:
    QString text() const { return inhalt; }
    void setText(const QString &text) { inhalt = text; }

private:
    QString inhalt;
};

#pragma once

#include <QList>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace Application {

// Makes Qt's own texts German (the buttons of message boxes, the context menus
// of edits, key names) and German the default locale, whatever language the
// system runs in: the program speaks German only. Called once the QApplication
// exists. Raises EDateifehler where Qt's German translation is missing; the
// locale is German all the same.
void Initialize();

// The face every window is designed in, registered at its first use; empty
// where it is not installed. It serves the heights it has (setFontHeight) on
// screens that do not scale; the system's sans-serif serves the others.
QString DesignFamily();

// The title of the application's message boxes: the executable's file name up
// to its first full stop, every letter after the first in lower case.
QString Title();

// The one place where an error that ends a handler is shown to the user:
// a message box with an error icon, an OK button and the error's text with a
// full stop appended. The event loop goes on afterwards.
void HandleException(const std::exception &error);

// Tests answer the error display here instead of a real message box.
// The hook receives the text as it would be shown.
using ErrorDisplay = std::function<void(const QString &title, const QString &text)>;
void setErrorDisplay(ErrorDisplay display);

// Runs a handler so that an error it raises reaches HandleException and never
// crosses Qt's event loop.
template <typename Handler>
void guarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        HandleException(error);
    }
}

} // namespace Application

// Puts the widgets into the keyboard order given, first to last.
void setTabChain(const QList<QWidget *> &widgets);

// Font height in the program's terms: a negative value is the character height
// in pixels, a positive value the height of the whole character cell. The face
// is the designed one where it has that height and the widget's screen does
// not scale; on one that does, a scalable face with the designed widths stands
// in, and a window moved between such screens follows.
void setFontHeight(QWidget *widget, int height);

/*
 * Lets Enter click the focused push button through one application-wide event filter, and hands
 * the focus on before a button is disabled.
 */
#include "mTastatur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

class TEingabetaste : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *ziel, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *taste = static_cast<QKeyEvent *>(event);
        if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter)
            return false;
        // Keypad Enter carries KeypadModifier, so that flag is ignored; Ctrl+Enter or Shift+Enter
        // passes through.
        if ((taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *knopf = qobject_cast<QPushButton *>(ziel);
        if (!knopf || !knopf->isEnabled() || !knopf->hasFocus())
            return false;
        // Held down, the key presses once: a held Enter must not repeat a command.
        if (!taste->isAutoRepeat())
            knopf->click();
        return true;
    }
};

} // namespace

void tastaturEinrichten()
{
    // Becomes null when qApp deletes its child, so a later application object gets a new filter.
    static QPointer<TEingabetaste> filter;
    if (!filter) {
        filter = new TEingabetaste(qApp);
        qApp->installEventFilter(filter);
    }
}

void abschalten(QPushButton *befehl, std::initializer_list<QWidget *> weiter)
{
    // Asks the window, not hasFocus(), so this also works while a dialog is active.
    if (befehl->window()->focusWidget() == befehl) {
        for (QWidget *w : weiter) {
            if (w->isEnabled() && w->isVisibleTo(w->window())) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    // Comes last, because disabling the focused button makes Qt move the focus itself.
    befehl->setEnabled(false);
}

#pragma once

// Acting on modal dialogs from a test: the dialog runs its own event loop
// inside the click that opens it, so the test queues what it wants done and
// the queued call finds the dialog once it is showing.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Runs `action` on the active modal widget as soon as one is showing.
// Gives up after `timeoutMs`, so a missing dialog fails instead of hanging.
inline void whenModal(std::function<void(QWidget *)> action, int timeoutMs = 5000)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, action, started, timeoutMs] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (started->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Keys and focus need the window to be the active one. A dialog counts as
// active for QWindow while its owner is, so ask the application.
inline bool istAktiv(QWidget *fenster)
{
    return QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; });
}

// Opens the dialog the button opens, runs `action` on it once it is the
// active window and closes it if it is still open then; returns whether the
// action ran.
template <typename Dialog>
bool imDialog(QPushButton *knopf, const std::function<void(Dialog *)> &action)
{
    bool gesehen = false;
    whenModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<Dialog *>(modal); dialog && istAktiv(dialog)) {
            gesehen = true;
            action(dialog);
        }
        if (modal->isVisible())
            modal->close();
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    return gesehen;
}

template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

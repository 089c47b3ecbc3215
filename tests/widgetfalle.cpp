// Loaded before Qt into a run that must make no widget: the first widget or
// dialog the program makes ends the process with code 3.

#include <QDialog>
#include <QWidget>

#include <unistd.h>

QWidget::QWidget(QWidget *, Qt::WindowFlags) : QObject()
{
    _exit(3);
}

QDialog::QDialog(QWidget *, Qt::WindowFlags) : QWidget(nullptr)
{
    _exit(3);
}

// The floor for start-up: an empty Qt Widgets window of the main window's
// size, in a program that links Qt Widgets and nothing else. It stays open
// until it is ended from outside.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    window.resize(1021, 704);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}

// A plain Qt Widgets window with the main window's size, widgets and captions
// and nothing else: no fonts chosen, no picture, no lesson. It shows what Qt
// itself costs for a window like ours, so that the program's start-up can be
// read against it as well as against the empty window. It stays open until it
// is ended from outside.

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Schlichtes Fenster"));
    window.resize(1021, 704);
    window.setWindowState(Qt::WindowMaximized);
    (new QWidget(&window))->setGeometry(0, 0, 737, 704); // where the picture goes
    const auto knopf = [&window](const char *text, QRect ort) {
        (new QPushButton(QString::fromUtf8(text), &window))->setGeometry(ort);
    };
    const auto widget = [](QWidget *neu, QRect ort) { neu->setGeometry(ort); };
    knopf("Anleitung für das Programm / Hilfe", {744, 8, 273, 49});
    widget(new QListWidget(&window), {744, 64, 273, 209});
    knopf("Punkte zeichnen", {744, 280, 129, 49});
    knopf("Neuer Punkt", {888, 280, 129, 49});
    widget(new QFrame(&window), {740, 336, 281, 9});
    knopf("Punkte verbinden; Vektoren berechnen/darstellen", {744, 352, 273, 49});
    widget(new QListWidget(&window), {744, 408, 273, 217});
    widget(new QFrame(&window), {740, 632, 281, 9});
    knopf("Neue Darstellung", {744, 648, 129, 49});
    knopf("Beenden", {888, 648, 129, 49});
    window.show();
    return app.exec();
}

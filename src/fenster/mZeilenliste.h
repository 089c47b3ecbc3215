#pragma once

#include <QList>
#include <QListWidget>

// ---- A list of many lines, laid out again quickly ----------------------------
//
// A list of tens of thousands of lines is laid out again whenever a line comes
// or goes; asking every line for its size each time costs most of a frame.
// This one measures each line once, when it comes, and keeps the widest width
// up to every line, so the view may treat all lines as being of one size: the
// widest's, taken from the last line. Its horizontal extent and the lines'
// rectangles (each as wide as the widest line or the viewport) stay what a
// list measuring every line gives.
class TZeilenliste : public QListWidget
{
    Q_OBJECT

public:
    explicit TZeilenliste(QWidget *parent = nullptr);

    // A line's own width and height and the widest width up to it; measured
    // on demand for lines not measured yet.
    QSize eigeneGroesse(int zeile) const;
    int breitesteBis(int zeile) const;

    void reset() override;

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void changeEvent(QEvent *event) override;

private:
    void messenBis(int zeile) const;
    void vergessenAb(int zeile) const;

    mutable QList<QSize> groessen;
    mutable QList<int> breiteste; // widest width of the lines 0..i
};

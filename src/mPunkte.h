#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TEdit;

// The largest value a coordinate may have; there is no lower bound.
inline constexpr int MaxKoordinate = 18;

// The point entry dialog: one point is typed, tested and handed over to the
// main window, which commits it once the dialog has closed.
class TPunkte : public QDialog
{
    Q_OBJECT

public:
    explicit TPunkte(QWidget *owner = nullptr);

    QPushButton *BtOkay = nullptr;
    QPushButton *BtEnde = nullptr;
    TEdit *EdY1 = nullptr;
    QLabel *LbZ1 = nullptr;
    TEdit *EdZ1 = nullptr;
    QLabel *LbX1 = nullptr;
    QLabel *LbY1 = nullptr;
    TEdit *EdX1 = nullptr;

    void FormCreate();
    void BtEndeClick();
    void BtOkayClick();

protected:
    // Neither button is a default or cancel button: Enter and Esc do nothing.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void erzeugeKomponenten();
};

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TEdit;

// The point entry dialog: one point is typed and tested; an accepted point's
// texts go to the main window, which commits it once the dialog has closed.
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

signals:
    // "Okay" accepted these texts, as typed; the dialog closes next.
    void angenommen(const QString &x, const QString &y, const QString &z);

protected:
    // Neither button is a default or cancel button: Esc does nothing, and
    // Enter presses only the button that has the focus (mTastatur).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void erzeugeKomponenten();
};

#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The help window: the operating instructions in a read-only text field and
// one button that closes the window.
class THilfe : public QDialog
{
    Q_OBJECT

public:
    explicit THilfe(QWidget *owner = nullptr);

    QPushButton *BtEnde = nullptr;
    QPlainTextEdit *MeHilfstext = nullptr;

    void BtEndeClick();

protected:
    // The window has no default or cancel button: Enter and Esc do nothing.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void erzeugeKomponenten();
};

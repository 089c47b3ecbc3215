/*
 * Presets a high-resolution printer, lets the dialog change it and then hands an opened painter to
 * `malen`. Cancelling ends before anything is opened, so `malen` runs only with a working painter.
 */
#include "mDrucken.h"

#include "platform/sysutils.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

bool Drucken(QWidget *eltern, const QString &dokument, const QPageLayout *seite,
               const TSeitenMalen &malen)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(dokument);
    if (seite)
        drucker.setPageLayout(*seite);
    QPrintDialog dialog(&drucker, eltern);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter p;
    if (!p.begin(&drucker))
        throw EDateifehler(QStringLiteral("Der Drucker lässt sich nicht ansprechen"));
    malen(p, drucker);
    return true;
}

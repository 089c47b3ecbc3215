#include "mDrucken.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

TDruck Drucken(QWidget *eltern, const QString &dokument, const QPageLayout *seite,
               const TSeitenMalen &malen)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(dokument);
    if (seite)
        drucker.setPageLayout(*seite);
    QPrintDialog dialog(&drucker, eltern);
    if (dialog.exec() != QDialog::Accepted)
        return TDruck::Abgebrochen;
    QPainter p;
    if (!p.begin(&drucker))
        return TDruck::DruckerFehlt;
    malen(p, drucker);
    return TDruck::Gedruckt;
}

// The module behind mAusgabemodul.h: the only code that uses Qt SVG and Qt
// Print Support.

#include "mAusgabemodul.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

void svgSchreiben(QIODevice *ziel, QSize groesse, const QString &titel, const QString &beschreibung,
                  const TMalen &malen)
{
    QSvgGenerator svg;
    svg.setOutputDevice(ziel);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(titel);
    svg.setDescription(beschreibung);
    // Declared after svg, so it is destroyed first and finishes painting while the generator still
    // exists.
    QPainter p(&svg);
    malen(p);
}

TDruck drucken(QWidget *eltern, const QString &dokument, const QPageLayout *seite, const TSeitenMalen &malen)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(dokument);
    // Set before the dialog opens, so that it starts from this layout; null keeps the printer's
    // own.
    if (seite)
        drucker.setPageLayout(*seite);
    QPrintDialog dialog(&drucker, eltern);
    if (dialog.exec() != QDialog::Accepted)
        return TDruck::Abgebrochen;
    QPainter p;
    // If painting cannot start, malen is not called.
    if (!p.begin(&drucker))
        return TDruck::DruckerFehlt;
    malen(p, drucker);
    return TDruck::Gedruckt;
}

const TAusgabemodul modul{svgSchreiben, drucken};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by name; the table returned
// is static and needs no freeing.
extern "C" Q_DECL_EXPORT const TAusgabemodul *TessomatAusgabemodul()
{
    return &modul;
}

/*
 * Answers the view's size questions from two parallel caches: each measured line's own size and
 * the running maximum width. Both cover an unbroken run of lines from row 0, filled on demand up
 * to the row asked about. Changes to the model, font or style cut that run at the first affected
 * row before the base class reacts, so a new layout measures only what was dropped.
 */
#include "mZeilenliste.h"

#include <QEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Tells the view the widest line's size for the line it asks about: with
// uniform sizes it asks once per layout, about the last line.
class TBreitesteZeile : public QStyledItemDelegate
{
public:
    explicit TBreitesteZeile(TZeilenliste *liste)
        : QStyledItemDelegate(liste), liste(liste)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const QSize eigen = liste->eigeneGroesse(index.row());
        return {liste->breitesteBis(index.row()), eigen.height()};
    }

    QSize gemessen(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        // Calls the base version by name: the override above would lead back into messenBis, which
        // is calling here.
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    TZeilenliste *liste;
};

} // namespace

TZeilenliste::TZeilenliste(QWidget *parent)
    : QListWidget(parent)
{
    // messenBis casts the item delegate to this type unchecked, so no other delegate may be set.
    setItemDelegate(new TBreitesteZeile(this));
    setUniformItemSizes(true);
}

void TZeilenliste::messenBis(int zeile) const
{
    if (zeile < int(groessen.size()))
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto *delegat = static_cast<const TBreitesteZeile *>(itemDelegate());
    for (int i = int(groessen.size()); i <= zeile; ++i) {
        const QSize groesse = delegat->gemessen(option, model()->index(i, 0));
        groessen.append(groesse);
        // Widths 40, 70, 50 are kept as 40, 70, 70; row 0 has no predecessor to compare with.
        breiteste.append(i == 0 ? groesse.width() : std::max(breiteste.constLast(), groesse.width()));
    }
}

void TZeilenliste::vergessenAb(int zeile) const
{
    zeile = std::max(zeile, 0);
    if (zeile < int(groessen.size())) {
        // Later maxima may rest on a changed line, so everything from it on goes: with five lines
        // measured, a change at row 2 keeps rows 0 and 1.
        groessen.resize(zeile);
        breiteste.resize(zeile);
    }
}

QSize TZeilenliste::eigeneGroesse(int zeile) const
{
    if (zeile < 0 || zeile >= count())
        return {};
    messenBis(zeile);
    return groessen[zeile];
}

int TZeilenliste::breitesteBis(int zeile) const
{
    if (zeile < 0 || zeile >= count())
        return 0;
    messenBis(zeile);
    return breiteste[zeile];
}

void TZeilenliste::reset()
{
    vergessenAb(0);
    QListWidget::reset();
}

void TZeilenliste::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // A line appended at the end drops nothing.
    vergessenAb(start);
    QListWidget::rowsInserted(parent, start, end);
}

void TZeilenliste::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    vergessenAb(start);
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
}

void TZeilenliste::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    // What a screen reader hears does not change a line's size.
    const bool nurGesprochen = !roles.isEmpty()
        && std::all_of(roles.begin(), roles.end(), [](int role) {
               // An empty role list means that anything may have changed, so it counts as a size
               // change.
               return role == Qt::AccessibleTextRole || role == Qt::AccessibleDescriptionRole;
           });
    if (!nurGesprochen)
        vergessenAb(topLeft.row());
    QListWidget::dataChanged(topLeft, bottomRight, roles);
}

void TZeilenliste::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        vergessenAb(0);
    QListWidget::changeEvent(event);
}

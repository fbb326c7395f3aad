/*
 * Replaces the text colour of rare entries in the style option, which is filled anew for each
 * drawing, so the list's own palette stays as it is.
 */
#include "RareEntryDimming.h"

#include "EntryStanding.h"
#include "RareEntryColour.h"

#include <QAbstractItemView>

RareEntryDimming::RareEntryDimming(QAbstractItemView* list, DictEngine& engine_)
    : QStyledItemDelegate(list), engine(engine_)
{
    // The list does not take ownership of a delegate; being its child is what ties their
    // lifetimes.
    list->setItemDelegate(this);
}

void RareEntryDimming::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // Goes first because it puts an entry's own foreground colour, if set, into the palette that
    // is dimmed below.
    QStyledItemDelegate::initStyleOption(option, index);
    if (!isRareEntry(engine, index.data(Qt::DisplayRole).toString()))
        return;
    // A disabled list is drawn dim already.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        option->palette.setColor(group, QPalette::Text,
                                 rareEntryColour(option->palette.color(group, QPalette::Text),
                                                 option->palette.color(group, QPalette::Base)));
    }
}

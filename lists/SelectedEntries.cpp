#include "SelectedEntries.h"

#include <QListWidget>

#include <algorithm>

namespace {

// Rows of the selected entries in ascending order.
QList<int> selectedRows(const QListWidget& list)
{
    QList<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

bool hasSelectedEntries(const QListWidget& list)
{
    return list.selectionModel()->hasSelection();
}

QStringList selectedEntries(const QListWidget& list)
{
    QStringList texts;
    for (int row : selectedRows(list))
        texts.append(list.item(row)->text());
    return texts;
}

qsizetype removeSelectedEntries(QListWidget& list)
{
    const QList<int> rows = selectedRows(list);
    // Dropping the selection first and removing from the bottom up keeps each
    // removal cheap in a long list; the entries left are the same.
    list.clearSelection();
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        delete list.takeItem(*row);
    return rows.size();
}

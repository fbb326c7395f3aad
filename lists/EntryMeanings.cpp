#include "EntryMeanings.h"

#include "WordMeanings.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

EntryMeanings::EntryMeanings(QAbstractItemView* list_, WordMeanings& meanings_)
    : QObject(list_), list(list_), meanings(meanings_)
{
    list->viewport()->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    describe(current);
            });
    connect(list->model(), &QAbstractItemModel::dataChanged, this, &EntryMeanings::entriesChanged);
}

QString EntryMeanings::describe(const QModelIndex& entry)
{
    const QString text = meanings.summary(entry.data(Qt::DisplayRole).toString());
    if (entry.data(Qt::AccessibleDescriptionRole).toString() != text)
        list->model()->setData(entry, text.isEmpty() ? QVariant() : QVariant(text),
                               Qt::AccessibleDescriptionRole);
    return text;
}

void EntryMeanings::entriesChanged(const QModelIndex& first, const QModelIndex& last,
                                   const QList<int>& roles)
{
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
        return;
    // A changed word keeps no description of the word it was.
    for (int row = first.row(); row <= last.row(); ++row) {
        const QModelIndex entry = first.siblingAtRow(row);
        if (!entry.data(Qt::AccessibleDescriptionRole).isNull())
            describe(entry);
    }
}

bool EntryMeanings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex entry = list->indexAt(help->pos());
    const QString text = entry.isValid() ? describe(entry) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), meaningsToolTip(text), list->viewport(),
                           list->visualRect(entry));
    }
    return true;
}

QString meaningsToolTip(const QString& text)
{
    QString html = QStringLiteral("<qt>");
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].toHtmlEscaped();
        if (i > 0)
            html += QStringLiteral("<br>");
        const bool heading = !line.isEmpty() && !line[0].isDigit() && line[0] != QLatin1Char('(');
        html += heading ? QStringLiteral("<b>") + line + QStringLiteral("</b>") : line;
    }
    return html + QStringLiteral("</qt>");
}

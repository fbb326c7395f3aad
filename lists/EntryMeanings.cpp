/*
 * Joins an entry's standing and meanings into one text, stored in the model as the accessible
 * description and shown as a tooltip. A new current entry, a hover and a changed word all lead to
 * describe(), which does the lookup and the storing. Storing makes the model report a change,
 * which comes back to entriesChanged() and has to end there. The functions at the end turn the
 * same two texts into rich text for the tooltip.
 */
#include "EntryMeanings.h"

#include "EntryStanding.h"
#include "WordMeanings.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

EntryMeanings::EntryMeanings(QAbstractItemView* list_, WordMeanings& meanings_, DictEngine& engine_)
    : QObject(list_), list(list_), meanings(meanings_), engine(engine_)
{
    // Tooltip events arrive at the viewport, not at the list. The list must already have its
    // model, since the signals connected here are those of the model and selection model it has
    // now.
    list->viewport()->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    describe(current);
            });
    connect(list->model(), &QAbstractItemModel::dataChanged, this, &EntryMeanings::entriesChanged);
}

EntryMeanings::Description EntryMeanings::describe(const QModelIndex& entry)
{
    const QString word = entry.data(Qt::DisplayRole).toString();
    const Description found{entryStanding(engine, word), meanings.summary(word)};
    // The line break is added when both parts are there; otherwise the sum is simply the one that
    // is not empty, or nothing.
    const QString text = found.standing.isEmpty() || found.meanings.isEmpty()
                             ? found.standing + found.meanings
                             : found.standing + QLatin1Char('\n') + found.meanings;
    // Writing just a text that differs spares the model a change signal on each hover. No text is
    // stored as a null value, which entriesChanged() reads as "not described".
    if (entry.data(Qt::AccessibleDescriptionRole).toString() != text)
        list->model()->setData(entry, text.isEmpty() ? QVariant() : QVariant(text),
                               Qt::AccessibleDescriptionRole);
    return found;
}

void EntryMeanings::entriesChanged(const QModelIndex& first, const QModelIndex& last,
                                   const QList<int>& roles)
{
    // An empty role list means that any role may have changed. Where the model names its roles,
    // the description written by describe() stops here; where it does not, the comparison in
    // describe() ends the round.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
        return;
    // A changed word keeps no description of the word it was.
    for (int row = first.row(); row <= last.row(); ++row) {
        const QModelIndex entry = first.siblingAtRow(row);
        // Entries without a description are passed over, so a change to many rows looks up just
        // those described before.
        if (!entry.data(Qt::AccessibleDescriptionRole).isNull())
            describe(entry);
    }
}

bool EntryMeanings::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    // The event was sent to the viewport, so its position is already in the coordinates indexAt()
    // expects.
    const QModelIndex entry = list->indexAt(help->pos());
    const Description found = entry.isValid() ? describe(entry) : Description();
    if (found.standing.isEmpty() && found.meanings.isEmpty()) {
        // Takes away a tooltip still showing for the entry the mouse has left.
        QToolTip::hideText();
        event->ignore();
    } else {
        // The rectangle makes the tooltip close once the mouse leaves this entry.
        QToolTip::showText(help->globalPos(), entryToolTip(found.standing, found.meanings),
                           list->viewport(), list->visualRect(entry));
    }
    // Handled in both cases, so the view does not go on to show a tooltip of its own.
    return true;
}

namespace {

// The lines of the meanings, the parts of speech in bold.
QString meaningsLines(const QString& text)
{
    QString html;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Escaped before the tags are added, so that a "<" in a meaning shows as itself.
        const QString line = lines[i].toHtmlEscaped();
        if (i > 0)
            html += QStringLiteral("<br>");
        // A line starting with a digit or "(" is plain text and any other is a heading: "noun"
        // turns bold, "1 a fruit" does not. The test for an empty line comes first because line[0]
        // needs a character.
        const bool heading = !line.isEmpty() && !line[0].isDigit() && line[0] != QLatin1Char('(');
        html += heading ? QStringLiteral("<b>") + line + QStringLiteral("</b>") : line;
    }
    return html;
}

} // namespace

QString meaningsToolTip(const QString& text)
{
    return QStringLiteral("<qt>") + meaningsLines(text) + QStringLiteral("</qt>");
}

QString entryToolTip(const QString& standing, const QString& meanings)
{
    if (standing.isEmpty())
        return meaningsToolTip(meanings);
    QString html = QStringLiteral("<qt>") + standing.toHtmlEscaped();
    if (!meanings.isEmpty())
        html += QStringLiteral("<br>") + meaningsLines(meanings);
    return html + QStringLiteral("</qt>");
}

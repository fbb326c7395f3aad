// The meanings of the entries of a word list, for the eye and for the ear:
// hovering an entry shows them as its tooltip, and they are the entry's
// accessible description once it has been hovered or made the current entry,
// which is how a screen reader reaches it. Entries are looked up only then, so
// filling a list reads nothing. An entry without meanings has neither.
#pragma once

#include <QObject>

class QAbstractItemView;
class QModelIndex;
class WordMeanings;

class EntryMeanings : public QObject
{
    Q_OBJECT

public:
    // Belongs to `list`.
    EntryMeanings(QAbstractItemView* list, WordMeanings& meanings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Looks the entry up and makes the result its description; returns it.
    QString describe(const QModelIndex& entry);
    void entriesChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);

    QAbstractItemView* list;
    WordMeanings& meanings;
};

// The tooltip showing `text` (plain lines, the parts of speech unnumbered):
// rich text, so that long lines wrap, with the parts of speech in bold.
QString meaningsToolTip(const QString& text);

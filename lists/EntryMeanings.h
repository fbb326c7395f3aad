// The description of the entries of a word list, for the eye and for the ear:
// how common the entry is (EntryStanding.h) on its first line, its meanings on
// the next. Hovering an entry shows it as its tooltip, and it is the entry's
// accessible description once it has been hovered or made the current entry,
// which is how a screen reader reaches it. Entries are looked up only then, so
// filling a list reads nothing. An entry without either has neither.
#pragma once

#include <QObject>

class DictEngine;
class QAbstractItemView;
class QModelIndex;
class WordMeanings;

class EntryMeanings : public QObject
{
    Q_OBJECT

public:
    // Belongs to `list`.
    EntryMeanings(QAbstractItemView* list, WordMeanings& meanings, DictEngine& engine);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Description
    {
        QString standing, meanings;
    };
    // Looks the entry up and makes the result its description; returns it.
    Description describe(const QModelIndex& entry);
    void entriesChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);

    QAbstractItemView* list;
    WordMeanings& meanings;
    DictEngine& engine;
};

// The tooltip showing `text` (plain lines, the parts of speech unnumbered):
// rich text, so that long lines wrap, with the parts of speech in bold.
QString meaningsToolTip(const QString& text);
// The tooltip of an entry: its standing, when it has one, as a first line of
// its own in plain type, then its meanings as above.
QString entryToolTip(const QString& standing, const QString& meanings);

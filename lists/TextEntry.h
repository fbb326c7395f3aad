// A list entry that holds nothing but its text until more is set on it.
#pragma once

#include <QListWidgetItem>
#include <QString>

// A plain entry keeps its text in a list of role values, made and searched on
// every read; a list of many thousand words pays for that per word. This one
// keeps the text beside the entry and answers for it itself. Whatever else is
// set on it (a tip, a colour) goes where the plain entry keeps it; a text set
// later does too, so that the list hears of the change.
class TextEntry final : public QListWidgetItem
{
public:
    explicit TextEntry(QString text);

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QListWidgetItem* clone() const override;

private:
    QString ownText;
    bool textHeldHere = true;
};

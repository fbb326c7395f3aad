// A list entry that holds nothing but its word until more is set on it.
#pragma once

#include <QListWidgetItem>
#include <QString>

#include <string>

// A plain entry keeps its text as a string of its own in a list of role
// values, made and searched on every read; a list of many thousand words pays
// for that per word. This one keeps the word as the engine spells it (Latin-1,
// short words held inside the entry itself) and makes its text only when it
// is read, as it is drawn. Whatever else is set on it (a tip, a colour) goes
// where the plain entry keeps it; a text set later does too, so that the list
// hears of the change.
class WordEntry final : public QListWidgetItem
{
public:
    explicit WordEntry(std::string latin1Word);

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QListWidgetItem* clone() const override;

private:
    std::string spelling;
    bool textHeldHere = true;
};

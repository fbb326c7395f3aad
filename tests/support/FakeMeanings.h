// Meanings for tests: a table that a test fills, and a record of every word
// looked up, in order.
#pragma once

#include "WordMeanings.h"

#include <QHash>
#include <QStringList>

class FakeMeanings : public WordMeanings
{
public:
    QHash<QString, QString> summaries;
    QStringList lookedUp;

    QString summary(const QString& word) override
    {
        lookedUp.append(word);
        return summaries.value(word);
    }
};

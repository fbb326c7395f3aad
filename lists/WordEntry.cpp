#include "WordEntry.h"

#include <utility>

namespace {

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

} // namespace

WordEntry::WordEntry(std::string latin1Word) : spelling(std::move(latin1Word)) {}

QVariant WordEntry::data(int role) const
{
    if (textHeldHere && isTextRole(role))
        return QString::fromLatin1(spelling.data(), qsizetype(spelling.size()));
    return QListWidgetItem::data(role);
}

void WordEntry::setData(int role, const QVariant& value)
{
    if (textHeldHere && isTextRole(role)) {
        textHeldHere = false;
        spelling = std::string();
    }
    QListWidgetItem::setData(role, value);
}

QListWidgetItem* WordEntry::clone() const
{
    return new WordEntry(*this);
}

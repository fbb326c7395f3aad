/*
 * Answers for the text itself until a text is set, then leaves it to the base class for good.
 */
#include "TextEntry.h"

#include <utility>

namespace {

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

} // namespace

TextEntry::TextEntry(QString text) : ownText(std::move(text)) {}

QVariant TextEntry::data(int role) const
{
    if (textHeldHere && isTextRole(role))
        return ownText;
    return QListWidgetItem::data(role);
}

void TextEntry::setData(int role, const QVariant& value)
{
    if (textHeldHere && isTextRole(role)) {
        // Cleared before the base class reports the change, or a listener reading data() would
        // still get the old text.
        textHeldHere = false;
        ownText = QString();
    }
    QListWidgetItem::setData(role, value);
}

QListWidgetItem* TextEntry::clone() const
{
    return new TextEntry(*this);
}

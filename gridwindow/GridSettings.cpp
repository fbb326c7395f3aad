/*
 * Reads and writes the user's choices through QSettings and hands the word-related ones on as a
 * WordChoice; load and save must use the same keys.
 */
#include "GridSettings.h"

#include <QSettings>

#include <algorithm>

GridSettings GridSettings::load()
{
    QSettings settings(QStringLiteral("lexorin"), QStringLiteral("lexorin-grid"));
    GridSettings s;
    // A stored value out of range is brought to the nearest limit, so 250 becomes 100; text that
    // is no number reads as 0.
    s.minScore = std::clamp(settings.value(QStringLiteral("words/minScore"), 0).toInt(), 0, 100);
    s.names = settings.value(QStringLiteral("words/names"), true).toBool();
    s.multiword = settings.value(QStringLiteral("words/multiword"), true).toBool();
    s.offensive = settings.value(QStringLiteral("words/offensive"), false).toBool();
    s.seed = settings.value(QStringLiteral("fill/seed"), 0).toULongLong();
    s.fillSeconds = std::clamp(settings.value(QStringLiteral("fill/seconds"), 60).toInt(), 1, 3600);
    s.squareSize = std::clamp(settings.value(QStringLiteral("view/squareSize"), 0).toInt(), 0, 160);
    return s;
}

void GridSettings::save() const
{
    QSettings settings(QStringLiteral("lexorin"), QStringLiteral("lexorin-grid"));
    settings.setValue(QStringLiteral("words/minScore"), minScore);
    settings.setValue(QStringLiteral("words/names"), names);
    settings.setValue(QStringLiteral("words/multiword"), multiword);
    settings.setValue(QStringLiteral("words/offensive"), offensive);
    // The cast names a type QVariant knows, as std::uint64_t is unsigned long on some platforms.
    settings.setValue(QStringLiteral("fill/seed"), QVariant::fromValue<qulonglong>(seed));
    settings.setValue(QStringLiteral("fill/seconds"), fillSeconds);
    settings.setValue(QStringLiteral("view/squareSize"), squareSize);
}

WordChoice GridSettings::wordChoice(const std::set<std::string>& banned) const
{
    // Matched by position: the order here must follow WordChoice's own.
    return {minScore, names, multiword, offensive, banned};
}

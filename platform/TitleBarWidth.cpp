#include "TitleBarWidth.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// A title font as a desktop sets it by default. Missing fonts are replaced by
// fontconfig here as they are for the window manager.
struct TitleFont
{
    const char* family;
    int pointSize;
    QFont::Weight weight;
};

constexpr TitleFont usualTitleFonts[] = {
    {"Sans", 8, QFont::Bold},         // openbox
    {"Cantarell", 11, QFont::Bold},   // GNOME
    {"Noto Sans", 10, QFont::Normal}, // KDE
};

// The window icon or menu button and up to three buttons, with the margins
// between them, take about eight times the title font's height.
constexpr double buttonsInFontHeights = 8.0;

int widthIn(const QFont& font, const QString& title)
{
    const QFontMetricsF metrics(font);
    return static_cast<int>(
        std::ceil(metrics.horizontalAdvance(title) + buttonsInFontHeights * metrics.height()));
}

} // namespace

int titleBarWidth(const QString& title, const QFont& programFont)
{
    QFont ownBold = programFont;
    ownBold.setBold(true);
    int width = widthIn(ownBold, title);
    for (const TitleFont& usual : usualTitleFonts) {
        QFont font(QString::fromLatin1(usual.family), usual.pointSize, usual.weight);
        width = std::max(width, widthIn(font, title));
    }
    return width;
}

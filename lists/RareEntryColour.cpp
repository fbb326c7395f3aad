/*
 * Finds the dimmest mix of text and background colour that keeps the minimum contrast, by trying
 * small steps from the text colour on.
 */
#include "RareEntryColour.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    // The sRGB curve: channel values are not proportional to light, so they are made linear before
    // being weighted.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

int mixed(int from, int to, int step, int steps)
{
    return static_cast<int>(std::lround(from + (to - from) * double(step) / steps));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor rareEntryColour(const QColor& text, const QColor& background)
{
    const QColor from = text.toRgb(), to = background.toRgb();
    constexpr int steps = 256;
    QColor chosen = from;
    // Checked on the colour as drawn, rounded to whole channel values.
    for (int step = 1; step < steps; ++step) {
        const QColor candidate(mixed(from.red(), to.red(), step, steps),
                               mixed(from.green(), to.green(), step, steps),
                               mixed(from.blue(), to.blue(), step, steps));
        // Stops at the first step that is too faint and keeps the one before. Black on white ends
        // at grey 118, about 4.54:1, as grey 119 has about 4.48:1. If step 1 fails, the text
        // colour stays.
        if (contrastRatio(candidate, to) < rareEntryMinimumContrast)
            break;
        chosen = candidate;
    }
    return chosen;
}

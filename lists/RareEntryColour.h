// The dimmer colour of rare entries: still readable, with a contrast of at
// least 4.5:1 against the list's background (the WCAG level for body text).
#pragma once

#include <QColor>

inline constexpr double rareEntryMinimumContrast = 4.5;

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `text` moved toward `background` as far as the minimum contrast allows; the
// text colour itself when it has no more contrast than that to give.
QColor rareEntryColour(const QColor& text, const QColor& background);

// How wide a window must be for the title bar to show its whole title. The
// window manager draws the title in a font of its own, often bold and larger
// than the program's, beside its buttons; a window sized from its own contents
// gets its title cut short ("Add A Word ...er Dictionary").
#pragma once

class QFont;
class QString;

// The outer width, in the program's logical pixels, that shows the title whole
// under the usual window managers (openbox, GNOME, KDE) and in the program's own
// font made bold: the widest title plus the title bar's buttons and margins.
int titleBarWidth(const QString& title, const QFont& programFont);

// The example pictures of the search modes, drawn pixel by pixel: 92 x 45
// pixels in black, yellow and white, crossword squares of 8 x 8 pixels with a
// one-pixel black line between them, a white square holding a black capital and
// an empty one yellow. The same drawings are the built-in Crosswords picture and
// the picture files written at build time, so the two always agree.
#pragma once

#include <QImage>

namespace ExamplePictures {

inline constexpr int width = 92;
inline constexpr int height = 45;

// A?O?? in a crossword fragment, an arrow, and the fragment filled in as AMONG.
QImage crosswords();
// LISTEN, an arrow, and its letters rearranged into SILENT.
QImage anagrams();
// MELTING, and arrows to the shorter words GEM and TIN taken out of it.
QImage inWords();

// The picture of search mode 0 to 2.
QImage forMode(int mode);

} // namespace ExamplePictures

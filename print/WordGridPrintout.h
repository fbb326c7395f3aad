// Sets words out on a printer surface as a grid, page by page, under a header
// with the search string and above a footer with the page number.
#pragma once

#include "WordGridLayout.h"

#include <QStringList>

#include <optional>

class PrinterSurface;

// Measures the words on the surface and lays the pages out for them.
std::optional<WordGridLayout> layOutWords(const PrinterSurface& surface, const QStringList& words);

// Prints every page of the layout, each finished with NewPage; the words run
// down the columns in their order. False when the surface reports an error or a
// position leaves its integer's range.
bool printWordGridPages(PrinterSurface& surface, const WordGridLayout& layout,
                        const QStringList& words, const QString& searchString);

// What the user chose in the window, kept per user between sessions
// (QSettings: ~/.config/lexorin/lexorin-grid.conf): which words the grid
// takes, how a fill runs, how large the squares are drawn.
#pragma once

#include "GridEngine.h"

#include <cstdint>

struct GridSettings
{
    // As lexorin-dict's --min-score, --no-names and --no-multiword.
    int minScore = 0;
    bool names = true;
    bool multiword = true;
    // As lexorin-dict's --allow-offensive.
    bool offensive = false;
    // As lexorin-dict fill's --seed and --timeout.
    std::uint64_t seed = 0;
    int fillSeconds = 60;
    int squareSize = 0; // pixels; 0 for as large as the window has room for

    static GridSettings load();
    void save() const;
    // The words these choose, with the banned ones left out.
    WordChoice wordChoice(const std::set<std::string>& banned) const;
};

// The commands of lexorin-dict, one file each. main.cpp picks one by its name
// and hands it the arguments that follow the name.
#pragma once

#include <span>

namespace cli {

using Arguments = std::span<char* const>;

// build WORDLIST OUTPUT
int buildCommand(Arguments arguments);
// search MODE QUERY [OPTION...]
int searchCommand(Arguments arguments);
// define WORD... [--wordnet DIR]
int defineCommand(Arguments arguments);
// grid FILE [OPTION...]
int gridCommand(Arguments arguments);
// fill FILE [OPTION...]
int fillCommand(Arguments arguments);
// convert IN OUT [--to FORMAT]
int convertCommand(Arguments arguments);
// solve EQUATIONS [OPTION...]
int solveCommand(Arguments arguments);
// hidden PHRASE [OPTION...]
int hiddenCommand(Arguments arguments);
// sounds WORD [OPTION...]
int soundsCommand(Arguments arguments);

} // namespace cli

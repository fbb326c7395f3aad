// Reads the equations of `solve` (Equations.h documents them) once into their
// model, or says where they are malformed and what was expected there: the
// position counts the characters as typed, the first being 1.
#pragma once

#include "query/LetterFolding.h"
#include "query/QueryError.h"
#include "wordplay/Equations.h"

#include <string_view>
#include <variant>

namespace lexorin32 {

std::variant<Equations, QueryError> parseEquations(std::string_view text,
                                                   Folding folding = Folding::BaseLetters);

} // namespace lexorin32

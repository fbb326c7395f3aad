// The weights of the main dictionary's score sources and the scale that turns
// a raw score into 0-100, as score-weights.txt writes them down (that file
// says what each means).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dictionary {

struct ScoreWeights
{
    double unknownBase = 0, phraseBase = 0;
    double inflectionTagged = 0, inflectionStep = 0, inflectionLift = 0, lemmaShare = 0;
    double wsj = 0, tagged = 0, gloss = 0, cmu = 0, nameWsj = 0, nameInstance = 0;
    // RAW:SCORE points, RAW ascending.
    std::vector<std::pair<double, double>> scale;

    // The score 0-100 of a raw score: along the scale's straight lines,
    // rounded half up; 100 beyond its last point, 0 below its first.
    int scaled(double raw) const;

    // The weights of a file; nothing, with `problem` saying why, when it
    // cannot be read, lacks a weight or names one it does not know.
    static std::optional<ScoreWeights> read(const std::string& fileName, std::string& problem);
};

} // namespace dictionary

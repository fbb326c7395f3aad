/*
 * Reads the weights and the scale of the scores from a text file, and maps raw scores to whole
 * numbers from 0 to 100 along that scale. The reader fills one object line by line and gives it
 * out only when every weight was set and the scale has two points or more. The mapping then works
 * on the points that object holds, in their file order, which has to be ascending.
 */
#include "ScoreWeights.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace dictionary {

int ScoreWeights::scaled(double raw) const
{
    if (scale.empty() || raw < scale.front().first)
        return 0;
    // Takes the first segment whose right end is not below raw, so a raw score on a joint belongs
    // to the segment on its left.
    for (std::size_t i = 1; i < scale.size(); ++i) {
        const auto [x0, y0] = scale[i - 1];
        const auto [x1, y1] = scale[i];
        if (raw <= x1) {
            // With points 0:0 and 40:50, a raw score of 10 gives 12.5, and adding 0.5 before the
            // floor makes it 13.
            const double y = std::floor(y0 + (raw - x0) * (y1 - y0) / (x1 - x0) + 0.5);
            return static_cast<int>(std::clamp(y, 0.0, 100.0));
        }
    }
    return 100;
}

std::optional<ScoreWeights> ScoreWeights::read(const std::string& fileName, std::string& problem)
{
    std::ifstream in(fileName);
    if (!in) {
        problem = "cannot read " + fileName;
        return std::nullopt;
    }
    ScoreWeights w;
    // Holds the weights still to be read, each pointing at its field in w, so w must stay in place
    // while lines are parsed.
    std::map<std::string, double*> named = {{"unknown-base", &w.unknownBase},
                                            {"phrase-base", &w.phraseBase},
                                            {"inflection-tagged", &w.inflectionTagged},
                                            {"inflection-step", &w.inflectionStep},
                                            {"inflection-lift", &w.inflectionLift},
                                            {"lemma-share", &w.lemmaShare},
                                            {"wsj", &w.wsj},
                                            {"tagged", &w.tagged},
                                            {"gloss", &w.gloss},
                                            {"cmu", &w.cmu},
                                            {"name-wsj", &w.nameWsj},
                                            {"name-instance", &w.nameInstance}};
    for (std::string line; std::getline(in, line);) {
        if (const std::size_t hash = line.find('#'); hash != std::string::npos)
            line.resize(hash);
        std::istringstream fields(line);
        std::string name, value;
        if (!(fields >> name))
            continue;
        if (name == "scale") {
            while (fields >> value) {
                const std::size_t colon = value.find(':');
                if (colon == std::string::npos) {
                    problem = fileName + ": a scale point is RAW:SCORE, not " + value;
                    return std::nullopt;
                }
                // The first strtod stops at the colon by itself. Several scale lines add up to one
                // scale.
                w.scale.emplace_back(std::strtod(value.c_str(), nullptr),
                                     std::strtod(value.c_str() + colon + 1, nullptr));
            }
            continue;
        }
        const auto it = named.find(name);
        if (it == named.end() || !(fields >> value)) {
            problem = fileName + ": unknown weight or missing value: " + name;
            return std::nullopt;
        }
        *it->second = std::strtod(value.c_str(), nullptr);
        // Erasing leaves just the missing weights for the check at the end, and makes a second
        // line for the same weight fail as unknown.
        named.erase(it);
    }
    if (!named.empty() || w.scale.size() < 2) {
        problem = fileName + ": no " + (named.empty() ? "scale" : named.begin()->first);
        return std::nullopt;
    }
    return w;
}

} // namespace dictionary

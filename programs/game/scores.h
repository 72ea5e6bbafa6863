// The high-score table, which lasts for one run.
#pragma once

#include "programs/game/display.h"

#include <array>
#include <cstdint>

namespace game {

using Initials = std::array<char, 3>;

struct HighScore {
    std::int32_t score;
    Initials name;

    friend bool operator==(const HighScore&, const HighScore&) = default;
};

class HighScores {
public:
    /// Best first.
    const std::array<HighScore, 5>& Entries() const { return entries_; }

    /// Whether a score beats the last entry.
    bool Admits(std::int32_t score) const { return score > entries_.back().score; }

    /// Drops the last entry for a score that the table admits, which goes below any equal one.
    void Insert(const HighScore& entry);

    void Draw(kv_pixelmap* frame) const;

private:
    std::array<HighScore, 5> entries_ = {{
        {10000, {'K', 'E', 'L'}},
        {1000, {'V', 'A', 'N'}},
        {100, {'A', 'C', 'E'}},
        {10, {'P', 'I', 'P'}},
        {1, {'D', 'O', 'T'}},
    }};
};

/// If the table admits the score, asks for a name over the last frame and enters it.
void HighScoreEntry(HighScores& table, std::int32_t score, Display& display);

} // namespace game

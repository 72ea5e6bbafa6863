/*
 * Keeps five scores in descending order, and asks for three letters when a new one gets in.
 */
#include "programs/game/scores.h"

#include "pc/bios_keys.h"
#include "programs/game/fonts.h"

#include <algorithm>
#include <functional>

namespace game {
namespace {

/// Enter ends a name early.
Initials AskForName(Display& display)
{
    Initials name = {' ', ' ', ' '};
    for (char& letter : name) {
        // Two letters are enough, as the third ends the loop.
        KvPixelmapTextF(display.Back(), 100, 90, text_colour, &fntp7x9, "Input name :%c%c", name[0], name[1]);
        display.Show();
        const char key = pc::KeyRead().ascii;
        if (key == '\r')
            break;
        letter = key;
    }
    return name;
}

} // namespace

void HighScores::Insert(const HighScore& entry)
{
    entries_.back() = entry;
    // The new entry starts at the end, so a stable sort leaves it below its equals: in the
    // starting table a new 1000 lands third.
    std::ranges::stable_sort(entries_, std::greater(), &HighScore::score);
}

void HighScores::Draw(kv_pixelmap* frame) const
{
    std::int16_t y = 18;
    for (const auto& [score, name] : entries_) {
        KvPixelmapTextF(frame, 132, y, text_colour, &fnt3x5, "%08d %c%c%c", score, name[0], name[1], name[2]);
        y += fnt3x5.spacing_y;
    }
}

void HighScoreEntry(HighScores& table, std::int32_t score, Display& display)
{
    // Tested first, so a score that equals the last one brings no prompt.
    if (table.Admits(score))
        table.Insert({score, AskForName(display)});
}

} // namespace game

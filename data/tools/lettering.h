// Capitals made of straight strokes, for the titles in maps. There are only the letters that those need.
#pragma once

#include <string_view>

namespace kv::data {

/// Capitals are 1 high, and one starts this far after another.
inline constexpr double letter_pitch = 1.0;

/// How far (x, y) lies from the strokes of the letter of `text` that it falls in. The text runs from x = 0
/// to the right, between y = 0 at the top and y = 1. A character with no strokes is far from everything.
double DistanceToText(std::string_view text, double x, double y);

} // namespace kv::data

// A palette made of colour ramps, and the 8-bit maps and shade tables that go with it.
#pragma once

#include "data/tools/picture.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kv::data {

/// The entries from `first` to `last`, spread over the gradient of `stops`.
struct Ramp {
    int first;
    int last;
    std::vector<kv_colour> stops;
};

/// Palette indices, row by row from the top.
struct IndexedPicture {
    int width;
    int height;
    std::vector<std::uint8_t> indices;
};

class Palette {
public:
    static constexpr int size = 256;

    /// Maps and shade tables are made of `ramps` alone. The `reserved` entries are a program's own.
    explicit Palette(std::vector<Ramp> ramps, std::span<const Ramp> reserved = {});

    const std::array<kv_colour, size>& Entries() const { return entries_; }

    /// The same entries, with the ramp that starts at `first` reserved.
    Palette Without(int first) const;

    /// The nearest entry for each texel. Index 0, which is not drawn, goes to transparent texels only.
    IndexedPicture Match(const Picture& picture) const;

    /// A row for each of 64 levels of light. A texel has its own colour at the intensity `full_light`, fades
    /// below it to the share `in_darkness` of that, and above it toward white. It never leaves its ramp, so
    /// its hue does not flicker.
    IndexedPicture ShadeTable(double full_light, double in_darkness = 0) const;

private:
    void Fill(const Ramp& ramp);
    int Nearest(Colour colour, const Ramp& ramp) const;
    int Nearest(Colour colour) const;
    double Difference(Colour colour, int index) const;

    std::vector<Ramp> ramps_;
    std::array<kv_colour, size> entries_{};
};

} // namespace kv::data

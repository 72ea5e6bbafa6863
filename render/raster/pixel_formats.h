// The pixel formats that are drawn into. A pixel travels as a word whose low `bytes` bytes are stored.
#pragma once

#include <kelvane/types.h>

#include <cstdint>

namespace kv {

/// The whole part of a scalar, modulo 256.
constexpr std::uint32_t WholeByte(kv_scalar value)
{
    return static_cast<std::uint32_t>(value) >> 16 & 0xFF;
}

struct Index8 {
    static constexpr int bytes = 1;
};

struct Rgb555 {
    static constexpr int bytes = 2;

    /// Channels are 0 to 255.
    static constexpr std::uint32_t Pack(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
    {
        return red >> 3 << 10 | green >> 3 << 5 | blue >> 3;
    }
};

struct Rgb888 {
    static constexpr int bytes = 3;

    static constexpr std::uint32_t Pack(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
    {
        return red << 16 | green << 8 | blue;
    }
};

} // namespace kv

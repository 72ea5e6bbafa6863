// Numbers as datafiles and scripts hold them. The locale changes nothing here.
#pragma once

#include "core/math/arithmetic.h"

#include <kelvane/types.h>

#include <string_view>

namespace kv {

/// Takes an integer from the front of `text`: an optional sign, then decimal digits, hexadecimal ones
/// after "0x" or octal ones after "0". Its magnitude saturates at 2^32 - 1. Without digits it is 0.
std::int64_t TakeInteger(std::string_view& text);

/// The hexadecimal number that `text` begins with, saturated. Without digits it is 0.
std::uint32_t ParseHexadecimal(std::string_view text);

/// The longest decimal number that `text` begins with. Without digits it is 0.
double ParseReal(std::string_view text);

/// A reflectance. 1.0 and more become the largest one, not 0.
constexpr kv_ufraction ScalarToUfraction(kv_scalar value)
{
    return Saturate<kv_ufraction>(value);
}

/// Each component is clamped to 0..255, so that it cannot spill into the next.
constexpr kv_colour ClampedColour(std::int64_t red, std::int64_t green, std::int64_t blue)
{
    return Saturate<std::uint8_t>(red) << 16 | Saturate<std::uint8_t>(green) << 8 |
           Saturate<std::uint8_t>(blue);
}

} // namespace kv

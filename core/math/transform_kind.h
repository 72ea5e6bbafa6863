// Which form of transform can hold the composition of two others.
#pragma once

#include <kelvane/transform.h>

#include <algorithm>
#include <cstdint>

namespace kv {

/// Whether a transform of this type does anything. One of an unknown type acts as the identity.
constexpr bool Moves(std::uint16_t type)
{
    return type < KV_TRANSFORM_IDENTITY;
}

/// The `KV_TRANSFORM_*` type of `first` followed by `second`: the more general of the two, except that two
/// rotations make a length-preserving matrix. An unknown type counts as the identity.
constexpr std::uint16_t ComposedKind(std::uint16_t first, std::uint16_t second)
{
    const std::uint16_t general = std::min(first, second);
    const std::uint16_t special = std::max(first, second);
    if (!Moves(general))
        return KV_TRANSFORM_IDENTITY;
    if (general != KV_TRANSFORM_MATRIX34 && special < KV_TRANSFORM_TRANSLATION)
        return KV_TRANSFORM_MATRIX34_LP;
    return general;
}

} // namespace kv

// Outcodes. Each plane has a bit in the low half, set for a vertex outside it, and the same bit in the high
// half, set for a vertex inside it. So one OR over a primitive's vertices both rejects it and finds its cuts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

enum : std::uint32_t {
    PLANE_RIGHT = 0x01,  ///< Outside where x > w.
    PLANE_LEFT = 0x02,   ///< x < -w.
    PLANE_TOP = 0x04,    ///< y > w.
    PLANE_BOTTOM = 0x08, ///< y < -w.
    PLANE_HITHER = 0x10, ///< z > 0.
    PLANE_YON = 0x20,    ///< z < -w.
};

/// The bit of one of the scene's clip planes.
constexpr std::uint32_t ClipPlaneBit(std::size_t index)
{
    return 0x40U << index;
}

inline constexpr std::uint32_t inside_all_planes = 0x0FFF0000;

/// The outcode of a vertex that lies outside `planes`.
constexpr std::uint32_t Outcode(std::uint32_t planes)
{
    return inside_all_planes ^ (planes | planes << 16);
}

constexpr bool AllOutsideOnePlane(std::uint32_t outcodes)
{
    return (outcodes & inside_all_planes) != inside_all_planes;
}

constexpr std::uint16_t PlanesCrossed(std::uint32_t outcodes)
{
    return static_cast<std::uint16_t>(outcodes);
}

} // namespace kv

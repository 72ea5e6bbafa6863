// The shape of a perspective-correct triangle: which texel of a square map each of its pixels shows.
#pragma once

#include "render/raster/blocks.h"
#include "render/raster/interpolation.h"
#include "render/raster/target.h"
#include "render/raster/triangle_setup.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kv {

/// The texel of a pixel is the base texel plus floor(U / Q), floor(V / Q), where the integers U, V and Q are
/// linear over the screen and proportional to u / w, v / w and 1 / w.
class PerspectiveTriangle : public Triangle<perspective_rules> {
public:
    enum class Method {
        Perspective,
        Affine, ///< Perspective would not show, a w is not positive, or a value needs more than 32 bits.
        Skip,   ///< Q is 0 at the top corner.
    };

    /// `map_size` is a power of two.
    PerspectiveTriangle(const Corners& corners, std::uint32_t map_size, bool dithered)
        : Triangle(corners), map_size_(map_size), dithered_(dithered)
    {
    }

    /// Says how to draw a triangle that is not degenerate. A dithered one is affine only where it has to be.
    Method SetUp();

    /// The offset into the map of each pixel's texel, from the left, until the next call. Spans must come
    /// from the top down, after a set-up that chose perspective.
    const std::uint32_t* TexelOffsets(const Span& span);

    /// Whether Q is positive at every pixel, so that each texel follows from its own position alone.
    bool StaysBeforeHorizon(const Buffers& buffers) const;

private:
    template <class Stepper>
    friend class Blockwise;

    using CornerValues = std::array<float, 3>;

    /// U, V and Q, or their steps. Beyond the corners they can outgrow 32 bits.
    struct Position {
        std::int64_t u;
        std::int64_t v;
        std::int64_t q;
    };

    Method FitPlanes();
    std::optional<Plane> FitPlane(const CornerValues& values) const;
    std::uint32_t TexelOffset(const Position& position, std::uint32_t previous) const;

    template <bool Dithered>
    void WalkSpan(const Span& span);

    std::uint32_t map_size_;
    bool dithered_;
    std::int32_t base_u_ = 0; ///< In whole texels.
    std::int32_t base_v_ = 0;
    Plane comp_u_{};
    Plane comp_v_{};
    Plane comp_q_{};
    std::uint32_t edge_offset_ = 0; ///< Of the last undithered texel beside the long edge.

    /// Of the texels of one span. In blocks, the span starts one block in.
    std::array<std::uint32_t, block_pixels + max_window_size> offsets_;
};

} // namespace kv

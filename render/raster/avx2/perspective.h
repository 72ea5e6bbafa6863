// The block forms of perspective texturing, for a triangle that stays before the horizon.
#pragma once

#include "render/raster/avx2/lanes.h"
#include "render/raster/avx2/steppers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/raster/avx2/begin.h"

namespace kv {

/// A texel is floor(U / Q). For integers, that is the nearest whole number to (U + 1/2 - Q/2) / Q, which lies
/// at least 1 / 2Q from a tie: too far for the rounding of a reciprocal and a product in double to matter.
template <std::int32_t Size>
class Blockwise<Perspective<Size>> {
public:
    explicit Blockwise(PerspectiveTriangle& triangle) : triangle_(triangle) {}

    /// Finds the texels of the whole span, so that no block has to wait for its divisions.
    void Start(const Span& span)
    {
        const Plane& q_plane = triangle_.comp_q_;
        Run q(static_cast<double>(q_plane.At(span)), q_plane.x_step);
        Coordinate u(triangle_.comp_u_, q_plane, span, triangle_.base_u_);
        Coordinate v(triangle_.comp_v_, q_plane, span, triangle_.base_v_);

        // The last block may be moved back to before the span, where it fetches texel 0 and draws nothing.
        std::uint32_t* next = std::fill_n(triangle_.offsets_.data(), block_pixels, 0);
        offsets_ = next;
        for (std::int32_t x = span.left; x < span.right; x += block_pixels) {
            for (int half = 0; half < 2; ++half, next += 8) {
                const Eight qs = q.Next();
                const Eight per_q{1 / qs.first, 1 / qs.second};
                const Dwords offsets = v.Next(per_q) * Size + u.Next(per_q);
                std::memcpy(next, &offsets, sizeof offsets);
            }
        }
    }

    void Move(std::int32_t pixels) { offsets_ += pixels; }

    Bytes Texels(const std::uint8_t* map) const { return Fetch(map, offsets_, each_of_16); }

private:
    /// Pixels 0, 1, 4 and 5, then 2, 3, 6 and 7: the order in which one shuffle merges them.
    struct Eight {
        Reals first, second;
    };

    /// A value that is linear along a span.
    class Run {
    public:
        Run(double start, double step) : step_(step), values_(Reals{0, 1, 4, 5} * step + start) {}

        Eight Next()
        {
            const Eight eight{values_, values_ + 2 * step_};
            values_ += 8 * step_;
            return eight;
        }

    private:
        double step_;
        Reals values_;
    };

    /// The column or the row of the texels along a span.
    class Coordinate {
    public:
        Coordinate(const Plane& u, const Plane& q, const Span& span, std::int32_t base_texel)
            : numerator_(0.5 * static_cast<double>(2 * u.At(span) + 1 - q.At(span)),
                         u.x_step - 0.5 * q.x_step),
              rounder_(0x1.8p52 + base_texel)
        {
        }

        /// Whatever the pixels beyond the span come to, they stay inside the map.
        Dwords Next(const Eight& per_q)
        {
            const Eight numerators = numerator_.Next();
            const auto first = __m256(numerators.first * per_q.first + rounder_);
            const auto second = __m256(numerators.second * per_q.second + rounder_);
            return Dwords(_mm256_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0))) & (Size - 1);
        }

    private:
        Run numerator_;
        double rounder_; ///< Adding this rounds to a whole number, and leaves that in the low bits.
    };

    PerspectiveTriangle& triangle_;
    const std::uint32_t* offsets_ = nullptr;
};

template <>
class Blockwise<Unshaded> : public UnchangingBlock {
public:
    Blockwise(const RasterTarget&, const auto&) {}

    static Bytes Shade(Bytes texels) { return texels; }
};

template <>
class Blockwise<Lit<>> : public Blockwise<Interpolant> {
public:
    Blockwise(const RasterTarget& target, const auto& shape)
        : Blockwise<Interpolant>(shape.PlaneOf(&kv_screen_vertex::i)), table_(target.shade_table)
    {
    }

    Bytes Shade(Bytes texels) const
    {
        const Words levels = Whole();
        Bytes colours{};
        for (int k = 0; k < block_pixels; ++k)
            colours[k] = *table_.Entry(static_cast<std::int16_t>(levels[k]), texels[k]);
        return colours;
    }

private:
    ShadeTable<1> table_;
};

template <std::int32_t Size, class Shading>
class Blockwise<Textured<Perspective<Size>, Shading>> {
public:
    Blockwise(const RasterTarget& target, PerspectiveTriangle& triangle)
        : map_(target.texture.pixels), coordinates_(triangle), shading_(target, triangle)
    {
    }

    void Start(const Span& span)
    {
        coordinates_.Start(span);
        shading_.Start(span);
    }

    void Move(std::int32_t pixels)
    {
        coordinates_.Move(pixels);
        shading_.Move(pixels);
    }

    Words Draw(std::uint8_t* pixels, Words mask) const
    {
        const Bytes texels = coordinates_.Texels(map_);
        const Words opaque = mask & ~Words(_mm256_cvtepi8_epi16(__m128i(texels == 0)));
        Store(pixels, shading_.Shade(texels), NarrowMask(opaque));
        return opaque;
    }

private:
    const std::uint8_t* map_;
    Blockwise<Perspective<Size>> coordinates_;
    Blockwise<Shading> shading_;
};

} // namespace kv

#include "render/raster/avx2/end.h"

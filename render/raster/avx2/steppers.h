// The block forms of the interpolant, the depth tests and the untextured sources. `Start` puts the block on
// the first pixel of a span, `Move` moves it sideways and `StepDown` moves it a row down.
#pragma once

#include "render/raster/avx2/block.h"
#include "render/raster/colour_sources.h"
#include "render/raster/depth_tests.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "render/raster/avx2/begin.h"

namespace kv {

/// Until it is started elsewhere, it is on the block where its plane starts.
template <>
class Blockwise<Interpolant> {
public:
    explicit Blockwise(const Plane& plane)
        : x_step_(Spread(plane.x_step)), y_step_(Spread(plane.y_step)),
          origin_(Spread(plane.start) + x_step_ * Dwords{0, 2, 4, 6, 8, 10, 12, 14}), even_(origin_)
    {
    }

    void Start(const Span& span)
    {
        even_ = origin_ + x_step_ * Spread(span.columns) + y_step_ * Spread(span.rows);
    }

    void Move(std::int32_t pixels) { even_ += x_step_ * Spread(pixels); }
    void StepDown() { even_ += y_step_; }

    /// The whole parts, modulo 2^16.
    Words Whole() const { return HighHalves(even_, even_ + x_step_); }

private:
    static Dwords Spread(std::int32_t value) { return Dwords(_mm256_set1_epi32(value)); }

    Dwords x_step_;
    Dwords y_step_;
    Dwords origin_;
    Dwords even_; ///< The values of the block's even pixels.
};

struct UnchangingBlock {
    void Start(const Span&) {}
    void Move(std::int32_t) {}
    void StepDown() {}
};

// Depth tests. The block starts in column `x` of a row of the depth buffer.

template <>
class Blockwise<NoDepth> : public UnchangingBlock {
public:
    explicit Blockwise(const auto&) {}

    static Words Passing(const std::uint8_t*, std::ptrdiff_t, Words mask) { return mask; }
    static void Keep(std::uint8_t*, std::ptrdiff_t, Words) {}
};

template <class Compare>
class Blockwise<DepthTest<Compare>> : public Blockwise<Interpolant> {
public:
    explicit Blockwise(const auto& shape) : Blockwise<Interpolant>(shape.PlaneOf(&kv_screen_vertex::sz)) {}

    /// Those pixels of the mask that pass.
    Words Passing(const std::uint8_t* row, std::ptrdiff_t x, Words mask) const
    {
        const auto stored = Load<Words>(row + x * depth_bytes);
        // Of the unsigned comparisons, `<=` takes the fewest instructions.
        if constexpr (std::same_as<Compare, std::less<>>)
            return mask & ~Words(stored <= Depths());
        else
            return mask & Words(Depths() <= stored);
    }

    void Keep(std::uint8_t* row, std::ptrdiff_t x, Words mask) const
    {
        Store(row + x * depth_bytes, Depths(), mask);
    }

private:
    /// As `BufferDepth` gives them.
    Words Depths() const
    {
        const Words whole = Whole();
        return whole & Words(whole < first_wrapped_depth);
    }
};

// Colour sources. `Draw` stores the pixels of a mask that are not transparent, and returns the mask of those.
// `members` are the members of the vertices that a source interpolates.

using Member = kv_scalar kv_screen_vertex::*;

/// A channel is the low byte of its word.
inline void StoreRgb(Rgb555, std::uint8_t* pixels, Words red, Words green, Words blue, Words mask)
{
    Store(pixels, (red & 0xF8) << 7 | (green & 0xF8) << 2 | (blue & 0xF8) >> 3, mask);
}

inline void StoreRgb(Rgb888, std::uint8_t* pixels, Words red, Words green, Words blue, Words mask)
{
    Store(pixels, LowBytes(blue), LowBytes(green), LowBytes(red), NarrowMask(mask));
}

template <class Format>
class Blockwise<Flat<Format>> : public UnchangingBlock {
public:
    static constexpr std::array<Member, 0> members{};

    Blockwise(const RasterTarget& target, const auto&)
        : index_(target.flat_index), colour_(target.flat_colour)
    {
    }

    Words Draw(std::uint8_t* pixels, Words mask) const
    {
        if constexpr (Flat<Format>::is_indexed)
            Store(pixels, Bytes{} + index_, NarrowMask(mask));
        else
            StoreRgb(Format{}, pixels, Channel(16), Channel(8), Channel(0), mask);
        return mask;
    }

private:
    Words Channel(int shift) const
    {
        const auto channel = static_cast<std::uint16_t>(colour_ >> shift);
        return Words{} + channel;
    }

    std::uint8_t index_;
    kv_colour colour_;
};

template <>
class Blockwise<Ramp> : public Blockwise<Interpolant> {
public:
    static constexpr std::array<Member, 1> members{&kv_screen_vertex::i};

    Blockwise(const RasterTarget&, const auto& shape) : Blockwise<Interpolant>(shape.PlaneOf(members[0])) {}

    Words Draw(std::uint8_t* pixels, Words mask) const
    {
        Store(pixels, LowBytes(Whole()), NarrowMask(mask));
        return mask;
    }
};

template <class Format>
class Blockwise<Smooth<Format>> {
public:
    static constexpr std::array<Member, 3> members{&kv_screen_vertex::r, &kv_screen_vertex::g,
                                                   &kv_screen_vertex::b};

    Blockwise(const RasterTarget&, const auto& shape)
        : red_(shape.PlaneOf(members[0])), green_(shape.PlaneOf(members[1])), blue_(shape.PlaneOf(members[2]))
    {
    }

    void Start(const Span& span)
    {
        red_.Start(span);
        green_.Start(span);
        blue_.Start(span);
    }

    void Move(std::int32_t pixels)
    {
        red_.Move(pixels);
        green_.Move(pixels);
        blue_.Move(pixels);
    }

    void StepDown()
    {
        red_.StepDown();
        green_.StepDown();
        blue_.StepDown();
    }

    Words Draw(std::uint8_t* pixels, Words mask) const
    {
        StoreRgb(Format{}, pixels, red_.Whole(), green_.Whole(), blue_.Whole(), mask);
        return mask;
    }

private:
    Blockwise<Interpolant> red_;
    Blockwise<Interpolant> green_;
    Blockwise<Interpolant> blue_;
};

} // namespace kv

#include "render/raster/avx2/end.h"

#include "render/raster/perspective_setup.h"

#include "core/math/arithmetic.h"
#include "render/raster/dither.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace kv {
namespace {

/// What the magnitudes of the set-up's values are scaled to add up to: 2^28.
constexpr float normal_size = 268435456.0F;

/// A triangle is drawn affinely while its extent in pixels times the relative change of w stays below this.
constexpr std::int64_t affine_limit = 4;

bool FitsInWord(double value)
{
    return value > -2147483649.0 && value < 2147483648.0;
}

/// A texture coordinate in texels from a whole base texel.
float TexelsFrom(std::int32_t base, kv_scalar coordinate)
{
    return static_cast<float>(ScalarToReal(Sub(coordinate, IntToScalar(base))));
}

/// Exact, since both are integers below 2^53: rounding never carries such a quotient to the next integer.
std::int64_t FloorQuotient(std::int64_t dividend, std::int64_t divisor)
{
    const double quotient = static_cast<double>(dividend) / static_cast<double>(divisor);
    const auto truncated = static_cast<std::int64_t>(quotient);
    return truncated - (static_cast<double>(truncated) > quotient);
}

/// As the affine dither, but with a whole texel in place of no offset.
std::int32_t PerspectiveDitherOffset(std::int32_t row, std::int32_t column)
{
    const std::int32_t offset = DitherOffset(row, column);
    return offset == 0 ? 16 : offset;
}

/// `count` sixteenths of `q`, for a count of -16 to 16. The share of each bit is rounded down by itself.
std::int64_t Sixteenths(std::int32_t count, std::int64_t q)
{
    std::int64_t sum = 0;
    for (int bit = 0; bit <= 4; ++bit)
        sum += (std::abs(count) >> bit & 1) * (q >> (4 - bit));
    return count < 0 ? -sum : sum;
}

bool HasPositiveW(const Corners& corners)
{
    return corners.top->w > 0 && corners.middle->w > 0 && corners.bottom->w > 0;
}

/// Whether w, which must be positive, varies too little to show on a triangle of this size.
bool LooksAffine(const Corners& corners)
{
    const auto [left, right] = std::minmax({corners.top->sx, corners.middle->sx, corners.bottom->sx});
    const std::int64_t extent =
        std::max(std::int64_t{right} - left, std::int64_t{corners.bottom->sy} - corners.top->sy) / KV_ONE;

    auto [nearest, farthest] = std::minmax({corners.top->w, corners.middle->w, corners.bottom->w});
    while (farthest >= KV_ONE) {
        nearest /= 4;
        farthest /= 4;
    }
    return affine_limit * nearest > (farthest - nearest) * extent;
}

} // namespace

PerspectiveTriangle::Method PerspectiveTriangle::SetUp()
{
    if (!HasPositiveW(corners_) || (!dithered_ && LooksAffine(corners_)))
        return Method::Affine;
    return FitPlanes();
}

// The precision of each value here, and the order of the sum, decide which texel some pixels show.
PerspectiveTriangle::Method PerspectiveTriangle::FitPlanes()
{
    const auto& [top, middle, bottom] = corners_;
    base_u_ = ScalarToInt(top->u);
    base_v_ = ScalarToInt(top->v);

    // The product of the other two w is proportional to 1 / w, and needs no division.
    CornerValues q{static_cast<float>(Wide(middle->w, bottom->w)),
                   static_cast<float>(Wide(top->w, bottom->w)), static_cast<float>(Wide(top->w, middle->w))};
    CornerValues u{TexelsFrom(base_u_, top->u), TexelsFrom(base_u_, middle->u),
                   TexelsFrom(base_u_, bottom->u)};
    CornerValues v{TexelsFrom(base_v_, top->v), TexelsFrom(base_v_, middle->v),
                   TexelsFrom(base_v_, bottom->v)};

    float size = q[0] + u[0] + v[0];
    for (std::size_t k = 0; k < q.size(); ++k) {
        u[k] *= q[k];
        v[k] *= q[k];
        size = size + std::abs(u[k]) + std::abs(v[k]);
    }
    const float scale = normal_size / size;
    for (std::size_t k = 0; k < q.size(); ++k) {
        u[k] *= scale;
        v[k] *= scale;
        q[k] *= scale;
    }

    const std::optional<Plane> comp_u = FitPlane(u);
    const std::optional<Plane> comp_v = FitPlane(v);
    const std::optional<Plane> comp_q = FitPlane(q);
    if (!comp_u || !comp_v || !comp_q)
        return Method::Affine;
    if (comp_q->start == 0)
        return Method::Skip;

    comp_u_ = Centred(*comp_u);
    comp_v_ = Centred(*comp_v);
    comp_q_ = Centred(*comp_q);
    edge_offset_ = TexelOffset({.u = 0, .v = 0, .q = 1}, 0);
    return Method::Perspective;
}

std::optional<Plane> PerspectiveTriangle::FitPlane(const CornerValues& values) const
{
    const double per_area = static_cast<float>(1.0 / area_);
    const double upper_x_per_area = static_cast<float>(edge_upper_.x * per_area);
    const double to_middle = double{values[1]} - values[0];
    const double to_bottom = double{values[2]} - values[0];
    const double x_step = to_middle * (edge_long_.y * per_area) - to_bottom * (edge_upper_.y * per_area);
    const double y_step = to_bottom * upper_x_per_area - to_middle * (edge_long_.x * per_area);

    if (!std::ranges::all_of(values, FitsInWord) || !FitsInWord(x_step) || !FitsInWord(y_step))
        return std::nullopt;
    return Plane{Truncate(values[0]), Truncate(x_step), Truncate(y_step)};
}

std::uint32_t PerspectiveTriangle::TexelOffset(const Position& position, std::uint32_t previous) const
{
    // Rounded slopes can take a pixel a little outside the triangle, and that can be beyond the horizon.
    if (position.q <= 0) [[unlikely]]
        return previous;
    const auto column = static_cast<std::uint32_t>(base_u_ + FloorQuotient(position.u, position.q));
    const auto row = static_cast<std::uint32_t>(base_v_ + FloorQuotient(position.v, position.q));
    return (row & (map_size_ - 1)) * map_size_ + (column & (map_size_ - 1));
}

// The walk leads away from the long edge. That matters to the dither, which moves from one column's offset to
// the next by a share of the current Q and so drifts, and to pixels that repeat the previous texel.
template <bool Dithered>
void PerspectiveTriangle::WalkSpan(const Span& span)
{
    const std::int32_t length = span.right - span.left;
    const std::int32_t direction = IsLongEdgeLeft() ? 1 : -1;
    const std::int32_t first = IsLongEdgeLeft() ? 0 : length - 1;
    const Position step{Wide(direction, comp_u_.x_step), Wide(direction, comp_v_.x_step),
                        Wide(direction, comp_q_.x_step)};
    Position position{comp_u_.At(span) - first * step.u, comp_v_.At(span) - first * step.v,
                      comp_q_.At(span) - first * step.q};

    edge_offset_ = TexelOffset(position, edge_offset_);
    std::uint32_t offset = edge_offset_;
    [[maybe_unused]] std::int32_t dither = 0;
    for (std::int32_t k = first; k != first + direction * length; k += direction) {
        if constexpr (Dithered) {
            const std::int32_t next_dither = PerspectiveDitherOffset(span.y, span.dither_column + k);
            const std::int64_t change = Sixteenths(next_dither - dither, position.q);
            position.u += change;
            position.v += change;
            dither = next_dither;
        }
        offset = TexelOffset(position, offset);
        offsets_[k] = offset;
        position = {position.u + step.u, position.v + step.v, position.q + step.q};
    }
}

bool PerspectiveTriangle::StaysBeforeHorizon(const Buffers& buffers) const
{
    bool stays = true;
    WalkRows(*this, buffers, [&](const Span& span) {
        const std::int64_t at_left = comp_q_.At(span);
        stays &= at_left > 0 && at_left + Wide(span.right - 1 - span.left, comp_q_.x_step) > 0;
    });
    return stays;
}

const std::uint32_t* PerspectiveTriangle::TexelOffsets(const Span& span)
{
    if (dithered_)
        WalkSpan<true>(span);
    else
        WalkSpan<false>(span);
    return offsets_.data();
}

} // namespace kv

#include "render/projection.h"

#include "core/math/vector.h"
#include "render/outcode.h"

namespace kv {
namespace {

/// A point of clip space that needs only dividing by `w`. The other members are 32.32.
struct ScaledPoint {
    std::int64_t x;     ///< Times the viewport's scale.
    std::int64_t y;     ///< Times the viewport's scale.
    std::int64_t depth; ///< -z.
    kv_scalar w;
};

/// The perspective divide. It is made for a loop, so that what it needs can stay in registers.
class Projector {
public:
    explicit Projector(const ScreenBounds& bounds)
        : viewport_(scene_state.viewport), depth_word_(scene_state.renderer->depth_word), bounds_(bounds)
    {
    }

    ScaledPoint Scaled(const kv_vector4& clip) const
    {
        return {Wide(clip[0], viewport_.x_scale), Wide(clip[1], viewport_.y_scale), -Wide(clip[2], KV_ONE),
                clip[3]};
    }

    /// Sets `sx`, `sy`, `sz` and `w` from a point whose `w` is positive. One outside the view volume is
    /// moved onto it, and the result is false if that took more than rounding explains.
    bool Project(const ScaledPoint& point, kv_screen_vertex& out)
    {
        std::int64_t x = point.x / point.w;
        std::int64_t y = point.y / point.w;
        std::int64_t depth = point.depth;
        const std::int64_t yon = Wide(point.w, KV_ONE);
        bool in_view = true;
        if (!Within(x, viewport_.x_scale) || !Within(y, -viewport_.y_scale) || depth < 0 || depth > yon)
            [[unlikely]] {
            in_view &= Confine(x, -viewport_.x_scale, viewport_.x_scale, position_slack);
            in_view &= Confine(y, viewport_.y_scale, -viewport_.y_scale, position_slack);
            in_view &= Confine(depth, 0, yon, depth_slack);
        }
        const kv_scalar sx = Add(x, viewport_.x_offset);
        const kv_scalar sy = Add(y, viewport_.y_offset);
        out.sx = sx;
        out.sy = sy;
        out.sz = Wrap(depth_word_ == DepthWord::Fraction ? (depth << 15) / point.w : depth >> 16);
        out.w = point.w;
        bounds_.Grow(sx, sy);
        return in_view;
    }

    const ScreenBounds& Bounds() const { return bounds_; }

private:
    static constexpr std::int64_t position_slack = KV_ONE / 2;
    static constexpr std::int64_t depth_slack = 16 * KV_ONE; ///< 16 raw units of z.

    static bool Within(std::int64_t value, kv_scalar limit) { return value >= -limit && value <= limit; }

    /// Returns whether the value was within `slack` of the range.
    static bool Confine(std::int64_t& value, std::int64_t low, std::int64_t high, std::int64_t slack)
    {
        const bool near = value >= low - slack && value <= high + slack;
        value = std::clamp(value, low, high);
        return near;
    }

    Viewport viewport_;
    DepthWord depth_word_;
    ScreenBounds bounds_;
};

/// One coordinate as a function of a model-space position, with no rounding: the result is 32.32.
struct LinearForm {
    kv_vector3 factors;
    std::int64_t constant;

    std::int64_t At(const kv_vector3& p) const
    {
        return AddWide(constant, Wide(p[0], factors[0]), Wide(p[1], factors[1]), Wide(p[2], factors[2]));
    }
};

/// The model-to-screen matrix with the viewport's scale folded in.
struct zb_projection {
    LinearForm x, y, depth, w;

    ScaledPoint At(const kv_vector3& p) const { return {x.At(p), y.At(p), depth.At(p), Wrap(w.At(p) >> 16)}; }
};

/// Column `c` of the matrix times `scale`. False if a factor does not fit a scalar.
bool ScaleColumn(LinearForm& form, const kv_matrix4& m, std::size_t c, kv_scalar scale)
{
    for (std::size_t r = 0; r < 3; ++r) {
        form.factors[r] = Mul(m[r][c], scale);
        if (form.factors[r] != Wide(m[r][c], scale) >> 16)
            return false;
    }
    form.constant = Wide(m[3][c], scale);
    return true;
}

bool ZbProjectionSetup(zb_projection& projection)
{
    const kv_matrix4& m = scene_state.placement.model_to_screen;
    return ScaleColumn(projection.x, m, 0, scene_state.viewport.x_scale) &&
           ScaleColumn(projection.y, m, 1, scene_state.viewport.y_scale) &&
           ScaleColumn(projection.depth, m, 2, -KV_ONE) && ScaleColumn(projection.w, m, 3, KV_ONE);
}

/// `scaled(projector, position)` takes each vertex as far as the divide.
[[gnu::flatten]] bool ProjectRun(const VertexRun& run, ScreenBounds& bounds, auto scaled)
{
    Projector projector(bounds);
    for (const std::uint16_t index : run.indices) {
        const ScaledPoint point = scaled(projector, run.vertices[index].p);
        if (point.w <= 0 || !projector.Project(point, run.screen_vertices[index])) [[unlikely]]
            return false;
    }
    bounds = projector.Bounds();
    return true;
}

std::uint32_t PlanesOutside(const kv_vector4& clip, std::span<const kv_vector4> clip_planes)
{
    const auto [x, y, z, w] = clip.v;
    const auto bit = [](bool outside, std::uint32_t plane) { return outside ? plane : 0; };
    std::uint32_t planes = bit(x > w, PLANE_RIGHT) | bit(x < Neg(w), PLANE_LEFT) | bit(y > w, PLANE_TOP) |
                           bit(y < Neg(w), PLANE_BOTTOM) | bit(z > 0, PLANE_HITHER) |
                           bit(z < Neg(w), PLANE_YON);
    for (std::size_t j = 0; j < clip_planes.size(); ++j)
        planes |= bit(Dot(clip_planes[j], clip) < 0, ClipPlaneBit(j));
    // With no room before the hither plane, the eye itself passes every test.
    return planes == 0 && w <= 0 ? PLANE_HITHER : planes;
}

} // namespace

bool ZbVerticesProject(ModelWork& work)
{
    zb_projection projection;
    if (!ZbProjectionSetup(projection))
        return false;
    const auto rounding_once = [&](const Projector&, const kv_vector3& p) { return projection.At(p); };
    const auto as_if_clipped = [](const Projector& projector, const kv_vector3& p) {
        return projector.Scaled(ApplyPoint(p, scene_state.placement.model_to_screen));
    };

    ScreenBounds bounds;
    for (std::size_t g = 0; g < work.used_vertices.size(); ++g) {
        const bool two_sided = work.MaterialOf(work.model.vertex_groups[g]).flags & KV_MATF_TWO_SIDED;
        const VertexRun run = work.Vertices(g);
        if (!(two_sided ? ProjectRun(run, bounds, as_if_clipped) : ProjectRun(run, bounds, rounding_once)))
            return false;
    }
    work.screen_bounds = bounds;
    return true;
}

[[gnu::flatten]] void ZbVerticesTransformClip(ModelWork& work)
{
    const kv_matrix4 model_to_screen = scene_state.placement.model_to_screen;
    const std::span<const kv_vector4> clip_planes = scene_state.ClipPlanes();
    Projector projector(work.screen_bounds);
    for (const std::span<const std::uint16_t> indices : work.used_vertices) {
        for (const std::uint16_t index : indices) {
            const kv_vector4 clip = ApplyPoint(work.model.prepared_vertices[index].p, model_to_screen);
            const std::uint32_t planes = PlanesOutside(clip, clip_planes);
            kv_screen_vertex& out = work.screen_vertices[index];
            out.x = clip[0];
            out.y = clip[1];
            out.z = clip[2];
            out.w = clip[3];
            out.outcode = Outcode(planes);
            if (planes == 0)
                projector.Project(projector.Scaled(clip), out);
        }
    }
    work.screen_bounds = projector.Bounds();
}

bool ProjectClipped(std::span<kv_screen_vertex> vertices, ScreenBounds& bounds)
{
    Projector projector(bounds);
    for (kv_screen_vertex& vertex : vertices) {
        if (vertex.w <= 0)
            return false;
        projector.Project(projector.Scaled({vertex.x, vertex.y, vertex.z, vertex.w}), vertex);
    }
    bounds = projector.Bounds();
    return true;
}

} // namespace kv

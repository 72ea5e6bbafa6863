// Texture coordinates for models that come without them.
#include "core/math/vector.h"
#include "core/scene/bounds.h"

#include <kelvane/fixed.h>
#include <kelvane/matrix.h>
#include <kelvane/model.h>

#include <optional>
#include <span>

using namespace kv;

namespace {

/// Takes -1.0 to 1.0 to the range from 0 to 1.0.
kv_scalar Linear(kv_scalar x)
{
    return Add(x, KV_ONE) >> 1;
}

/// The clockwise angle of (x, y). A binary angle is also the fraction of a turn, as a scalar.
kv_scalar Turns(kv_scalar x, kv_scalar y)
{
    return KvFixedArcTan2(Neg(y), x);
}

std::optional<kv_vector2> Project(const kv_vector3& p, std::int32_t map_type)
{
    const auto [x, y, z] = p.v;
    switch (map_type) {
    case KV_UVMAP_PLANE:
        return kv_vector2{Linear(x), Linear(y)};
    case KV_UVMAP_SPHERE:
        return kv_vector2{Turns(x, z), KV_ONE - 2 * KvFixedArcTan2(KvFixedLength2(x, z), y)};
    case KV_UVMAP_CYLINDER:
        return kv_vector2{Turns(x, z), Linear(y)};
    case KV_UVMAP_DISC:
        return kv_vector2{Turns(x, y), KvFixedLength2(x, y)};
    case KV_UVMAP_NONE:
        return kv_vector2{0, 0};
    default:
        return std::nullopt;
    }
}

/// The unit vector of a `KV_AXIS_*`, or zero for any other value.
kv_vector3 AxisVector(std::int32_t axis)
{
    kv_vector3 vector{};
    if (axis >= KV_AXIS_PLUS_X && axis <= KV_AXIS_MINUS_Z)
        vector[axis % 3] = axis < KV_AXIS_MINUS_X ? KV_ONE : -KV_ONE;
    return vector;
}

} // namespace

void KvModelApplyMap(kv_model* model, std::int32_t map_type, const kv_matrix34* transform)
{
    for (kv_vertex& vertex : std::span(model->vertices, model->nvertices)) {
        const kv_vector3 p = transform ? ApplyPoint(vertex.p, *transform) : vertex.p;
        vertex.map = Project(p, map_type).value_or(vertex.map);
    }
}

kv_matrix34* KvModelFitMap(const kv_model* model, std::int32_t x_axis, std::int32_t y_axis, kv_matrix34* out)
{
    const kv_vector3 x = AxisVector(x_axis);
    const kv_vector3 y = AxisVector(y_axis);
    const kv_vector3 z = Cross(x, y);
    *out = {{{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}, {0, 0, 0}}};

    const kv_vector3 half = HalfExtent(model->bounds);
    const kv_vector3 to_centre = Neg(Centre(model->bounds));
    KvMatrix34PreScale(out, Reciprocal(half[0]), Reciprocal(half[1]), Reciprocal(half[2]));
    return KvMatrix34PreTranslate(out, to_centre[0], to_centre[1], to_centre[2]);
}

/*
 * Classes a box by bringing each plane into the box's own space, which spares transforming its
 * corners. `SideOf` judges one plane from two opposite corners, and `OnScreenCheck` keeps the
 * lowest class found, which relies on out being below partial and partial below in.
 */
#include "render/on_screen.h"

#include "core/math/vector.h"
#include "render/scene.h"

namespace kv {
namespace {

kv_vector4 Column(const kv_matrix4& m, std::size_t c)
{
    return {m[0][c], m[1][c], m[2][c], m[3][c]};
}

/// The class of a box against one plane, whose inner side has a x + b y + c z + d >= 0.
std::int32_t SideOf(const kv_bounds3& box, const kv_vector4& plane)
{
    // Each axis picks its end by the sign of the plane's factor: for (1, -1, 0) the innermost
    // corner has the largest x and the smallest y. If even that corner is outside, the whole box
    // is.
    const auto innermost = [&](std::size_t k) { return plane[k] > 0 ? box.max[k] : box.min[k]; };
    const auto outermost = [&](std::size_t k) { return plane[k] > 0 ? box.min[k] : box.max[k]; };
    const auto is_outside = [&](auto corner) {
        return Dot(Xyz(plane), MakeVector<3>(corner)) < Neg(plane[3]);
    };
    if (is_outside(innermost))
        return KV_ONSCREEN_OUT;
    return is_outside(outermost) ? KV_ONSCREEN_PARTIAL : KV_ONSCREEN_IN;
}

} // namespace

std::int32_t OnScreenCheck(const kv_bounds3& box, const kv_matrix4& model_to_screen)
{
    const kv_vector4 x = Column(model_to_screen, 0);
    const kv_vector4 y = Column(model_to_screen, 1);
    const kv_vector4 z = Column(model_to_screen, 2);
    const kv_vector4 w = Column(model_to_screen, 3);

    std::int32_t result = KV_ONSCREEN_IN;
    // Each plane is a clip test rearranged to be at least zero inside: x <= w becomes w - x, and z
    // <= 0 becomes -z.
    for (const kv_vector4& plane : {Add(w, x), Sub(w, x), Add(w, y), Sub(w, y), Add(w, z), Neg(z)}) {
        result = std::min(result, SideOf(box, plane));
        if (result == KV_ONSCREEN_OUT)
            return result;
    }
    for (const kv_vector4& plane : scene_state.ClipPlanes()) {
        // A clip plane is given in clip space. Its product with each matrix row gives the plane
        // that tests model positions directly.
        const auto in_model_space = [&](std::size_t r) { return Dot(model_to_screen[r], plane); };
        result = std::min(result, SideOf(box, MakeVector<4>(in_model_space)));
    }
    return result;
}

} // namespace kv

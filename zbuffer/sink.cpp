/*
 * Tells the bounds callback which screen rectangle a model covered. `EndModel` widens the bounds
 * for points and lines, turns them into whole pixels, moves them into the window and drops empty
 * rectangles.
 */
#include "zbuffer/sink.h"

#include "core/math/arithmetic.h"

namespace kv {
namespace {

/// Half a pixel larger on each side, but strictly inside the viewport.
ScreenBounds Widened(const ScreenBounds& bounds)
{
    constexpr kv_scalar half = KV_ONE / 2;
    const Viewport& viewport = scene_state.viewport;
    // The limits lie one smallest step inside the viewport. `y_scale` enters with the opposite
    // sign to `x_scale`, so it must be negative for these to be top and bottom.
    return {.x_min = std::max(bounds.x_min - half, viewport.x_offset - viewport.x_scale + 1),
            .y_min = std::max(bounds.y_min - half, viewport.y_offset + viewport.y_scale + 1),
            .x_max = std::min(Add(bounds.x_max, half), Add(viewport.x_offset, viewport.x_scale, -1)),
            .y_max = std::min(bounds.y_max + half, viewport.y_offset - viewport.y_scale - 1)};
}

} // namespace

void ZbSink::EndModel(const ModelActor& subject, Primitives primitives, ScreenBounds bounds)
{
    if (!zb_state.bounds_callback)
        return;
    // Unlike triangles, points and lines draw on their last row and column.
    if (primitives != Primitives::Faces)
        bounds = Widened(bounds);

    const std::int32_t left = ScalarToInt(bounds.x_min);
    const std::int32_t top = ScalarToInt(bounds.y_min) + scene_state.window_y;
    // The right and bottom edges are inclusive: bounds from 10 to 20 give columns 10 to 19.
    const std::int32_t right = ScalarToInt(bounds.x_max) - 1;
    const std::int32_t bottom = ScalarToInt(bounds.y_max) - 1 + scene_state.window_y;
    // Bounds from 10 to 10 give left 10 and right 9, and nothing is reported.
    if (left > right || top > bottom)
        return;
    const std::int32_t rectangle[] = {left, top, right, bottom};
    zb_state.bounds_callback(subject.actor, subject.model, subject.material, nullptr, subject.style,
                             &scene_state.placement.model_to_screen, rectangle);
}

} // namespace kv

/*
 * Moves objects inside the arena, one axis at a time, and marks each bounce with a growing ring.
 * The rings are a fixed set used in rotation, and a ring counts as shown exactly while its actor
 * has a parent.
 */
#include "programs/game/walls.h"

#include "programs/game/actors.h"

#include <kelvane/matrix.h>

#include <utility>

namespace game {
namespace {

constexpr int marker_ticks = 30;
constexpr kv_scalar marker_first_scale = KvScalar(0.1);
constexpr kv_scalar marker_growth = KvScalar(0.1); // A tick.

/// Turns a ring, which faces along z, to lie on a wall.
void LayOnWall(kv_matrix34* matrix, std::size_t axis, bool positive_side)
{
    // The upper and lower walls get opposite facings: 90 and 270 degrees about y for x, -90 and
    // -270 about x for y, 0 and 180 about x for z.
    const int degrees = positive_side ? 90 : 270;
    if (axis == 0)
        KvMatrix34PreRotateY(matrix, Degrees(degrees));
    else
        KvMatrix34PreRotateX(matrix, Degrees(axis == 1 ? -degrees : degrees - 90));
}

} // namespace

Walls::Walls(const Scene& scene) : root_(scene.root)
{
    for (Marker& marker : markers_)
        marker.actor = KvActorRemove(kv::AddModel(root_, scene.models.barrier, scene.materials.barrier));
}

void Walls::ObjectBounce(GameObject& object, int ticks)
{
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const kv_scalar step = object.velocity[axis] * ticks;
        const kv_scalar reached = object.position[axis] + step;
        if (reached > arena_limit || reached < -arena_limit) {
            // Each axis is tested by itself, so a corner can show up to three rings in one call.
            WallMarkerShow(object.position, axis, reached > 0);
            object.velocity[axis] = -object.velocity[axis];
            // The object goes back by a whole step: at 39.5 with a step of 1 it would reach 40.5,
            // so it lands on 38.5.
            object.position[axis] -= step;
        } else {
            object.position[axis] = reached;
        }
    }
}

void Walls::WallMarkerShow(kv_vector3 position, std::size_t axis, bool positive_side)
{
    // When all the rings are in use, the one shown longest ago is moved to the new spot and starts
    // again.
    Marker& marker = markers_[next_marker_];
    next_marker_ = (next_marker_ + 1) % markers_.size();
    if (marker.actor->parent == nullptr)
        KvActorAdd(root_, marker.actor);
    marker.ticks_left = marker_ticks;

    position[axis] = positive_side ? arena_limit : -arena_limit;
    *MatrixOf(marker.actor) = Translation(position);
    // The turn is applied before the translation already in the matrix, so the ring stays centred
    // on the point of impact.
    LayOnWall(MatrixOf(marker.actor), axis, positive_side);
    Enlarge(marker.actor, marker_first_scale);
}

void Walls::WallMarkersUpdate(int ticks)
{
    for (Marker& marker : markers_) {
        if (marker.actor->parent == nullptr)
            continue;
        marker.ticks_left -= ticks;
        if (marker.ticks_left <= 0)
            KvActorRemove(marker.actor);
        else
            Enlarge(marker.actor, KV_ONE + ticks * marker_growth);
    }
}

void Walls::Free()
{
    // A hidden ring has no parent, so freeing the scene's root would not reach it.
    for (Marker& marker : markers_)
        KvActorFree(std::exchange(marker.actor, nullptr));
}

} // namespace game

// The walls of the arena: everything bounces off them, and a ring spreads where it did.
#pragma once

#include "programs/game/objects.h"
#include "programs/game/scene.h"

#include <array>

namespace game {

/// The arena reaches this far each way along each axis.
inline constexpr kv_scalar arena_limit = KvScalar(40.0);

class Walls {
public:
    explicit Walls(const Scene& scene);

    /// Moves an object for `ticks`. Along an axis where it would leave the arena, it turns and goes back.
    void ObjectBounce(GameObject& object, int ticks);

    /// Spreads the rings, and takes away those whose time is up.
    void WallMarkersUpdate(int ticks);

    /// Frees the rings. After this the walls cannot be used.
    void Free();

private:
    struct Marker {
        kv_actor* actor; ///< In the scene only while it is shown.
        int ticks_left;
    };

    void WallMarkerShow(kv_vector3 position, std::size_t axis, bool positive_side);

    kv_actor* root_;
    std::array<Marker, 3> markers_{};
    std::size_t next_marker_ = 0;
};

} // namespace game

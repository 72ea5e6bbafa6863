// Choosing, moving and aiming the cameras, and the arrow that shows the player where to look.
#pragma once

#include "core/math/vector.h"
#include "programs/game/world.h"

#include <array>

namespace game {

/// Where the player has put a camera, relative to the ship.
struct CameraControl {
    bool move_cam = false; ///< The right button moves the camera, where otherwise it fires.
    kv_matrix34 rotation = kv::identity_matrix34;
    kv_vector3 distance = {0, 0, KvScalar(5.0)}; ///< Before the rotation.
};

class Cameras {
public:
    Cameras();

    CameraIndex Selected() const { return selected_; }
    const CameraControl& Control() const { return controls_[selected_]; }
    const char* Name() const;

    /// Selects a camera. The ship is hidden from the one at its nose, and shown to the others.
    void Select(CameraIndex camera, const Scene& scene);

    /// Switches the selected camera between moving and firing, if it is one that can be moved.
    void ToggleMode();

    /// Moves the selected camera round the ship, or with `zoom` toward and away from it.
    void Drag(std::int32_t dx, std::int32_t dy, bool zoom);

    /// Keeps the dish by the ship. It can be seen from the other cameras too.
    void DishCameraUpdate(const World& world) const;

    /// Readies the dish, the selected camera and the arrow for a frame, and returns that camera.
    kv_actor* Aim(World& world) const;

private:
    std::array<CameraControl, camera_count> controls_;
    CameraIndex selected_ = player_camera;
};

/// The matrix of a camera that stands `distance` from its parent and is swung round it by `rotation`.
kv_matrix34 Orbit(const kv_vector3& distance, const kv_matrix34& rotation);

/// Swings an orbit as a drag of (dx, dy) mickeys does.
void OrbitSwing(kv_matrix34& rotation, std::int32_t dx, std::int32_t dy);

} // namespace game

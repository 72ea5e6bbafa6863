// The actors that are made once and last for the whole run.
#pragma once

#include "programs/game/assets.h"

#include <kelvane/actor.h>

#include <array>

namespace game {

enum CameraIndex : std::size_t {
    dish_camera,    ///< Follows the ship's position, but not its turns.
    player_camera,  ///< At the ship's nose.
    user_camera_1,  ///< Fixed to the ship, where the player puts it.
    user_camera_2,  ///< A second one.
    game_camera,    ///< Flies in at the start of a level and out at a death.
    orbital_camera, ///< Circles the planet and watches the ship.
    camera_count,
};

/// Where the orbital camera is, from the planet.
inline constexpr kv_vector3 orbital_camera_place = {KvScalar(30.0), 0, 0};

/// Where the arrow is, from the ship: ahead of the player, low and to the right.
inline constexpr kv_vector3 arrow_place = {KvScalar(0.4), KvScalar(-0.45), KvScalar(-1.5)};

struct Scene {
    Models models;
    Materials materials;

    kv_actor* root;
    kv_actor* planet;
    kv_matrix34 planet_place; ///< Its matrix without the tilt and the spin.
    kv_actor* ship;
    kv_actor* arrow;
    std::array<kv_actor*, camera_count> cameras;
};

/// Builds the arena, with the stars and the planet placed by `pc::Rand`.
Scene SceneCreate(const Models& models, const Materials& materials);

} // namespace game

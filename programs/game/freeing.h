// Freeing the game's actors and models while the library goes on. A run that ends leaves them to `KvEnd`.
#pragma once

#include "programs/game/world.h"

namespace game {

/// Frees the stars, the planet with its camera, the arrow and the aliens. The world cannot be played on.
void SceneExtrasFree(World& world);

/// Frees every actor that is left, in the scene or out of it.
void GameActorsFree(World& world);

/// Takes the models out of the registry and frees them. No actor may still show one.
void GameModelsFree(const Models& models);

} // namespace game

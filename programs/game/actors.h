// The game's kinds of camera and light, and the ways in which it shows and places actors.
#pragma once

#include "programs/common/actors.h"

namespace game {

using kv::Degrees;
using kv::MatrixOf;

/// How most of the game's lights fade with distance: `attenuation_l` and `attenuation_q`.
inline constexpr kv_scalar light_fade_linear = KvScalar(0.107);
inline constexpr kv_scalar light_fade_quadratic = KvScalar(0.01);

/// A perspective camera that sees from the ship's nose to beyond the stars.
kv_actor* CameraActorAdd(kv_actor* parent, kv_angle field_of_view = Degrees(45));

kv_actor* DirectLightAdd(kv_actor* parent, kv_scalar attenuation_c);

/// A spot light that is at full strength within ten degrees of its axis.
kv_actor* SpotLightAdd(kv_actor* parent, kv_scalar attenuation_c, kv_angle cone_outer);

/// Shows or hides a model actor. Its children are not affected.
inline void ActorShow(kv_actor* actor, bool shown)
{
    actor->type = shown ? KV_ACTOR_MODEL : KV_ACTOR_NONE;
}

inline bool ActorShown(const kv_actor* actor)
{
    return actor->type != KV_ACTOR_NONE;
}

/// Changes the palette index that a material starts from, if there is a material.
void MaterialRecolour(kv_material* material, std::uint8_t index);

kv_matrix34 Translation(const kv_vector3& position);

/// `orientation`, then a move to `position`.
kv_matrix34 Placed(const kv_matrix34& orientation, const kv_vector3& position);

/// Grows an actor about its own origin.
void Enlarge(kv_actor* actor, kv_scalar factor);

/// Turns an orientation as a drag of (dx, dy) turns a ball, and takes out the skew that rounding adds.
void Roll(kv_matrix34& orientation, std::int32_t dx, std::int32_t dy, std::int32_t radius);

} // namespace game

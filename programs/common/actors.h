// Building a scene, an actor at a time. Each new actor starts with the identity matrix.
#pragma once

#include <kelvane/actor.h>

namespace kv {

/// One degree as the programs count it: 360 of them fall 16 units short of a turn.
inline constexpr int degree = 182;

/// Whole degrees, of either sign and any number of turns, as an angle.
constexpr kv_angle Degrees(int degrees)
{
    return static_cast<kv_angle>(static_cast<unsigned>(degrees) * degree);
}

/// The matrix of an actor whose transform is one.
inline kv_matrix34* MatrixOf(kv_actor* actor)
{
    return &actor->transform.t.mat;
}

inline kv_camera& CameraOf(kv_actor* camera)
{
    return *static_cast<kv_camera*>(camera->type_record);
}

inline kv_light& LightOf(kv_actor* light)
{
    return *static_cast<kv_light*>(light->type_record);
}

/// An actor of a `KV_ACTOR_*` type, with its default record.
kv_actor* AddActor(kv_actor* parent, std::uint8_t type);

/// A null model or material is inherited.
kv_actor* AddModel(kv_actor* parent, kv_model* model, kv_material* material);

/// A camera with a copy of `lens`.
kv_actor* AddCamera(kv_actor* parent, const kv_camera& lens);

/// An enabled white light of a `KV_LIGHT_*` type.
kv_actor* AddLight(kv_actor* parent, std::uint8_t type);

} // namespace kv

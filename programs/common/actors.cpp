/*
 * Creates each actor through `AddActor`, which allocates it by type and links it under its parent;
 * the other functions then fill in the model fields or the type's record.
 */
#include "programs/common/actors.h"

#include <kelvane/lighting.h>

namespace kv {

kv_actor* AddActor(kv_actor* parent, std::uint8_t type)
{
    return KvActorAdd(parent, KvActorAllocate(type, nullptr));
}

kv_actor* AddModel(kv_actor* parent, kv_model* model, kv_material* material)
{
    kv_actor* actor = AddActor(parent, KV_ACTOR_MODEL);
    actor->model = model;
    actor->material = material;
    return actor;
}

kv_actor* AddCamera(kv_actor* parent, const kv_camera& lens)
{
    kv_actor* camera = AddActor(parent, KV_ACTOR_CAMERA);
    // Overwrites the whole default record, so `lens` must have every field set.
    CameraOf(camera) = lens;
    return camera;
}

kv_actor* AddLight(kv_actor* parent, std::uint8_t type)
{
    kv_actor* light = AddActor(parent, KV_ACTOR_LIGHT);
    LightOf(light).type = type;
    KvLightEnable(light);
    return light;
}

} // namespace kv

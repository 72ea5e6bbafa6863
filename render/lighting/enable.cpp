// The slots of the enabled lights and clip planes, and the environment actor.
#include <kelvane/library.h>
#include <kelvane/lighting.h>

#include <algorithm>
#include <span>
#include <utility>

namespace {

/// False if the actor needs a slot and none is free.
bool Enable(std::span<kv_actor*> slots, kv_actor* actor)
{
    auto slot = std::find(slots.begin(), slots.end(), actor);
    if (slot == slots.end())
        slot = std::find(slots.begin(), slots.end(), nullptr);
    if (slot == slots.end())
        return false;
    *slot = actor;
    return true;
}

void Disable(std::span<kv_actor*> slots, const kv_actor* actor)
{
    const auto slot = std::find(slots.begin(), slots.end(), actor);
    if (slot != slots.end())
        *slot = nullptr;
}

} // namespace

void KvLightEnable(kv_actor* light)
{
    if (!Enable(kv_library_state.enabled_lights, light))
        KvFailure("too many enabled lights");
}

void KvLightDisable(kv_actor* light)
{
    Disable(kv_library_state.enabled_lights, light);
}

void KvClipPlaneEnable(kv_actor* plane)
{
    if (!Enable(kv_library_state.enabled_clip_planes, plane))
        KvFailure("too many enabled clip planes");
}

void KvClipPlaneDisable(kv_actor* plane)
{
    Disable(kv_library_state.enabled_clip_planes, plane);
}

kv_actor* KvEnvironmentSet(kv_actor* actor)
{
    return std::exchange(kv_library_state.environment_actor, actor);
}

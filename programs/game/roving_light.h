// A point light that is passed from bullet to bullet.
#pragma once

#include "programs/game/actors.h"

#include <kelvane/lighting.h>

#include <utility>

namespace game {

class RovingLight {
public:
    RovingLight(kv_scalar attenuation_c, kv_scalar attenuation_l, kv_scalar attenuation_q)
        : actor_(KvActorAllocate(KV_ACTOR_LIGHT, nullptr))
    {
        kv_light& light = kv::LightOf(actor_);
        light.type = KV_LIGHT_POINT;
        light.attenuation_c = attenuation_c;
        light.attenuation_l = attenuation_l;
        light.attenuation_q = attenuation_q;
    }

    /// The actor that it shines from, or null while it is off.
    const kv_actor* Carrier() const { return actor_->parent; }

    void MoveTo(kv_actor* carrier)
    {
        SwitchOff();
        KvLightEnable(KvActorAdd(carrier, actor_));
    }

    void SwitchOff() { KvLightDisable(KvActorRemove(actor_)); }

    /// After this it cannot be used.
    void Free() { KvActorFree(std::exchange(actor_, nullptr)); }

private:
    kv_actor* actor_;
};

} // namespace game

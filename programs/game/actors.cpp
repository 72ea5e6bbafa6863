/*
 * Sets up cameras and lights on top of the common actor functions, and builds or adjusts the
 * matrices that place things in the scene.
 */
#include "programs/game/actors.h"

#include "core/math/vector.h"

#include <kelvane/material.h>
#include <kelvane/matrix.h>

namespace game {

kv_actor* CameraActorAdd(kv_actor* parent, kv_angle field_of_view)
{
    const kv_camera lens = {
        .type = KV_CAMERA_PERSPECTIVE,
        .field_of_view = field_of_view,
        .hither_z = KvScalar(0.2),
        .yon_z = KvScalar(1200.0),
        .aspect = KvScalar(1.46),
    };
    return kv::AddCamera(parent, lens);
}

kv_actor* DirectLightAdd(kv_actor* parent, kv_scalar attenuation_c)
{
    // Only the constant term is set here; the linear and quadratic ones stay as the light's
    // creation left them, unlike in a spot light.
    kv_actor* actor = kv::AddLight(parent, KV_LIGHT_DIRECT);
    kv::LightOf(actor).attenuation_c = attenuation_c;
    return actor;
}

kv_actor* SpotLightAdd(kv_actor* parent, kv_scalar attenuation_c, kv_angle cone_outer)
{
    kv_actor* actor = kv::AddLight(parent, KV_LIGHT_SPOT);
    kv_light& light = kv::LightOf(actor);
    light.attenuation_c = attenuation_c;
    light.attenuation_l = light_fade_linear;
    light.attenuation_q = light_fade_quadratic;
    light.cone_outer = cone_outer;
    light.cone_inner = Degrees(10);
    return actor;
}

void MaterialRecolour(kv_material* material, std::uint8_t index)
{
    if (material != nullptr)
        material->index_base = index;
}

kv_matrix34 Translation(const kv_vector3& position)
{
    return Placed(kv::identity_matrix34, position);
}

kv_matrix34 Placed(const kv_matrix34& orientation, const kv_vector3& position)
{
    // Rows 0 to 2 are the axes and row 3 the translation, so any translation already in
    // `orientation` is dropped.
    return {{orientation[0], orientation[1], orientation[2], position}};
}

void Enlarge(kv_actor* actor, kv_scalar factor)
{
    // The scale applies before the actor's existing matrix, so its position stays put. Calls
    // accumulate: factors 2 and then 3 enlarge it 6 times.
    KvMatrix34PreScale(MatrixOf(actor), factor, factor, factor);
}

void Roll(kv_matrix34& orientation, std::int32_t dx, std::int32_t dy, std::int32_t radius)
{
    if (dx == 0 && dy == 0)
        return;
    kv_matrix34 turn;
    KvMatrix34RollingBall(&turn, dx, dy, radius);
    KvMatrix34Pre(&orientation, &turn);
    // Must follow the multiplication, whose rounding errors would otherwise build up from one roll
    // to the next.
    KvMatrix34LPNormalise(&orientation, &orientation);
}

} // namespace game

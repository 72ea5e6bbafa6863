/*
 * Turns the enabled light, clip plane and environment actors into the form that `scene_state`
 * keeps for drawing. Once per scene, each usable light is copied with its place in view space and
 * filed under the space it is evaluated in. View-space lights are finished there and then, while
 * model-space ones are aimed afresh for each model from the view-space values, which stay
 * unchanged. Both entry points read `placement.model_to_view`, so it must be set first: to the
 * world's matrix for the scene, then to each model's own.
 */
#include "render/lighting/lights.h"

#include "core/math/vector.h"
#include "core/scene/actor_matrices.h"
#include "render/inverse.h"
#include "render/scene.h"

#include <kelvane/matrix.h>

namespace kv {
namespace {

/// The matrix from the actor in a slot to view space, if it is of the slot's type and under `world`.
std::optional<kv_matrix34> EnabledActorToView(const kv_actor* actor, std::uint8_t type, const kv_actor& world)
{
    kv_matrix34 to_world = identity_matrix34;
    if (!actor || actor->type != type || !actor->type_record ||
        !ActorToRootMatrix34(actor, &world, &to_world))
        return std::nullopt;
    // `to_world` ends in the world's space, so `model_to_view` has to be the world's matrix when
    // this runs.
    return Product(to_world, scene_state.placement.model_to_view);
}

std::optional<LightTerm> TermOf(const kv_light& light)
{
    // A constant attenuation alone does not count, since `inv_attenuation_c` covers it without a
    // distance. A direct light ignores the other two altogether.
    const bool attenuated = light.attenuation_l != 0 || light.attenuation_q != 0;
    switch (light.type & KV_LIGHT_KIND_MASK) {
    case KV_LIGHT_DIRECT:
        return LightTerm::Direct;
    case KV_LIGHT_POINT:
        return attenuated ? LightTerm::PointAttenuated : LightTerm::Point;
    case KV_LIGHT_SPOT:
        return attenuated ? LightTerm::SpotAttenuated : LightTerm::Spot;
    default:
        return std::nullopt;
    }
}

bool HasDirection(LightTerm term)
{
    return term != LightTerm::Point && term != LightTerm::PointAttenuated;
}

/// With no constant attenuation, a light that fades with distance is left to do just that. Any other is as
/// bright as can be.
kv_scalar InverseAttenuation(const kv_light& light, LightTerm term)
{
    const bool fades = term == LightTerm::PointAttenuated || term == LightTerm::SpotAttenuated;
    return fades && !HasReciprocal(light.attenuation_c) ? KV_ONE : Reciprocal(light.attenuation_c);
}

/// Empty for a light of no known kind, and for one whose actor is flattened so that it points nowhere.
std::optional<zb_active_light> Activate(const kv_light& light, const kv_matrix34& light_to_view)
{
    const std::optional<LightTerm> term = TermOf(light);
    if (!term)
        return std::nullopt;
    zb_active_light active{.light_data = light,
                           .term = *term,
                           .inv_attenuation_c = InverseAttenuation(light, *term),
                           .cos_outer = KvFixedCos(light.cone_outer),
                           .cos_inner = KvFixedCos(light.cone_inner),
                           .view_position = light_to_view[3]};
    // A point light skips the inverse, so it still shines when its actor is flattened.
    if (HasDirection(*term)) {
        const std::optional<kv_matrix34> view_to_light = Inverse(light_to_view);
        if (!view_to_light)
            return std::nullopt;
        // The light lies along its actor's +z. Taking the z column of the inverse treats that axis
        // as a plane's normal, so it stays perpendicular to the actor's xy plane even under uneven
        // scaling.
        active.view_direction = MakeVector<3>([&](std::size_t r) { return (*view_to_light)[r][2]; });
    }
    return active;
}

/// Sets a light's direction, and a direct light's half vector, in the space that it is evaluated in.
void Aim(zb_active_light& light, const kv_vector3& direction, const kv_vector3& eye)
{
    light.light_direction = direction;
    if (light.term != LightTerm::Direct)
        return;
    // Worked out from the unscaled `direction`, or the attenuation would pull the half vector
    // towards the light or the eye. A spot light has returned by now, as `ConeFallOff` compares
    // its direction with cosines.
    light.half_vector = Normalise(Add(direction, eye));
    for (kv_scalar& component : light.light_direction.v)
        component = Saturate(Wide(component, light.inv_attenuation_c) >> 16);
}

void SetUpLights(const kv_actor& world)
{
    SceneLights& lights = scene_state.lights;
    lights.in_model_space.Clear();
    lights.in_view_space.Clear();
    for (const kv_actor* actor : kv_library_state.enabled_lights) {
        const std::optional<kv_matrix34> to_view = EnabledActorToView(actor, KV_ACTOR_LIGHT, world);
        if (!to_view)
            continue;
        // The cast rests on `EnabledActorToView` having checked the actor's type and that its
        // record is not null.
        const auto& light = *static_cast<const kv_light*>(actor->type_record);
        if (const std::optional<zb_active_light> active = Activate(light, *to_view))
            ((light.type & KV_LIGHT_VIEW) ? lights.in_view_space : lights.in_model_space).Add(*active);
    }

    // View-space lights do not depend on the model, so they are aimed once here. The others wait
    // for `ZbModelLightsTransform`.
    for (zb_active_light& light : lights.in_view_space.All()) {
        light.light_position = light.view_position;
        Aim(light, light.view_direction, view_space_eye);
    }
    const std::span<const zb_active_light> in_model_space = lights.in_model_space.All();
    lights.single_light = lights.in_view_space.All().empty() && in_model_space.size() == 1 &&
                          in_model_space[0].term == LightTerm::Direct;
}

// An environment outside the world is a failure, but one whose matrix has no inverse only leaves
// `has_environment` false. The flag is cleared first so that an earlier scene's does not linger.
bool SetUpEnvironment(const kv_actor& world)
{
    scene_state.has_environment = false;
    if (!kv_library_state.environment_actor)
        return true;
    kv_matrix34 to_world = identity_matrix34;
    if (!ActorToRootMatrix34(kv_library_state.environment_actor, &world, &to_world)) {
        KvFailure("environment is not in world hierachy");
        return false;
    }
    if (const std::optional<kv_matrix34> from_world = Inverse(to_world)) {
        scene_state.placement.model_to_environment = *from_world;
        scene_state.has_environment = true;
    }
    return true;
}

std::optional<kv_vector4> PlaneInClipSpace(const kv_plane& plane, const kv_matrix34& plane_to_view)
{
    const std::optional<kv_matrix4> screen_to_view = InverseProjection(scene_state.camera_to_screen);
    const std::optional<kv_matrix34> view_to_plane = Inverse(plane_to_view);
    if (!screen_to_view || !view_to_plane)
        return std::nullopt;
    kv_matrix4 widened;
    kv_matrix4 screen_to_plane;
    KvMatrix4Mul(&screen_to_plane, &*screen_to_view, KvMatrix4FromMatrix34(&widened, &*view_to_plane));
    kv_vector4 equation;
    // Applying the transpose to the equation, rather than the matrix to points, gives a plane
    // whose dot product with a clip-space point equals that of the original with the same point in
    // plane space.
    KvMatrix4TransApplyVector4(&equation, &plane.eqn, &screen_to_plane);
    return equation;
}

void SetUpClipPlanes(const kv_actor& world)
{
    scene_state.nscreen_clip_planes = 0;
    for (const kv_actor* actor : kv_library_state.enabled_clip_planes) {
        const std::optional<kv_matrix34> to_view = EnabledActorToView(actor, KV_ACTOR_CLIP_PLANE, world);
        if (!to_view)
            continue;
        const auto& plane = *static_cast<const kv_plane*>(actor->type_record);
        // The count moves only for a usable plane, so the array has no gaps: if slots 0 and 2 are
        // usable, they fill entries 0 and 1.
        if (const std::optional<kv_vector4> equation = PlaneInClipSpace(plane, *to_view))
            scene_state.screen_clip_planes[scene_state.nscreen_clip_planes++] = *equation;
    }
}

} // namespace

// Lights and clip planes are set up even when the environment then fails, and only the environment
// decides the result.
bool ZbSceneLightsSetup(const kv_actor& world)
{
    SetUpLights(world);
    SetUpClipPlanes(world);
    return SetUpEnvironment(world);
}

// `space` must describe the same model as `placement.model_to_view`, since positions go through
// the one and directions through the other.
void ZbModelLightsTransform(const ModelSpace& space)
{
    const kv_matrix34& model_to_view = scene_state.placement.model_to_view;
    for (zb_active_light& light : scene_state.lights.in_model_space.All()) {
        if (light.term != LightTerm::Direct)
            light.light_position = ApplyPoint(light.view_position, space.view_to_model);
        // Scaling in the model's matrix changes the length of the direction, so it is made a unit
        // vector again before `Aim` uses it.
        if (HasDirection(light.term))
            Aim(light, Normalise(TransApplyVector(light.view_direction, model_to_view)), space.eye_unit);
    }
}

} // namespace kv

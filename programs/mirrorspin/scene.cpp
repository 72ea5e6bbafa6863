/*
 * Builds the demo's actor tree and animates it. The pivot carries the teapot, the spheres, the
 * mirror camera and the environment's frame, so these keep their places relative to one another
 * when it moves, while the viewing camera and the lights hang from the world. In each frame
 * `RenderReflection` draws the surroundings from the mirror camera, and `MoveSpheres` sets the
 * spheres' matrices afresh from two angles kept in the scene.
 */
#include "programs/mirrorspin/scene.h"

#include "programs/common/actors.h"

#include <kelvane/kelvane.h>

#include <initializer_list>

namespace kv::mirrorspin {
namespace {

constexpr kv_scalar spacing = KvScalar(0.7); ///< From the pivot to the teapot and to the earth.
constexpr kv_scalar earth_radius = KvScalar(0.35);
constexpr kv_scalar moon_radius = KvScalar(0.1);
constexpr kv_scalar orbit_radius = KvScalar(0.7);

constexpr kv_camera Lens(kv_angle field_of_view)
{
    return {
        .type = KV_CAMERA_PERSPECTIVE,
        .field_of_view = field_of_view,
        .hither_z = KvScalar(0.1),
        .yon_z = KvScalar(20.0),
        .aspect = KvScalar(1.46),
    };
}

void AddModels(Scene& scene, const Assets& assets)
{
    kv_actor* spheres = AddActor(scene.pivot, KV_ACTOR_NONE);
    // The spheres share a parent at x = -0.7 and the teapot stands at x = 0.7, so their centres
    // are 1.4 apart.
    KvMatrix34Translate(MatrixOf(spheres), -spacing, 0, 0);

    scene.teapot = AddModel(scene.pivot, assets.teapot, assets.mirror);
    kv_matrix34* teapot = MatrixOf(scene.teapot);
    // The order matters: each Post step acts after those before it. The teapot is sized and turned
    // about its own origin and then moved. Moved first, it would swing round the pivot.
    // `TurnTeapot` relies on this scale being `teapot_scale`.
    KvMatrix34Scale(teapot, teapot_scale, teapot_scale, teapot_scale);
    KvMatrix34PostRotateX(teapot, Degrees(-70));
    KvMatrix34PostRotateY(teapot, Degrees(-45));
    KvMatrix34PostTranslate(teapot, spacing, 0, 0);

    scene.earth = AddModel(spheres, assets.sphere, assets.earth);
    scene.moon = AddModel(spheres, assets.sphere, assets.moon);
}

void AddCameras(Scene& scene)
{
    scene.camera = AddCamera(scene.world, Lens(Degrees(45)));
    KvMatrix34Translate(MatrixOf(scene.camera), 0, 0, KvScalar(2.0));

    scene.mirror_camera = AddCamera(scene.pivot, Lens(Degrees(90)));
    // Turned first, to face the spheres, and then moved to x = 0.5, which is 0.2 nearer to them
    // than the teapot's centre.
    KvMatrix34RotateY(MatrixOf(scene.mirror_camera), Degrees(90));
    KvMatrix34PostTranslate(MatrixOf(scene.mirror_camera), KvScalar(0.5), 0, 0);
}

void AddLighting(const Scene& scene)
{
    // A direct light shines along a direction, so a rotation is enough to set it up.
    for (const kv_angle tilt : {Degrees(35), Degrees(-90)})
        KvMatrix34RotateX(MatrixOf(AddLight(scene.world, KV_LIGHT_DIRECT)), tilt);

    // This actor has no model and serves for its transform alone. Under the pivot, it follows when
    // the scene is turned.
    kv_actor* environment = AddActor(scene.pivot, KV_ACTOR_NONE);
    KvMatrix34RotateY(MatrixOf(environment), Degrees(-90));
    KvEnvironmentSet(environment);
}

} // namespace

Scene MakeScene(const Assets& assets)
{
    Scene scene{};
    scene.world = KvActorAllocate(KV_ACTOR_NONE, nullptr);
    scene.pivot = AddActor(scene.world, KV_ACTOR_NONE);
    AddModels(scene, assets);
    AddCameras(scene);
    AddLighting(scene);
    return scene;
}

void RenderReflection(const Scene& scene, const Assets& assets)
{
    // The backdrop overwrites the last picture, so the colour buffer needs no clearing. The depth
    // buffer does, or depths from the last frame would hide parts of the spheres.
    KvPixelmapCopy(assets.reflection.colour, assets.backdrop);
    KvPixelmapFill(assets.reflection.depth, farthest_depth);

    // The mirror camera stands close to the teapot's centre, where the teapot itself would block
    // its view. The style must be put back afterwards, or the teapot would be absent from the main
    // view too.
    scene.teapot->render_style = KV_RSTYLE_NONE;
    RenderFrame(assets.reflection, scene.world, scene.mirror_camera);
    scene.teapot->render_style = KV_RSTYLE_DEFAULT;
}

void MoveSpheres(Scene& scene)
{
    // At 3 degrees a frame the earth turns once in about 120 frames, and the moon takes about 180
    // to go round the other way.
    scene.earth_spin += Degrees(3);
    scene.moon_orbit += Degrees(-2);

    // The sphere's poles lie on its z axis, which is stood upright.
    kv_matrix34* earth = MatrixOf(scene.earth);
    // The matrix is built from nothing each time, so rounding errors do not pile up from frame to
    // frame.
    KvMatrix34Scale(earth, earth_radius, earth_radius, earth_radius);
    KvMatrix34PostRotateX(earth, Degrees(90));
    // A Pre step acts before the rest, so the spin is about the sphere's own pole axis, which the
    // tilt then stands upright.
    KvMatrix34PreRotateZ(earth, scene.earth_spin);

    kv_matrix34* moon = MatrixOf(scene.moon);
    KvMatrix34Scale(moon, moon_radius, moon_radius, moon_radius);
    // Moved out first and then rotated, the moon circles the earth, which sits at the origin of
    // their shared parent. The other way round it would turn on the spot.
    KvMatrix34PostTranslate(moon, -orbit_radius, 0, 0);
    KvMatrix34PostRotateY(moon, scene.moon_orbit);
}

} // namespace kv::mirrorspin

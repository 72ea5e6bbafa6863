/*
 * Keeps the player's settings for each camera and turns them into transforms once a frame. Select,
 * ToggleMode and Drag change only the settings and whether the ship is shown. Aim writes the
 * matrices, so it should run after the ship has moved and before the scene is drawn with the
 * camera that it returns.
 */
#include "programs/game/cameras.h"

#include "core/scene/actor_matrices.h"
#include "programs/common/mouse.h"

#include <kelvane/matrix.h>

#include <algorithm>

namespace game {
namespace {

// In the order of CameraIndex, which indexes it.
constexpr std::array<const char*, camera_count> camera_names = {
    "Dish camera", "Player", "User camera 1", "User camera 2", "Game camera", "Orbital camera",
};

// A drag of 100 mickeys moves a camera by about 0.6 units.
constexpr kv_scalar distance_a_mickey = KvScalar(0.006);

/// The arrow's colour for each band of distance to its target, nearest first.
constexpr std::array<std::uint8_t, 20> arrow_colours = {
    178, 177, 176, 175, 174, 173, 172, 171, 170, 169, 112, 111, 110, 119, 118, 117, 116, 115, 114, 113,
};
constexpr int units_a_band = 3;

/// Puts an actor at `place` with its -z axis toward `target`, and returns the distance between them.
kv_scalar LookAtTransform(kv_actor* actor, const kv_vector3& place, const kv_actor* target,
                          const kv_actor* root)
{
    // The actor first stands at its place unturned, so that the inverse below gives the target's
    // offset along the axes in which the look direction is stated.
    actor->transform = {.type = KV_TRANSFORM_MATRIX34, .t = {.mat = Translation(place)}};
    kv_matrix34 actor_to_root;
    kv_matrix34 target_to_root;
    kv::ActorToRootMatrix34(actor, root, &actor_to_root);
    kv::ActorToRootMatrix34(target, root, &target_to_root);
    kv_matrix34 root_to_actor = kv::identity_matrix34;
    KvMatrix34Inverse(&root_to_actor, &actor_to_root);

    const kv_vector3 way = kv::ApplyPoint(target_to_root[3], root_to_actor);
    const kv_scalar length = kv::Length(way);
    // Used when the distance is too small to divide by, as when the target is at the same place.
    // Some direction is needed for a valid transform.
    constexpr kv_vector3 any_way = {-0x7FFF, 0, 0};
    const kv_vector3 look =
        kv::HasReciprocal(length)
            ? kv::MakeVector<3>([&](std::size_t axis) { return kv::Div(way[axis], length); })
            : any_way;
    actor->transform = {.type = KV_TRANSFORM_LOOK_UP,
                        .t = {.look_up = {.look = look, .up = {0, KV_ONE, 0}, .t = place}}};
    return length;
}

/// Points the arrow at `target`, or at the planet when there is none.
void ArrowPoint(const Scene& scene, const kv_actor* target)
{
    if (target == nullptr)
        target = scene.planet;
    // The arrow shares its target's visibility, so a hidden target hides it and the aiming is
    // skipped.
    ActorShow(scene.arrow, ActorShown(target));
    if (!ActorShown(target))
        return;
    const kv_scalar distance = LookAtTransform(scene.arrow, arrow_place, target, scene.root);
    // A distance of 10 falls in band 3, colour 175. From 57 units on, the last colour is used.
    const std::size_t band = kv::ScalarToInt(distance) / units_a_band;
    MaterialRecolour(scene.materials.arrow, arrow_colours[std::min(band, arrow_colours.size() - 1)]);
}

} // namespace

Cameras::Cameras()
{
    // The dish starts out ready to be moved and tilted by 20 degrees, while the other cameras keep
    // the defaults.
    controls_[dish_camera].move_cam = true;
    KvMatrix34RotateX(&controls_[dish_camera].rotation, Degrees(20));
}

const char* Cameras::Name() const
{
    return camera_names[selected_];
}

void Cameras::Select(CameraIndex camera, const Scene& scene)
{
    selected_ = camera;
    ActorShow(scene.ship, camera != player_camera);
}

void Cameras::ToggleMode()
{
    // Aim does not use the settings of these two cameras, so there is nothing for the player to
    // move.
    if (selected_ != player_camera && selected_ != orbital_camera)
        controls_[selected_].move_cam = !controls_[selected_].move_cam;
}

void Cameras::Drag(std::int32_t dx, std::int32_t dy, bool zoom)
{
    CameraControl& control = controls_[selected_];
    const kv_scalar travel = kv::Times(dy, distance_a_mickey);
    if (zoom) {
        control.distance[2] = kv::Add(control.distance[2], travel);
    } else if (selected_ == dish_camera) {
        // The dish swings both ways round the ship. The other cameras swing only sideways, and a
        // vertical drag changes their height instead.
        OrbitSwing(control.rotation, kv::Neg(dx), dy);
    } else {
        control.distance[1] = kv::Add(control.distance[1], travel);
        OrbitSwing(control.rotation, kv::Neg(dx), 0);
    }
}

void Cameras::DishCameraUpdate(const World& world) const
{
    kv_matrix34& matrix = *MatrixOf(world.scene.cameras[dish_camera]);
    matrix = Orbit(controls_[dish_camera].distance, controls_[dish_camera].rotation);
    // Only the ship's position is added, so the dish follows the ship without turning with it.
    matrix[3] = kv::Add(matrix[3], world.ship.position);
}

kv_actor* Cameras::Aim(World& world) const
{
    const Scene& scene = world.scene;
    kv_actor* camera = scene.cameras[selected_];
    DishCameraUpdate(world);
    // Hidden for every camera at first. ArrowPoint shows it again for the player's view.
    ActorShow(scene.arrow, false);
    if (selected_ == player_camera) {
        ArrowPoint(scene, world.nearest.actor);
        world.nearest_shown = true;
    } else if (selected_ == orbital_camera)
        LookAtTransform(camera, orbital_camera_place, scene.ship, scene.root);
    else if (selected_ != dish_camera)
        *MatrixOf(camera) = Orbit(Control().distance, Control().rotation);
    return camera;
}

kv_matrix34 Orbit(const kv_vector3& distance, const kv_matrix34& rotation)
{
    // The offset comes first and the rotation second, so the camera is carried round its parent
    // and turns with the orbit. With a distance of (0, 0, 5) it stays 5 away and goes on facing
    // the centre.
    return kv::Product(Translation(distance), rotation);
}

void OrbitSwing(kv_matrix34& rotation, std::int32_t dx, std::int32_t dy)
{
    Roll(rotation, dx, dy, kv::rolling_ball_radius);
}

} // namespace game

#include "programs/game/title_scene.h"

#include "core/math/vector.h"
#include "programs/game/actors.h"

#include <kelvane/matrix.h>

namespace game {
namespace {

constexpr kv_angle half_turn = Degrees(180);

// In angle units a tick.
constexpr int disk_spin = 145;
constexpr int ship_spin = 564;

// The constant attenuation of the spot lights.
constexpr kv_scalar spot_bright = KvScalar(0.219);
constexpr kv_scalar spot_dim = KvScalar(220.219);

/// The disk has its picture on its -y side, so it lies upside down.
kv_matrix34 DiskPlace()
{
    kv_matrix34 matrix = Translation({0, KvScalar(-0.4), 0});
    KvMatrix34PreRotateX(&matrix, half_turn);
    return matrix;
}

/// A spot light with a lamp to be seen, shining in from that bearing.
kv_actor* LampAdd(kv_actor* root, kv_angle bearing, const Models& models, const Materials& materials)
{
    kv_actor* spot = SpotLightAdd(root, spot_bright, Degrees(40));
    KvMatrix34RotateY(MatrixOf(spot), bearing);
    KvMatrix34PreTranslate(MatrixOf(spot), 0, KvScalar(-0.5), KvScalar(2.0));
    kv::AddModel(spot, models.light_box, materials.box);
    return spot;
}

} // namespace

TitleScene::TitleScene(const Models& models, const Materials& materials)
    : root_(KvActorAllocate(KV_ACTOR_NONE, nullptr)),
      ship_(kv::AddModel(root_, models.ship, materials.rosewood)),
      disk_(kv::AddModel(root_, models.disk, materials.banner)), camera_(CameraActorAdd(root_))
{
    spots_ = {LampAdd(root_, Degrees(45), models, materials),
              LampAdd(root_, Degrees(-45), models, materials)};
    *MatrixOf(ship_) = Translation({0, KvScalar(-0.3), 0});
    *MatrixOf(disk_) = DiskPlace();
    KvMatrix34RotateX(MatrixOf(DirectLightAdd(root_, KvScalar(3.4))), Degrees(-90));
    *MatrixOf(camera_) = Translation({0, KvScalar(0.9), KvScalar(4.0)});
    KvMatrix34PreRotateX(MatrixOf(camera_), Degrees(-12));
}

TitleScene::~TitleScene()
{
    // This disables its lights too.
    KvActorFree(root_);
}

void TitleScene::Turn(const kv_vector3& axis, int ticks)
{
    // The ship's origin is its nose, and it tumbles about its middle.
    const kv_vector3 unit_axis = kv::Normalise(axis);
    kv_matrix34& ship = *MatrixOf(ship_);
    ship = Translation({0, KvScalar(0.5), 0});
    KvMatrix34PostRotateY(&ship, half_turn);
    KvMatrix34PreRotate(&ship, ship_angle_, &unit_axis);
    KvMatrix34PreTranslate(&ship, 0, 0, KvScalar(-0.7));

    *MatrixOf(disk_) = DiskPlace();
    KvMatrix34PreRotateY(MatrixOf(disk_), disk_angle_);

    disk_angle_ = static_cast<kv_angle>(disk_angle_ + ticks * disk_spin);
    ship_angle_ = static_cast<kv_angle>(ship_angle_ + ticks * ship_spin);
}

void TitleScene::Dim(bool dimmed)
{
    for (kv_actor* spot : spots_)
        kv::LightOf(spot).attenuation_c = dimmed ? spot_dim : spot_bright;
}

} // namespace game

/*
 * Builds the camera's matrix from an offset along its own axes, a rotation and a centre. Steer
 * changes the offset and the rotation, Placement combines all three, and Recentre folds them into
 * the centre.
 */
#include "programs/meshlook/camera_control.h"

#include "core/math/arithmetic.h"
#include "programs/common/actors.h"

#include <kelvane/matrix.h>

#include <cmath>

namespace kv::meshlook {
namespace {

// A mickey moves the camera by a fraction of its reach, so that it moves faster the farther out it is.
constexpr double least_reach = 10.0;
constexpr double dolly_per_mickey = 0.003333333333333333;
constexpr double pan_per_mickey = 0.005;
constexpr double roll_degrees_per_mickey = 0.1;

double Length(double x, double y, double z)
{
    return std::sqrt(x * x + y * y + z * z);
}

} // namespace

kv_matrix34 CameraControl::Placement() const
{
    kv_matrix34 placement = rotation_;
    KvMatrix34PreTranslate(&placement, RealToScalar(x_), RealToScalar(y_), RealToScalar(z_));
    KvMatrix34Post(&placement, &centre_);
    return placement;
}

void CameraControl::Steer(const Mouse& mouse)
{
    // The least reach keeps the camera movable at the centre itself: there 100 mickeys pan it by
    // 100 * 10 * 0.005 = 5 units, and at a distance of 90 by 50.
    const double reach = Length(x_, y_, z_) + least_reach;
    if (mouse.buttons == 0) {
        kv_matrix34 turn;
        KvMatrix34RollingBall(&turn, -mouse.dx, mouse.dy, rolling_ball_radius);
        // With both buttons held, the left one wins.
        KvMatrix34Pre(&rotation_, &turn);
    } else if (mouse.buttons & KV_MOUSE_LEFT) {
        z_ = static_cast<float>(z_ - mouse.dy * reach * dolly_per_mickey);
        const std::int32_t roll = Truncate(mouse.dx * roll_degrees_per_mickey * degree);
        KvMatrix34PreRotateZ(&rotation_, static_cast<kv_angle>(roll));
    } else if (mouse.buttons & KV_MOUSE_RIGHT) {
        x_ = static_cast<float>(x_ - mouse.dx * reach * pan_per_mickey);
        y_ = static_cast<float>(y_ + mouse.dy * reach * pan_per_mickey);
    }
}

void CameraControl::Recentre()
{
    // Taken before the reset, because Placement reads the fields that the reset clears.
    const kv_matrix34 placement = Placement();
    *this = {};
    centre_ = placement;
}

} // namespace kv::meshlook

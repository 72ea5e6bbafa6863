/*
 * Applies one frame of mouse movement to the scene's matrices. `Steer` chooses by button between
 * sliding the pivot and turning, and builds a rolling-ball rotation that goes to the pivot or to
 * the teapot alone.
 */
#include "programs/mirrorspin/steering.h"

#include "programs/common/actors.h"

#include <kelvane/matrix.h>

namespace kv::mirrorspin {
namespace {

constexpr kv_scalar slide_per_mickey = KvScalar(0.01);

// Each turn ends by making the matrix a rotation again, or rounding would slowly shrink and shear it.

void TurnScene(kv_matrix34* pivot, const kv_matrix34& turn)
{
    // Applied after the pivot's own matrix, so a pivot that has been slid aside swings round its
    // parent's origin.
    KvMatrix34Post(pivot, &turn);
    KvMatrix34LPNormalise(pivot, pivot);
}

void TurnTeapot(kv_matrix34* teapot, const kv_matrix34& turn)
{
    constexpr kv_scalar unscale = KvScalar(1 / 0.7);

    // Applied before the teapot's own matrix, so it turns about its own centre and stays in its
    // place.
    KvMatrix34Pre(teapot, &turn);
    // Normalising gives a pure rotation and would lose the size, so the scale is taken out first
    // (0.7 times 1/0.7 is 1) and put back after. The 0.7 in `unscale` must change along with
    // `teapot_scale`.
    KvMatrix34PreScale(teapot, unscale, unscale, unscale);
    KvMatrix34LPNormalise(teapot, teapot);
    KvMatrix34PreScale(teapot, teapot_scale, teapot_scale, teapot_scale);
}

} // namespace

void Steer(const Scene& scene, const Mouse& mouse, bool teapot_mode)
{
    if (mouse.dx == 0 && mouse.dy == 0)
        return;

    const std::int32_t right = mouse.dx;
    // Mouse counts grow downward, so the sign is turned to make up positive.
    const std::int32_t up = -mouse.dy;
    // The left button wins when both are down. A movement of 100 mickeys slides the scene by one
    // unit.
    if (mouse.buttons & KV_MOUSE_LEFT) {
        KvMatrix34PostTranslate(MatrixOf(scene.pivot), right * slide_per_mickey, up * slide_per_mickey, 0);
    } else if (mouse.buttons & KV_MOUSE_RIGHT) {
        KvMatrix34PostTranslate(MatrixOf(scene.pivot), right * slide_per_mickey, 0, up * slide_per_mickey);
    } else {
        kv_matrix34 turn;
        KvMatrix34RollingBall(&turn, right, up, rolling_ball_radius);
        if (teapot_mode)
            TurnTeapot(MatrixOf(scene.teapot), turn);
        else
            TurnScene(MatrixOf(scene.pivot), turn);
    }
}

} // namespace kv::mirrorspin

/*
 * Completes a scene once the options have been read. A scene with no light or camera gets one
 * under its world, and the default camera takes its depth range from the scene after that range
 * has been checked against the limits of the scalar type.
 */
#include "programs/meshlook/scene.h"

#include "core/math/arithmetic.h"
#include "programs/common/actors.h"
#include "programs/common/failure.h"

#include <cstdio>
#include <limits>

namespace kv::meshlook {
namespace {

/// Whether the projection has a range, and its two depth terms fit in scalars. NaN fails every comparison.
bool IsUsableDepthRange(double hither, double yon)
{
    constexpr double largest = ScalarToReal(std::numeric_limits<kv_scalar>::max());

    // The depths go to scalars and back, so two that differ as floats but round to the same scalar
    // give a range of 0. The test for that comes before the divisions, which `&&` then skips. The
    // default 1 and 2000 give a range of 1999, a sum of 2001 and a last term of about 2.
    const double range = ScalarToReal(RealToScalar(yon)) - ScalarToReal(RealToScalar(hither));
    const double sum = yon + hither;
    return RealToScalar(hither) > 0 && range > 0 && sum < largest && sum / range < largest &&
           2 * yon * hither / range < largest;
}

kv_actor* AddDefaultCamera(const Scene& scene)
{
    if (!IsUsableDepthRange(scene.hither, scene.yon))
        Fail("Hither %g and yon %g give no usable camera", scene.hither, scene.yon);

    const kv_camera lens = {
        .type = KV_CAMERA_PERSPECTIVE,
        .field_of_view = Degrees(55),
        .hither_z = RealToScalar(scene.hither),
        .yon_z = RealToScalar(scene.yon),
        .aspect = KvScalar(1.6),
    };
    kv_actor* camera = AddCamera(scene.world, lens);
    camera->identifier = "camera";
    return camera;
}

} // namespace

void CompleteScene(Scene& scene)
{
    // Checked first, so that nothing is made for a scene that has nothing to show.
    if (!scene.last_tree)
        Fail("No actor loaded");
    if (!scene.light) {
        std::puts("Making my own light");
        scene.light = AddLight(scene.world, KV_LIGHT_POINT);
    }
    if (!scene.camera) {
        std::puts("Making my own camera");
        scene.camera = AddDefaultCamera(scene);
    }
}

} // namespace kv::meshlook

// Flying the viewer's camera with the mouse.
#pragma once

#include "core/math/vector.h"
#include "programs/common/mouse.h"

namespace kv::meshlook {

/// The camera stands at an offset from a centre, and turns about that centre.
class CameraControl {
public:
    /// The matrix from the camera to its parent.
    kv_matrix34 Placement() const;

    /// With no button the mouse turns the camera about the centre. With the left button it dollies and
    /// rolls, and with the right it pans.
    void Steer(const Mouse& mouse);

    /// Moves the centre to the camera. The view stays as it is.
    void Recentre();

private:
    kv_matrix34 centre_ = identity_matrix34;
    kv_matrix34 rotation_ = identity_matrix34;

    // The offset, along the camera's own axes.
    float x_ = 0;
    float y_ = 0;
    float z_ = 0;
};

} // namespace kv::meshlook

// What stands on the terrace of the sample scene: one thing for each way of drawing.
#pragma once

#include "data/tools/mesh.h"
#include "data/tools/picture.h"

#include <cstdint>
#include <vector>

namespace kv::data {

struct Exhibit {
    const char* name; ///< Of its actor and its model.
    Mesh mesh;
    const char* material;
    std::uint8_t style; ///< `KV_RSTYLE_*`.

    /// Where it is as `phase` goes from 0 to 360 degrees. It looks the same at both.
    Transform (*pose)(double phase);
};

std::vector<Exhibit> Exhibits(const Picture& earth);

/// The letter on the sides of the block, transparent all round.
Picture DecalPicture();

} // namespace kv::data

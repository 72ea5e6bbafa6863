// What holds for a model in a file, whether it is being read or written.
#pragma once

#include "formats/engine/datafile.h"

#include <kelvane/model.h>

#include <span>

namespace kv {

/// These refer to the running program, so no file carries them.
inline constexpr std::uint16_t run_time_model_flags = KV_MODF_RENDER_CALLBACK | KV_MODF_NO_PREPARE;

/// Fails unless every corner is one of `nvertices` vertices.
inline void CheckCorners(kv_datafile& datafile, std::span<const kv_face> faces, std::size_t nvertices)
{
    for (std::size_t face = 0; face < faces.size(); ++face) {
        for (int corner = 0; corner < 3; ++corner) {
            if (const std::uint16_t vertex = faces[face].vertices[corner]; vertex >= nvertices)
                return DfFail(datafile, "face references invalid vertex f=%zu corner=%d v=%d", face, corner,
                              vertex);
        }
    }
}

} // namespace kv

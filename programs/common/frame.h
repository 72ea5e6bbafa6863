// The buffers that the Z-buffer renderer draws one picture into.
#pragma once

#include <kelvane/actor.h>
#include <kelvane/pixelmap.h>

namespace kv {

/// What a depth buffer is filled with before a scene: everything is nearer.
inline constexpr std::uint32_t farthest_depth = 0xFFFFFFFF;

struct Frame {
    kv_pixelmap* colour;
    kv_pixelmap* depth;
};

/// A frame that draws into `colour`, with a new depth buffer to match.
Frame MakeFrame(kv_pixelmap* colour);

void ClearFrame(const Frame& frame, std::uint32_t background);

void RenderFrame(const Frame& frame, kv_actor* world, kv_actor* camera);

} // namespace kv

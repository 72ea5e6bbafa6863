/*
 * Pairs a colour buffer with a 16-bit depth buffer. Call `ClearFrame` before each `RenderFrame`,
 * or depths from the previous picture would hide new surfaces.
 */
#include "programs/common/frame.h"

#include <kelvane/zbuffer.h>

namespace kv {

Frame MakeFrame(kv_pixelmap* colour)
{
    return {colour, KvPixelmapMatch(colour, KV_PMMATCH_DEPTH_16)};
}

void ClearFrame(const Frame& frame, std::uint32_t background)
{
    KvPixelmapFill(frame.colour, background);
    KvPixelmapFill(frame.depth, farthest_depth);
}

void RenderFrame(const Frame& frame, kv_actor* world, kv_actor* camera)
{
    KvZbSceneRenderAll(world, camera, frame.colour, frame.depth);
}

} // namespace kv

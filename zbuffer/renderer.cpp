// Beginning and ending the Z-buffer renderer and its scenes.
#include "core/pixelmap/addressing.h"
#include "render/actor_walk.h"
#include "render/model_render.h"
#include "zbuffer/render_types.h"
#include "zbuffer/sink.h"

#include <kelvane/zbuffer.h>

#include <utility>

using namespace kv;

namespace {

constexpr kv_render_style_fn ZbModelRender = ModelRenderAs<ZbSink, Primitives::Faces>;
constexpr kv_render_style_fn ZbModelRenderNothing = ModelRenderNothing;
constexpr kv_render_style_fn ZbModelRenderPoints = ModelRenderAs<ZbSink, Primitives::Points>;
constexpr kv_render_style_fn ZbModelRenderEdges = ModelRenderAs<ZbSink, Primitives::Edges>;
constexpr kv_render_style_fn ZbBoundsRenderPoints = BoundsRenderAs<ZbSink, Primitives::Points>;
constexpr kv_render_style_fn ZbBoundsRenderEdges = BoundsRenderAs<ZbSink, Primitives::Edges>;
constexpr kv_render_style_fn ZbBoundsRenderFaces = BoundsRenderAs<ZbSink, Primitives::Faces>;

// Entries go by position, and `ZbModelRender` fills both the first and the fifth. Inserting or
// moving one changes what the styles after it draw.
constexpr RenderStyleTable render_styles = {
    ZbModelRender, ZbModelRenderNothing, ZbModelRenderPoints, ZbModelRenderEdges,
    ZbModelRender, ZbBoundsRenderPoints, ZbBoundsRenderEdges, ZbBoundsRenderFaces,
};

void ZbModelActorRender(const ModelActor& subject)
{
    RenderModelActor(render_styles, subject);
}

// The name given here opens the messages of `CheckDepthPixelmap`.
constexpr Renderer renderer{"KvZbSceneRender", DepthWord::Fraction, ZbModelActorRender};

// Reads the set at the time of the call, so a later `KvZbBegin` with another colour type takes
// effect without a new function.
std::int32_t ZbMaterialUpdate(kv_material* material, std::uint16_t flags)
{
    return UpdateMaterial(zb_state.render_type_set, *material, flags, "ZbMaterialUpdate");
}

/// The rows of the two must hold equally many of the set's pixels, and run the same way.
bool CheckStrides(const zb_render_type_set& set, const kv_pixelmap& colour, const kv_pixelmap& depth)
{
    // Multiplying crosswise avoids a division that could round. 24-bit rows of 1920 bytes match
    // depth rows of 1280, as 3 * 1280 = 2 * 1920.
    if (set.colour_bytes * depth.row_bytes == set.depth_bytes * colour.row_bytes)
        return true;
    KvFailure("Colour and depth strides do not match");
    return false;
}

/// Depth is stored at the colour pixelmap's columns, in the depth pixelmap's own rows.
bool Covers(const kv_pixelmap& depth, const kv_pixelmap& colour)
{
    // A colour window starting at column 100 and 200 wide needs depth columns from 100 or less up
    // to 300 or more. For rows only the heights count.
    return depth.height >= colour.height && depth.window_x <= colour.window_x &&
           depth.window_x + depth.width >= colour.window_x + colour.width;
}

bool CheckDepthPixelmap(const kv_pixelmap& colour, const kv_pixelmap& depth)
{
    // Stays null when all is well. Otherwise it names the first failing check only.
    const char* problem = nullptr;
    if (depth.type != KV_PMT_DEPTH_16)
        problem = "depth pixelmap has the wrong type";
    else if (!IsDirectlyAddressable(depth))
        problem = "depth pixelmap is not addressable";
    else if (!Covers(depth, colour))
        problem = "depth pixelmap does not cover the colour pixelmap";

    if (problem)
        KvFailure("%s: %s", renderer.scene_render_name, problem);
    return !problem;
}

} // namespace

void KvZbBegin(std::uint8_t colour_type, std::uint8_t depth_type)
{
    const zb_render_type_set* set = FindRenderTypeSet(zb_render_type_sets, colour_type);
    // Both refusals come before any state changes, so a failed call leaves an earlier successful
    // one in force.
    if (!set || set->depth_type != depth_type) {
        KvFailure("KvZbBegin: invalid types for rendering");
        return;
    }
    // One byte, because a leak checker takes a pointer to an empty block for a pointer past it.
    if (!zb_state.renderer_anchor)
        zb_state.renderer_anchor = KvResourceAllocate(nullptr, 1, KV_RES_ANCHOR);
    // Without the anchor the set is not stored. On a first call it then stays null, and
    // `KvZbSceneRender` will open no scene.
    if (!zb_state.renderer_anchor)
        return;
    // Done while the old set is still in place, because an open scene was begun with it.
    CloseScene(renderer);
    zb_state.render_type_set = set;
    InstallMaterialUpdate(ZbMaterialUpdate);
}

void KvZbEnd()
{
    CloseScene(renderer);
    if (zb_state.renderer_anchor)
        KvResourceFree(zb_state.renderer_anchor);
    // Clears the bounds callback as well, so it has to be set again after the next `KvZbBegin`.
    zb_state = {};
}

void KvZbSceneRender(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, kv_pixelmap* depth)
{
    // Ends a scene that the caller left open. If a check below then fails, no scene is open at
    // all.
    CloseScene(renderer);
    const zb_render_type_set* set = zb_state.render_type_set;
    if (set && !CheckStrides(*set, *colour, *depth))
        return;
    // The colour check takes the set as a pointer and runs even when it is null. `!set` must
    // follow it and precede the work that dereferences the set.
    if (!CheckColourPixelmap(renderer, set, *colour) || !set || !CheckDepthPixelmap(*colour, *depth))
        return;
    BindBuffers(zb_state.target, *colour, depth);
    OpenScene(renderer, *set, *world, *camera, *colour);
}

void KvZbSceneRenderAdd(kv_actor* actor)
{
    WalkActors(renderer, *actor, nullptr);
}

void KvZbSceneRenderEnd()
{
    CloseScene(renderer);
}

void KvZbSceneRenderAll(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, kv_pixelmap* depth)
{
    // This call only checks, binds and opens. The world is drawn because the next line also adds
    // it as an actor.
    KvZbSceneRender(world, camera, colour, depth);
    KvZbSceneRenderAdd(world);
    KvZbSceneRenderEnd();
}

kv_render_bounds_fn KvZbBoundsCallbackSet(kv_render_bounds_fn callback)
{
    // Handing back the old callback lets a caller restore it later. Null turns the reports off.
    return std::exchange(zb_state.bounds_callback, callback);
}

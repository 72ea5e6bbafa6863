// Beginning and ending the depth-sort renderer and its scenes.
#include "render/actor_walk.h"
#include "render/model_render.h"
#include "zsort/order_table.h"
#include "zsort/render_types.h"
#include "zsort/sink.h"

#include <kelvane/zsort.h>

#include <utility>

using namespace kv;

namespace {

constexpr kv_render_style_fn ZsModelRender = ModelRenderAs<ZsSink, Primitives::Faces>;
constexpr kv_render_style_fn ZsModelRenderNothing = ModelRenderNothing;
constexpr kv_render_style_fn ZsModelRenderPoints = ModelRenderAs<ZsSink, Primitives::Points>;
constexpr kv_render_style_fn ZsModelRenderEdges = ModelRenderAs<ZsSink, Primitives::Edges>;
constexpr kv_render_style_fn ZsBoundsRenderPoints = BoundsRenderAs<ZsSink, Primitives::Points>;
constexpr kv_render_style_fn ZsBoundsRenderEdges = BoundsRenderAs<ZsSink, Primitives::Edges>;
constexpr kv_render_style_fn ZsBoundsRenderFaces = BoundsRenderAs<ZsSink, Primitives::Faces>;

// Filled by position, so the order has to match RenderStyleTable. The first and fifth slots both
// draw the model's faces.
constexpr RenderStyleTable render_styles = {
    ZsModelRender, ZsModelRenderNothing, ZsModelRenderPoints, ZsModelRenderEdges,
    ZsModelRender, ZsBoundsRenderPoints, ZsBoundsRenderEdges, ZsBoundsRenderFaces,
};

// Rendering only fills the actor's order table through ZsSink. The table is then put in the list
// so that its primitives are drawn when the scene ends.
void ZsModelActorRender(const ModelActor& subject)
{
    RenderModelActor(render_styles, subject);
    ZsOrderTableListInsert(*subject.order_table);
}

// Also serves as the identity of this renderer: the calls that open, walk, query and close a scene
// all pass this same object.
constexpr Renderer renderer{"KvZsSceneRender", DepthWord::Distance, ZsModelActorRender};

std::int32_t ZsMaterialUpdate(kv_material* material, std::uint16_t flags)
{
    return UpdateMaterial(zs_state.render_type_set, *material, flags, "ZsMaterialUpdate");
}

} // namespace

// Both checks that can fail come before any setting is replaced, so a failed call leaves the
// earlier set and heap in place. A repeated call keeps the anchor it already has.
void KvZsBegin(std::uint8_t colour_type, void* heap, std::uint32_t heap_size)
{
    const zb_render_type_set* set = FindRenderTypeSet(zs_render_type_sets, colour_type);
    if (!set) {
        KvFailure("KvZsBegin: invalid types for rendering");
        return;
    }
    // One byte, because a leak checker takes a pointer to an empty block for a pointer past it.
    if (!zs_state.anchor)
        zs_state.anchor = KvResourceAllocate(nullptr, 1, KV_RES_ANCHOR);
    if (!zs_state.anchor)
        return;
    // An open scene's primitives lie in the old heap and refer to the old set, so it is closed
    // before either changes.
    CloseScene(renderer);
    zs_state.render_type_set = set;
    zs_state.heap = PrimitiveHeap(heap, heap_size);
    InstallMaterialUpdate(ZsMaterialUpdate);
}

void KvZsEnd()
{
    CloseScene(renderer);
    if (zs_state.anchor)
        KvResourceFree(zs_state.anchor);
    // Clears the primitive callback too, so it must be set again after the next KvZsBegin. The
    // null anchor makes a second call skip the free.
    zs_state = {};
}

// Opens a scene, first closing one left open without drawing its primitives. If the pixelmap is
// refused no scene is opened, and the matching KvZsSceneRenderEnd then draws nothing.
void KvZsSceneRender(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, std::uint8_t /*reserved*/,
                     std::uint32_t sort_mode)
{
    CloseScene(renderer);
    if (!CheckColourPixelmap(renderer, zs_state.render_type_set, *colour))
        return;
    BindBuffers(zs_state.target, *colour, nullptr);
    // Every primitive and vertex copy of the previous scene is given up here, so no pointer to one
    // may be used afterwards.
    zs_state.heap.Empty();
    zs_state.sort_mode = sort_mode;
    zs_state.main_order_table = world->order_table ? world->order_table : KvZsDefaultOrderTable();
    zs_state.order_table_list = nullptr;
    OpenScene(renderer, *zs_state.render_type_set, *world, *camera, *colour);
}

// May be called several times in a scene. It only gathers primitives, and nothing reaches the
// colour buffer before KvZsSceneRenderEnd.
void KvZsSceneRenderAdd(kv_actor* actor)
{
    WalkActors(renderer, *actor, KvZsDefaultOrderTable());
}

void KvZsSceneRenderEnd()
{
    // The tables are drawn before the scene closes, while the heap still holds what they point to.
    if (IsSceneOpen(renderer))
        ZsOrderTablesRender();
    CloseScene(renderer);
}

void KvZsSceneRenderAll(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, std::uint8_t reserved,
                        std::uint32_t sort_mode)
{
    KvZsSceneRender(world, camera, colour, reserved, sort_mode);
    KvZsSceneRenderAdd(world);
    KvZsSceneRenderEnd();
}

// Returns the previous callback so that a caller can put it back. Null restores direct insertion
// into the order table.
kv_primitive_insert_fn KvZsPrimitiveCallbackSet(kv_primitive_insert_fn callback)
{
    return std::exchange(zs_state.primitive_callback, callback);
}

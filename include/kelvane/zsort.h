// The depth-sort renderer: sorts the primitives of an actor tree into ordering tables and draws them from
// far to near, with no depth buffer. A depth here is the negated clip-space z: larger is farther.
#pragma once

#include <kelvane/rendering.h>

struct kv_pixelmap;
struct kv_screen_vertex;

/// Which depth of its vertices a triangle or a line is sorted by.
enum : std::uint32_t {
    KV_SORT_NEAREST = 1,
    KV_SORT_FARTHEST = 2,
    KV_SORT_MEAN = 4,
};

/// `kv_primitive::type`.
enum : std::uint16_t {
    KV_PRIM_TRIANGLE = 0,
    KV_PRIM_LINE = 1,
    KV_PRIM_POINT = 2,
};

/// `kv_order_table::flags`.
enum : std::uint8_t {
    KV_ORDER_TABLE_BOUNDS = 0x01, ///< `min` and `max` are taken from each model's box before it is inserted.
};

/// A triangle, line or point that waits in the primitive heap. It lives until the next scene is opened.
struct kv_primitive {
    std::uint16_t type;
    kv_primitive* next; ///< In the same bucket.
    kv_scalar key;      ///< The depth that it is sorted by.
    kv_material* material;
    kv_screen_vertex* v[3]; ///< In the heap. A line has two and a point one.
};

/// Buckets that divide a range of depths evenly. The program owns the table and its buckets, and empties
/// them before each scene. A bucket is drawn in the reverse order of insertion.
struct kv_order_table {
    kv_primitive** buckets; ///< The head of each bucket's list, nearest bucket first.
    std::uint32_t nbuckets; ///< 1 to 32767.
    kv_order_table* next;   ///< The renderer's own, while a scene is open.
    kv_scalar min;          ///< The depth of the near end of the first bucket.
    kv_scalar max;          ///< The depth of the far end of the last bucket.
    std::uint8_t flags;
};

/// Takes the place of the built-in insertion: a primitive is drawn only if this links it into a bucket.
/// `depths` has one entry for each of its vertices and is valid only during the call, which must not draw.
using kv_primitive_insert_fn = void (*)(kv_primitive* primitive, kv_actor* actor, kv_model* model,
                                        kv_material* material, kv_order_table* table,
                                        const kv_scalar* depths);

/// Starts the renderer, after `KvBegin`, for `KV_PMT_INDEX_8`, `KV_PMT_RGB_555` or `KV_PMT_RGB_888`; any
/// other type is a failure. `heap`, of `heap_size` bytes, stays the caller's and holds one scene's
/// primitives: what does not fit is left out without a report.
void KvZsBegin(std::uint8_t colour_type, void* heap, std::uint32_t heap_size);

/// Stops the renderer, before `KvEnd`. The heap and the ordering tables are left alone.
void KvZsEnd();

/// Opens a scene, seen from `camera`, which lies at most 15 levels under the root actor `world`. `colour`
/// is in memory, of the type given to `KvZsBegin`, and at most 2048 pixels a side. `reserved` is not read.
void KvZsSceneRender(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, std::uint8_t reserved,
                     std::uint32_t sort_mode);

/// Inserts the tree under `actor` into the open scene. With no scene open it does nothing.
void KvZsSceneRenderAdd(kv_actor* actor);

/// Draws what was inserted, and closes the scene.
void KvZsSceneRenderEnd();

/// Opens a scene, inserts `world`, draws it and closes the scene.
void KvZsSceneRenderAll(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, std::uint8_t reserved,
                        std::uint32_t sort_mode);

/// The table of actors that have none: 256 buckets, from depth 0.0 to 10.0.
kv_order_table* KvZsDefaultOrderTable();

/// Empties the default table and returns it.
kv_order_table* KvZsDefaultOrderTableClear();

/// Empties `table` and returns it.
kv_order_table* KvZsOrderTableClear(kv_order_table* table);

/// Sorts the actor's subtree into `table` (null: into its parent's), and returns `table`.
kv_order_table* KvZsActorOrderTableSet(kv_actor* actor, kv_order_table* table);

/// The actor's own table, or null.
kv_order_table* KvZsActorOrderTableGet(const kv_actor* actor);

/// Installs `callback` (null for none) until `KvZsEnd`, and returns the previous one.
kv_primitive_insert_fn KvZsPrimitiveCallbackSet(kv_primitive_insert_fn callback);

/*
 * Sorts primitives by depth into buckets and draws them from far to near, so that nearer ones
 * paint over farther ones. `ZsOrderTableDepthRange` must run before primitives are pushed, since
 * it sets the scale that turns a key into a bucket. `ZsOrderTablesRender` sweeps the main table
 * and fits the listed tables in by their far ends. The `Kv` functions clear tables and attach them
 * to actors.
 */
#include "zsort/order_table.h"

#include "core/math/vector.h"
#include "render/render_type.h"
#include "render/triangle_queue.h"

#include <kelvane/actor.h>

#include <limits>

namespace kv {
namespace {

constexpr std::uint32_t default_bucket_count = 256;

kv_primitive* default_buckets[default_bucket_count];
// Its range runs from 0 to 10, so each of the 256 buckets spans about 0.039.
kv_order_table default_order_table{
    .buckets = default_buckets, .nbuckets = default_bucket_count, .max = KvScalar(10)};

void FitToBox(kv_order_table& table, const kv_bounds3& box, const kv_matrix4& model_to_screen)
{
    // Starting with the ends reversed makes the first corner set both.
    table.min = std::numeric_limits<kv_scalar>::max();
    table.max = std::numeric_limits<kv_scalar>::min();
    for (unsigned corner = 0; corner < 8; ++corner) {
        const auto coordinate = [&](std::size_t axis) {
            // Each bit of `corner` picks one axis: corner 5, binary 101, is the maximum x, minimum
            // y and maximum z.
            return (corner >> axis & 1) ? box.max[axis] : box.min[axis];
        };
        // Negated so that larger means farther, as the order of the buckets requires.
        const kv_scalar depth = Neg(ApplyPoint(MakeVector<3>(coordinate), model_to_screen)[2]);
        table.min = std::min(table.min, depth);
        table.max = std::max(table.max, depth);
    }
}

/// From a table's near end to its far end. An empty range counts as the least there is.
std::int64_t DepthRange(const kv_order_table& table)
{
    // Widened first, because the difference of two scalars may not fit in one. The floor of 1
    // keeps the caller's division from dividing by zero.
    return std::max<std::int64_t>(std::int64_t{table.max} - table.min, 1);
}

/// Draws primitives, and binds a material only when it changes.
class Painter {
public:
    ~Painter() { queue_.Flush(); }

    void DrawBucket(const kv_primitive* primitive)
    {
        // `PushPrimitive` adds at the head, so within a bucket the last one pushed is drawn first.
        for (; primitive; primitive = primitive->next)
            Draw(*primitive);
    }

    void ZsOrderTableRender(const kv_order_table& table)
    {
        for (std::int32_t bucket = UsableBuckets(table) - 1; bucket >= 0; --bucket)
            DrawBucket(table.buckets[bucket]);
    }

private:
    void Draw(const kv_primitive& primitive)
    {
        if (primitive.material != material_ || !render_type_) {
            // The queued triangles belong to the old material and must be drawn before the target
            // is bound to the new one.
            queue_.Flush();
            material_ = primitive.material;
            render_type_ = &RenderTypeOf(*zs_state.render_type_set, *primitive.material);
            BindMaterial(zs_state.target, *primitive.material);
        }
        if (primitive.type == KV_PRIM_TRIANGLE)
            return queue_.Add(*render_type_, {{primitive.v[0], primitive.v[1], primitive.v[2]}});
        // Lines and points bypass the queue, so the farther triangles in it have to be drawn
        // first.
        queue_.Flush();
        if (primitive.type == KV_PRIM_LINE)
            render_type_->line(primitive.v[0], primitive.v[1]);
        else if (primitive.type == KV_PRIM_POINT)
            render_type_->point(primitive.v[0]);
    }

    const kv_material* material_ = nullptr;
    const zb_render_type* render_type_ = nullptr;
    TriangleQueue queue_;
};

} // namespace

void ZsOrderTableDepthRange(kv_order_table& table, const kv_bounds3& bounds,
                            const kv_matrix4& model_to_screen)
{
    if (table.flags & KV_ORDER_TABLE_BOUNDS)
        FitToBox(table, bounds, model_to_screen);
    // Buckets per unit of depth, times 2^32. With 256 buckets over a range of 1024 the scale is
    // 2^30, so a key 512 past `min` falls in bucket 128. All tables share this one value, so push
    // a model's primitives before readying another table.
    zs_state.bucket_scale = Quotient(std::int64_t{UsableBuckets(table)} << 32, DepthRange(table));
}

void ZsOrderTableListInsert(kv_order_table& table)
{
    // The sweep draws the main table itself, and listing it would draw it twice.
    if (&table == zs_state.main_order_table)
        return;
    // The whole list is searched before linking, since linking a table again would overwrite its
    // `next` and break the list.
    for (const kv_order_table* listed = zs_state.order_table_list; listed; listed = listed->next) {
        if (listed == &table)
            return;
    }
    kv_order_table** link = &zs_state.order_table_list;
    // Keeps the list in falling order of `max`, with a new table after its equals. The sweep
    // relies on this order.
    while (*link && (*link)->max >= table.max)
        link = &(*link)->next;
    table.next = *link;
    *link = &table;
}

void ZsOrderTablesRender()
{
    Painter painter;
    const kv_order_table* listed = zs_state.order_table_list;
    // `listed` only moves forward between calls, so each table is drawn once.
    const auto draw_listed_reaching = [&](std::int64_t depth) {
        for (; listed && listed->max >= depth; listed = listed->next)
            painter.ZsOrderTableRender(*listed);
    };

    const kv_order_table& table = *zs_state.main_order_table;
    const std::int32_t buckets = UsableBuckets(table);
    const kv_scalar bucket_depth = Quotient(DepthRange(table), buckets);
    std::int64_t far_end = table.max;
    for (std::int32_t bucket = buckets - 1; bucket >= 0; --bucket, far_end -= bucket_depth) {
        // With a range of 0 to 1000 and four buckets, the far ends are 1000, 750, 500 and 250. A
        // listed table whose `max` is 800 is drawn after bucket 3 and before bucket 2.
        draw_listed_reaching(far_end);
        painter.DrawBucket(table.buckets[bucket]);
    }
    // Draws the tables lying wholly nearer than the far end of bucket 0.
    draw_listed_reaching(std::numeric_limits<kv_scalar>::min());
}

} // namespace kv

kv_order_table* KvZsDefaultOrderTable()
{
    return &kv::default_order_table;
}

kv_order_table* KvZsDefaultOrderTableClear()
{
    return KvZsOrderTableClear(KvZsDefaultOrderTable());
}

kv_order_table* KvZsOrderTableClear(kv_order_table* table)
{
    // Forgets the primitives without freeing them. All `nbuckets` are cleared, even those past the
    // usable limit.
    if (table->buckets)
        std::fill_n(table->buckets, table->nbuckets, nullptr);
    return table;
}

kv_order_table* KvZsActorOrderTableSet(kv_actor* actor, kv_order_table* table)
{
    // Only the pointer is kept, so the table must outlast the actor's use of it.
    actor->order_table = table;
    return table;
}

kv_order_table* KvZsActorOrderTableGet(const kv_actor* actor)
{
    return actor->order_table;
}

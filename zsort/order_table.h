// Ordering tables: scaling one, putting a primitive into its bucket, and drawing them all from far to near.
#pragma once

#include "zsort/state.h"

#include <algorithm>

namespace kv {

/// How many buckets depths are spread over.
inline std::int32_t UsableBuckets(const kv_order_table& table)
{
    constexpr std::uint32_t most_buckets = 32767;
    return table.buckets ? static_cast<std::int32_t>(std::min(table.nbuckets, most_buckets)) : 0;
}

/// Readies a table for a model with these bounds, and sets `bucket_scale`.
void ZsOrderTableDepthRange(kv_order_table& table, const kv_bounds3& bounds,
                            const kv_matrix4& model_to_screen);

/// Puts a primitive at the head of the bucket for its key. Keys beyond either end of the table's range go to
/// the bucket at that end, and a table without buckets holds nothing.
inline void PushPrimitive(kv_order_table& table, kv_primitive& primitive)
{
    const std::int32_t buckets = UsableBuckets(table);
    if (buckets == 0)
        return;
    const std::int64_t index = (std::int64_t{primitive.key} - table.min) * zs_state.bucket_scale >> 32;
    kv_primitive*& head = table.buckets[std::clamp<std::int64_t>(index, 0, buckets - 1)];
    primitive.next = head;
    head = &primitive;
}

/// Has a table drawn with the scene, once however often it is listed.
void ZsOrderTableListInsert(kv_order_table& table);

/// Draws the scene's main table, and each listed table whole as the sweep passes its far end.
void ZsOrderTablesRender();

} // namespace kv

// The program's block of memory, filled from the bottom with one scene's vertices and primitives.
#pragma once

#include "render/raster/screen_vertex.h"

#include <kelvane/zsort.h>

#include <cstddef>
#include <memory>
#include <span>

namespace kv {

class PrimitiveHeap {
public:
    PrimitiveHeap() = default;

    /// Bytes before the first aligned address go unused.
    PrimitiveHeap(void* block, std::size_t size)
    {
        if (block && std::align(alignof(kv_primitive), 0, block, size))
            bytes_ = {static_cast<std::byte*>(block), size};
    }

    void Empty() { used_ = 0; }

    bool HasRoom(std::size_t vertices, std::size_t primitives) const
    {
        return vertices * sizeof(kv_screen_vertex) + primitives * sizeof(kv_primitive) <=
               bytes_.size() - used_;
    }

    /// Appends a copy of a vertex or a primitive, for which the caller has found room.
    template <typename Record>
    Record* Keep(const Record& record)
    {
        static_assert(alignof(Record) <= alignof(kv_primitive) &&
                      sizeof(Record) % alignof(kv_primitive) == 0);
        Record* copy = std::construct_at(reinterpret_cast<Record*>(bytes_.data() + used_), record);
        used_ += sizeof(Record);
        return copy;
    }

private:
    std::span<std::byte> bytes_;
    std::size_t used_ = 0;
};

} // namespace kv

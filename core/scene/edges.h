// Numbering the distinct edges of a mesh, so that the edge style draws each once.
#pragma once

#include "core/runtime/scratch.h"

#include <kelvane/model.h>

namespace kv {

/// An edge is shared by at most two faces, which run along it in opposite directions.
class EdgeTable {
public:
    void LayOut(ScratchArrays& scratch, std::size_t nfaces);

    /// Sets the `edges` of each face and returns how many edges there are. The indices are of no use
    /// when that is more than 16 bits hold.
    std::size_t EdgesBuild(std::span<kv_face> faces);

private:
    static constexpr std::uint32_t none = UINT32_MAX;

    /// Lists the edges from one vertex to another that still lack their second face.
    struct Slot {
        std::uint32_t ends = none; ///< The start vertex in the high half, the end vertex in the low.
        std::uint32_t newest = none;
    };

    Slot& Probe(std::uint32_t ends);
    std::uint32_t EdgeTableAdd(std::uint32_t start, std::uint32_t end);

    std::span<Slot> slots_;          ///< Hashed, so that a vertex with very many edges costs no more.
    std::span<std::uint32_t> older_; ///< For each edge, the next in its slot's list.
    std::uint32_t count_ = 0;
};

} // namespace kv

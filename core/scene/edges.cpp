#include "core/scene/edges.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kv {

void EdgeTable::LayOut(ScratchArrays& scratch, std::size_t nfaces)
{
    // At most three slots in four are ever taken, so a probe always ends.
    scratch.Take(slots_, std::bit_ceil(4 * nfaces));
    scratch.Take(older_, 3 * nfaces);
}

std::size_t EdgeTable::EdgesBuild(std::span<kv_face> faces)
{
    std::ranges::fill(slots_, Slot{});
    count_ = 0;
    for (kv_face& face : faces) {
        for (int k = 0; k < 3; ++k)
            face.edges[k] =
                static_cast<std::uint16_t>(EdgeTableAdd(face.vertices[k], face.vertices[(k + 1) % 3]));
    }
    return count_;
}

/// The slot of these ends, or the free one where they belong.
EdgeTable::Slot& EdgeTable::Probe(std::uint32_t ends)
{
    constexpr std::uint64_t golden_ratio = 0x9E3779B97F4A7C15;
    const std::size_t mask = slots_.size() - 1;

    std::size_t i = (ends * golden_ratio >> 40) & mask;
    while (slots_[i].ends != ends && slots_[i].ends != none)
        i = (i + 1) & mask;
    return slots_[i];
}

std::uint32_t EdgeTable::EdgeTableAdd(std::uint32_t start, std::uint32_t end)
{
    if (Slot& opposite = Probe(end << 16 | start); opposite.newest != none)
        return std::exchange(opposite.newest, older_[opposite.newest]);

    const std::uint32_t ends = start << 16 | end;
    Slot& slot = Probe(ends);
    older_[count_] = slot.newest;
    slot = {.ends = ends, .newest = count_};
    return count_++;
}

} // namespace kv

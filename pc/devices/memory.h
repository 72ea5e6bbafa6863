// The first megabyte: the vector table, DOS blocks, the descriptors that reach them, and real-mode code.
#pragma once

#include "pc/real_mode.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace pc {

struct Descriptor {
    std::uint16_t segment;
    std::uint32_t bytes;
    bool is_block; ///< A DOS block, which can be freed, and not a whole segment.

    constexpr std::uint32_t Base() const { return segment * paragraph_bytes; }
};

class Memory {
public:
    /// The last segment starts just under a megabyte.
    static constexpr std::uint32_t size = 0x100000 + segment_bytes;

    Memory();

    Bytes Segment(std::uint16_t segment) { return Reach({segment, segment_bytes, false}); }
    Bytes Reach(const Descriptor& descriptor)
    {
        return Slice(Bytes(bytes_), descriptor.Base(), descriptor.bytes);
    }

    FarAddress Vector(std::uint8_t number);
    void SetVector(std::uint8_t number, FarAddress handler);

    /// Null for an invalid selector.
    const Descriptor* FindDescriptor(std::uint16_t selector) const;

    /// Always the same selector for the same segment.
    std::optional<std::uint16_t> SelectorOfSegment(std::uint16_t segment);

    /// The selector of a new block in the lowest gap that holds it. The block is not cleared.
    std::optional<std::uint16_t> AllocateBlock(std::uint16_t paragraphs);
    bool FreeBlock(std::uint16_t selector);

    void Bind(FarAddress address, RealRoutine routine) { routines_[address.Linear()] = routine; }
    RealRoutine RoutineAt(FarAddress address) const;

private:
    std::optional<std::uint16_t> AddDescriptor(const Descriptor& descriptor);

    std::vector<std::uint8_t> bytes_;
    std::map<std::uint16_t, Descriptor> descriptors_; ///< By selector.
    std::map<std::uint32_t, std::uint32_t> blocks_;   ///< From the linear start of each to its end.
    std::map<std::uint32_t, RealRoutine> routines_;   ///< By linear address.
};

} // namespace pc

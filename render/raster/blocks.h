// Where the processor has the registers for it, the commonest triangles are drawn a block of pixels at a
// time, with exactly the pixels that they get one by one. avx2/ defines the templates that are declared here.
#pragma once

#include <cstdint>

namespace kv {

inline constexpr std::int32_t block_pixels = 16;

/// Gives for each pixel of a block what `Stepper` gives for one. Only some steppers have this form.
template <class Stepper>
class Blockwise;

/// Whether avx2/ has defined it. For other processors nothing has.
template <class Source>
concept HasBlockForm = sizeof(Blockwise<Source>) != 0;

template <class Depth, class Source>
class BlockRasteriser;

/// Nothing in avx2/ may be called unless this holds.
inline bool ProcessorDrawsBlocks()
{
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace kv

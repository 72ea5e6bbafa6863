// What the reader and the writer of the text form share: the size of each item, in lines.
#pragma once

#include "formats/engine/datafile.h"

namespace kv {

inline constexpr std::uint32_t bytes_per_data_line = 32;

/// Of a count or a name.
template <typename... Item>
std::uint32_t DfSizeOneLine(kv_datafile&, Item...)
{
    return 1;
}

inline std::uint32_t DfStructSizeText(kv_datafile& datafile, const df_struct_template& layout, const void*)
{
    std::uint32_t lines = 1;
    for (const df_member& member : layout.members)
        lines += member.nested ? DfStructSizeText(datafile, *member.nested, nullptr) : 1;
    return lines;
}

/// The count, the element size, and the data lines.
inline std::uint32_t DfBlockSizeText(kv_datafile&, const df_block& block)
{
    return 2 + (block.Bytes() + bytes_per_data_line - 1) / bytes_per_data_line;
}

} // namespace kv

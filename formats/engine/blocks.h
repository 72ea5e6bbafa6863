// Blocks on their way to and from a file, where the bytes of each element are reversed. Both forms share
// this.
#pragma once

#include "formats/engine/datafile.h"

#include <span>
#include <string_view>

namespace kv {

/// A block's bytes in file order: its own when they lie so already, else a copy in the scratch block, which
/// is held until the scope ends. There are none after a failure.
class [[nodiscard]] DfBlockGather {
public:
    DfBlockGather(kv_datafile& datafile, const df_block& block);
    DfBlockGather(const DfBlockGather&) = delete;
    DfBlockGather& operator=(const DfBlockGather&) = delete;
    ~DfBlockGather();

    std::string_view Bytes() const { return bytes_; }

private:
    char* scratch_ = nullptr;
    std::string_view bytes_;
};

/// Collects a block that is being read. Its size is only the file's claim, so its memory grows as the
/// bytes really arrive.
class IncomingBlock {
public:
    /// `buffer` holds all `count` elements, or is null for a new resource under the datafile's `res`.
    IncomingBlock(kv_datafile& datafile, void* buffer, std::uint32_t count, std::uint32_t size,
                  std::uint8_t res_class);

    /// In bytes.
    std::size_t Stored() const { return stored_; }
    std::size_t Missing() const { return datafile_.failed ? 0 : total_ - stored_; }

    /// Room for the next `count` bytes, or for those still missing if they are fewer.
    std::span<char> Append(std::size_t count);

    /// Appends the missing bytes just as the file has them. False when it ends first.
    bool AppendFromFile();

    /// The block in memory order, or null after a failure.
    void* Finish();

private:
    void Grow(std::size_t capacity);

    kv_datafile& datafile_;
    char* bytes_;
    std::size_t total_;
    std::size_t capacity_;
    std::size_t stored_ = 0;
    std::uint32_t element_size_;
    std::uint8_t res_class_;
};

} // namespace kv

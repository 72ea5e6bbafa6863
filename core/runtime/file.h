// What the library's start-up needs of the file front end.
#pragma once

#include <kelvane/file.h>

namespace kv {

/// Files of the host, through the C library's streams.
extern const kv_filesystem standard_filesystem;

/// The free hook of `KV_RES_FILE`: closes the file if it is still open.
void FileResourceClose(void* block, std::uint8_t res_class, std::uint32_t units);

} // namespace kv

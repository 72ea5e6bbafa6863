// Pictures that are pinned by a hash, once someone has looked at them.
#pragma once

#include <kelvane/pixelmap.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kv::test {

/// A hash of the pixel values, row by row, which padding and orientation do not change.
std::uint64_t PictureHash(const kv_pixelmap& picture);

/// Writes an 8, 15 or 24-bit pixelmap as PPM. Indices go through its `map` (1 x 256), or are grey.
void WritePpm(const kv_pixelmap& picture, const std::string& path);

/// For `EXPECT_TRUE`. A picture with another hash is written to `name`.ppm in the working directory.
testing::AssertionResult HasHash(const kv_pixelmap& picture, std::uint64_t expected, const std::string& name);

} // namespace kv::test

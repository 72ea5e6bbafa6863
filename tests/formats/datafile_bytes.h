// The pieces from which the format tests and the fuzz seeds spell out datafiles, byte by byte.
#pragma once

#include "formats/engine/chunk_ids.h"

#include <kelvane/actor.h>
#include <kelvane/pixelmap.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace kv::test {

inline std::string BigEndian(int size, std::initializer_list<std::uint32_t> values)
{
    std::string bytes;
    for (const std::uint32_t value : values) {
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

inline std::string Bytes(std::initializer_list<std::uint32_t> values)
{
    return BigEndian(1, values);
}

inline std::string Halves(std::initializer_list<std::uint32_t> values)
{
    return BigEndian(2, values);
}

inline std::string Words(std::initializer_list<std::uint32_t> values)
{
    return BigEndian(4, values);
}

inline std::string Singles(std::initializer_list<float> values)
{
    std::string bytes;
    for (const float value : values)
        bytes += Words({std::bit_cast<std::uint32_t>(value)});
    return bytes;
}

inline std::string Name(const std::string& name)
{
    return name + '\0';
}

inline std::string Binary(std::uint32_t id, const std::string& body = "")
{
    return Words({id, static_cast<std::uint32_t>(body.size())}) + body;
}

inline std::string Binary(Chunk id, const std::string& body = "")
{
    return Binary(static_cast<std::uint32_t>(id), body);
}

inline std::string Repeated(const std::string& piece, int times)
{
    std::string bytes;
    while (times-- > 0)
        bytes += piece;
    return bytes;
}

/// The shortest starts that make a file a datafile.
inline const std::string binary_start = Binary(Chunk::FILE_INFO, Words({0, 2}));
inline const std::string text_start = "*FILE_INFO 0\n";

/// Trees of actors and chains of maps load and save this many levels deep, and no deeper.
constexpr int deepest = 1022;

/// A file of one chain of nameless actors, each the only child of the one before, as the saver writes it.
inline std::string ActorChain(int levels)
{
    return Binary(Chunk::FILE_INFO, Words({1, 2})) +
           Repeated(Binary(Chunk::ACTOR, Bytes({KV_ACTOR_NONE, KV_RSTYLE_DEFAULT}) + Name("")), levels) +
           Repeated(Binary(Chunk::ACTOR_ADD_CHILD), levels - 1) + Binary(Chunk::END);
}

/// A file of one pixelmap of one pixel whose palette has a palette, and so on, as the saver writes it.
inline std::string PaletteChain(int pixelmaps)
{
    const std::string pixel = Binary(Chunk::PIXELS, Words({1, 1}) + Bytes({7}));
    return Binary(Chunk::FILE_INFO, Words({2, 2})) +
           Repeated(Binary(Chunk::PIXELMAP, Bytes({KV_PMT_INDEX_8}) + Halves({1, 1, 1, 0, 0}) + Name("")),
                    pixelmaps) +
           pixel + Repeated(Binary(Chunk::ADD_MAP) + pixel, pixelmaps - 1) + Binary(Chunk::END);
}

} // namespace kv::test

// Reads and writes the chunks of a pixelmap: its record, its map's chunks if it has one, and its pixels.
#include "core/pixelmap/addressing.h"
#include "core/pixelmap/pixel_types.h"
#include "formats/objects/chunk_shapes.h"
#include "formats/objects/object_kinds.h"

#include <kelvane/pixelmap.h>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

/// Rows of less than a byte take memory but nothing of the file, so only this limit keeps a small file of
/// them from claiming gigabytes.
constexpr int max_unstored_rows = 1024;

/// A file has no padding, and leaves out the last byte of a packed row when the pixels do not fill it.
int StoredRowBytes(const kv_pixelmap& pixelmap)
{
    return pixelmap.width * KvPixelTypeBits(&pixelmap) / 8;
}

/// Once it is loaded, a row has room for every pixel.
int LoadedRowBytes(const kv_pixelmap& pixelmap)
{
    return (pixelmap.width * KvPixelTypeBits(&pixelmap) + 7) / 8;
}

void CheckRows(kv_datafile& datafile, const kv_pixelmap& pixelmap)
{
    if (LoadedRowBytes(pixelmap) > max_row_bytes)
        DfFail(datafile, "Pixelmap row too long: %d bytes", LoadedRowBytes(pixelmap));
    else if (StoredRowBytes(pixelmap) == 0 && pixelmap.width != 0 && pixelmap.height > max_unstored_rows)
        DfFail(datafile, "Pixelmap has too many rows of less than a byte: %d", pixelmap.height);
}

// Reading.

void CheckHasPixels(kv_datafile& datafile, kv_pixelmap& pixelmap)
{
    if (!pixelmap.pixels)
        DfFail(datafile, "Pixelmap has no pixels");
}

/// All the pixelmaps whose maps lead to this one lie on the stack, so a chain that loads is never longer
/// than one that saves.
void PixelmapRead(kv_datafile& datafile, const df_chunk&)
{
    if (DfStackCount(datafile, DF_TYPE_PIXELMAP) >= max_nesting)
        return DfFail(datafile, "Cannot load a chain of more than %zu pixelmaps", max_nesting);

    auto* pixelmap = Allocate<kv_pixelmap>(KV_RES_PIXELMAP);
    if (!DfStackPush(datafile, DF_TYPE_PIXELMAP, pixelmap))
        return;
    RecordRead(datafile, pixelmap_template, pixelmap);
    CheckRows(datafile, *pixelmap);
    pixelmap->row_bytes = static_cast<std::int16_t>(LoadedRowBytes(*pixelmap));
}

/// A copy of the stored rows, each with the byte that the file left out. Null after a failure.
Owned<char> WidenRows(kv_datafile& datafile, const kv_pixelmap& pixelmap, const char* stored)
{
    const std::size_t from = StoredRowBytes(pixelmap);
    const std::size_t to = pixelmap.row_bytes;
    Owned<char> pixels(DfAllocate<char>(datafile, to * pixelmap.height, KV_RES_PIXELS));
    for (std::size_t row = 0; pixels && row < pixelmap.height; ++row)
        std::copy_n(stored + row * from, from, pixels.get() + row * to);
    return pixels;
}

void PixelsRead(kv_datafile& datafile, const df_chunk&)
{
    auto* pixelmap = DfStackTop<kv_pixelmap>(datafile, DF_TYPE_PIXELMAP);
    if (!pixelmap)
        return;

    const std::uint32_t size = KvPixelTypeBytes(pixelmap);
    std::uint32_t count = 0;
    Owned<char> pixels(
        static_cast<char*>(datafile.prims->block_read(datafile, nullptr, count, size, KV_RES_PIXELS)));
    if (!pixels)
        return;
    if (count < StoredRowBytes(*pixelmap) / size * pixelmap->height)
        return DfFail(datafile, "Pixelmap has too few pixels");
    if (StoredRowBytes(*pixelmap) != pixelmap->row_bytes)
        pixels = WidenRows(datafile, *pixelmap, pixels.get());
    if (!pixels)
        return;

    KvResourceFree(std::exchange(pixelmap->pixels, KvResourceReparent(pixelmap, pixels.release())));
    pixelmap->flags |= KV_PMF_CONTIGUOUS;
}

void AddMapRead(kv_datafile& datafile, const df_chunk&)
{
    Owned<kv_pixelmap> map = DfStackPop<kv_pixelmap>(datafile, DF_TYPE_PIXELMAP);
    auto* pixelmap = DfStackTop<kv_pixelmap>(datafile, DF_TYPE_PIXELMAP);
    if (!pixelmap)
        return;
    CheckHasPixels(datafile, *map);
    const Owned<kv_pixelmap> replaced(std::exchange(pixelmap->map, map.release()));
}

constexpr df_chunk_handler pixelmap_chunks[] = {
    {Chunk::END, ChunkEndRead},
    {Chunk::PIXELMAP, PixelmapRead},
    {Chunk::PIXELS, PixelsRead},
    {Chunk::ADD_MAP, AddMapRead},
};

// Writing.

void PixelmapWrite(kv_datafile& datafile, const kv_pixelmap& pixelmap)
{
    CheckRows(datafile, pixelmap);
    kv_pixelmap stored = pixelmap;
    stored.row_bytes = static_cast<std::int16_t>(StoredRowBytes(pixelmap));
    RecordChunkWrite(datafile, Chunk::PIXELMAP, pixelmap_template, &stored);
}

void PixelsWrite(kv_datafile& datafile, const kv_pixelmap& pixelmap)
{
    if (!IsDirectlyAddressable(pixelmap))
        DfFail(datafile, "Cannot save a pixelmap without pixel memory");
    if (datafile.failed)
        return;

    const std::uint32_t size = KvPixelTypeBytes(&pixelmap);
    BlockChunkWrite(datafile, Chunk::PIXELS,
                    {.data = PixelAddress(pixelmap, 0, 0),
                     .per_row = StoredRowBytes(pixelmap) / size,
                     .stride = pixelmap.row_bytes,
                     .rows = pixelmap.height,
                     .size = size});
}

/// `level` is 1 for the pixelmap that is being saved, 2 for its map, and so on.
void WriteWithMaps(kv_datafile& datafile, const kv_pixelmap& pixelmap, std::size_t level)
{
    if (level > max_nesting)
        return DfFail(datafile, "Cannot save a cycle of maps, or a chain of more than %zu", max_nesting);

    PixelmapWrite(datafile, pixelmap);
    if (pixelmap.map) {
        WriteWithMaps(datafile, *pixelmap.map, level + 1);
        EmptyChunkWrite(datafile, Chunk::ADD_MAP);
    }
    PixelsWrite(datafile, pixelmap);
}

} // namespace

const ObjectReader<kv_pixelmap> pixelmap_reader{pixelmap_chunks, DF_TYPE_PIXELMAP, CheckHasPixels};

void PixelmapWriteChunks(kv_datafile& datafile, const kv_pixelmap& pixelmap)
{
    WriteWithMaps(datafile, pixelmap, 1);
}

} // namespace kv

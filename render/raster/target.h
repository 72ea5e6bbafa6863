// Everything that a rasteriser reads besides its vertices: the buffers, the material's maps and the flat
// colours.
#pragma once

#include <kelvane/types.h>

#include <cstddef>
#include <cstdint>

struct kv_material;
struct kv_pixelmap;

namespace kv {

/// The most columns or rows that a scene's colour pixelmap may have.
inline constexpr std::int32_t max_window_size = 2048;

/// The pixels that may be drawn: columns `left` up to `right`, rows 0 up to `height`.
struct Window {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t height = 0;

    bool IsEmpty() const { return left >= right || height <= 0; }
};

/// The buffers of a scene. An origin is the start of the memory row that holds the window's first row, so
/// a screen x, which includes the window's left position, counts from there in both buffers.
struct Buffers {
    std::uint8_t* colour_origin = nullptr;
    std::uint8_t* depth_origin = nullptr;
    std::ptrdiff_t colour_row_bytes = 0; ///< Negative when bottom-up.
    std::ptrdiff_t depth_row_bytes = 0;
    std::ptrdiff_t colour_offset = 0; ///< Bytes from the pixelmap's `pixels` to `colour_origin`.
    Window window;
};

/// A colour map or a table, from its own corner. All zero stands for none.
struct MapView {
    const std::uint8_t* pixels = nullptr;
    std::ptrdiff_t row_bytes = 0; ///< Negative when bottom-up.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t pixel_bytes = 0;
};

/// Each renderer has one. Until buffers are bound, nothing is drawn.
struct RasterTarget {
    // Set by BindBuffers.
    Buffers buffers;
    bool in_blocks = false; ///< The processor draws blocks, and the window is wide enough for one.

    // Set by BindMaterial.
    const kv_material* material = nullptr;
    MapView texture;
    MapView shade_table; ///< The material's `index_shade`, whether or not a routine can use it.

    // Set by the caller before each flat triangle.
    std::uint8_t flat_index = 0;
    kv_colour flat_colour = 0;

    /// A palette index or a `kv_colour`: each flat routine reads its own.
    void SetFlatColour(std::uint32_t colour)
    {
        flat_index = static_cast<std::uint8_t>(colour);
        flat_colour = colour;
    }

    // Set by the caller of the shade-map and blend triangles, which draw nothing without them.
    const std::uint8_t* shade_map_pixels = nullptr;   ///< A byte a texel, laid out as the texture is.
    const std::uint8_t* shade_row_table = nullptr;    ///< The shade row for each of those 256 bytes.
    const std::uint8_t* blend_table_pixels = nullptr; ///< 256 x 256, by old colour and then new.
};

/// The material's colour map, or null when it has none that can be read: an empty map, one without pixels
/// and one on a banked screen count as none.
const kv_pixelmap* UsableMap(const kv_material& material);

/// The material's shade table if it can be read, is 8-bit and is at least 256 wide; otherwise null, and
/// the lit routines draw their texels unshaded.
const kv_pixelmap* UsableShadeTable(const kv_material& material);

/// Per scene. `depth` is null for the routines without a depth test. The caller has checked that both are
/// directly addressable and have the routines' pixel types, and that `depth` covers the colour window: it has
/// as many rows, and its memory has the columns `colour.window_x` up to `colour.window_x + colour.width`.
void BindBuffers(RasterTarget& target, const kv_pixelmap& colour, const kv_pixelmap* depth);

/// Per group of primitives. Nothing of the previous material remains. A textured routine draws nothing
/// unless the map has the size and the pixel size that it is made for.
void BindMaterial(RasterTarget& target, const kv_material& material);

} // namespace kv

/*
 * Gives the rasteriser tests memory to draw on and points the global state of both renderers at
 * it. An image owns its bytes and describes them with a pixelmap record, through which pixels are
 * filled and read back. A canvas joins a colour image to a 16-bit depth image, clears them, and
 * binds windows of them to `zb_state.target` and `zs_state.target`. Those targets are global and
 * the destructor resets both, so canvases have to be used one after another.
 */
#include "tests/render/raster/canvas.h"

#include "core/pixelmap/addressing.h"
#include "zbuffer/state.h"
#include "zsort/state.h"

namespace kv::test {

Image::Image(std::uint8_t type, int width, int height, RowOrder order)
    : bytes(width * height * BytesPerPixel(type))
{
    const int row_bytes = width * BytesPerPixel(type);
    const bool bottom_up = order == RowOrder::BottomUp;
    // `pixels` addresses row 0, which a bottom-up image keeps last in memory. With 4 by 3 pixels
    // of one byte, it lies 8 bytes in, and steps of -4 lead back to row 2 at the start.
    record.pixels = bytes.data() + (bottom_up ? (height - 1) * row_bytes : 0);
    record.row_bytes = bottom_up ? -row_bytes : row_bytes;
    record.type = type;
    record.width = width;
    record.height = height;
}

void Image::Fill(std::uint32_t value)
{
    Fill([value](int, int) { return value; });
}

void Image::Fill(const std::function<std::uint32_t(int, int)>& value)
{
    WithPixelSize(BytesPerPixel(record), [&]<int Bytes> {
        for (int y = 0; y < record.height; ++y) {
            std::uint8_t* const row = PixelAddress(record, 0, y);
            for (int x = 0; x < record.width; ++x)
                StorePixel<Bytes>(row + x * Bytes, value(x, y));
        }
    });
}

std::uint32_t Image::At(int x, int y) const
{
    std::uint32_t value = 0;
    WithPixelSize(BytesPerPixel(record),
                  [&]<int Bytes> { value = LoadPixel<Bytes>(PixelAddress(record, x, y)); });
    return value;
}

Pixels Image::Run(int x, int y, int count) const
{
    Pixels run;
    for (int k = 0; k < count; ++k)
        run.push_back(At(x + k, y));
    return run;
}

kv_pixelmap Image::Window(int x, int y, int width, int height) const
{
    // The window shares the image's pixels; just its origin and size differ, and nothing here
    // checks that it fits.
    kv_pixelmap window = record;
    window.window_x = x;
    window.window_y = y;
    window.width = width;
    window.height = height;
    return window;
}

Canvas::Canvas(std::uint8_t type, int width, int height, RowOrder order)
    : colour(type, width, height, order), depth(KV_PMT_DEPTH_16, width, height, order)
{
    material_.index_base = 16;
    material_.index_range = 32;
    Clear();
    UseWindow(0, 0, width, height);
}

Canvas::~Canvas()
{
    zb_state.target = {};
    zs_state.target = {};
}

void Canvas::Clear()
{
    colour.bytes.assign(colour.bytes.size(), 0);
    // Two bytes of 0xFF make a 16-bit depth of 0xFFFF, which is `far`.
    depth.bytes.assign(depth.bytes.size(), 0xFF);
}

void Canvas::UseWindow(int x, int y, int width, int height)
{
    const kv_pixelmap depth_window = depth.Window(x, y, width, height);
    BindBuffers(zb_state.target, colour.Window(x, y, width, height), &depth_window);
    BindBuffers(zs_state.target, colour.Window(x, y, width, height), nullptr);
}

void Canvas::UseMaps(kv_pixelmap* colour_map, kv_pixelmap* index_shade)
{
    material_.colour_map = colour_map;
    material_.index_shade = index_shade;
    BindMaterial(zb_state.target, material_);
    BindMaterial(zs_state.target, material_);
}

std::vector<std::string> Canvas::Coverage() const
{
    std::vector<std::string> rows(colour.record.height);
    for (int y = 0; y < colour.record.height; ++y) {
        for (const std::uint32_t pixel : colour.Run(0, y, colour.record.width))
            rows[y] += pixel == 0 ? '.' : '#';
    }
    return rows;
}

void SetFlatColours(std::uint8_t index, kv_colour colour)
{
    for (RasterTarget* target : {&zb_state.target, &zs_state.target}) {
        target->flat_index = index;
        target->flat_colour = colour;
    }
}

kv_screen_vertex Vertex(const VertexValues& values)
{
    // The casts cut off what is finer than a scalar holds. `sz` is unsigned because a `z` of
    // 0x8000 gives 0x80000000, too large for a signed 32-bit value.
    const auto scalar = [](double value) { return static_cast<kv_scalar>(value * KV_ONE); };
    kv_screen_vertex vertex{};
    vertex.sx = scalar(values.x);
    vertex.sy = scalar(values.y);
    vertex.sz = static_cast<std::uint32_t>(values.z * KV_ONE);
    vertex.w = scalar(values.w);
    vertex.u = scalar(values.u);
    vertex.v = scalar(values.v);
    vertex.i = scalar(values.i);
    vertex.r = scalar(values.r);
    vertex.g = scalar(values.g);
    vertex.b = scalar(values.b);
    return vertex;
}

Vertices Covering(int size, VertexValues values)
{
    Vertices corners{Vertex(values), Vertex(values), Vertex(values)};
    // The long side has to reach the square's far corner: for a size of 4 it runs from (8, 0) to
    // (0, 8), through (4, 4).
    corners[1].sx = corners[2].sy = 2 * size * KV_ONE;
    return corners;
}

} // namespace kv::test

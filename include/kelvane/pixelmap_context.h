// How a kind of pixel memory is drawn into. A display device adds one by filling in a context.
#pragma once

#include <kelvane/font.h>
#include <kelvane/pixelmap.h>

#include <cstdint>

/// The identity of a kind of pixel memory. Devices are told apart by their addresses.
struct kv_device {
    const char* identifier;
};

/// The operations behind the `KvPixelmap*` functions. Each is given its own context first. Positions count
/// from pixel (0, 0), the origin already added. Lines, and rectangles other than outlines, arrive clipped and
/// never empty. The two pixelmaps of a copy have pixels of one size.
struct kv_pixelmap_context {
    using context_ptr = const kv_pixelmap_context*;
    using copy_fn = void (*)(context_ptr, kv_pixelmap* destination, const kv_pixelmap* source);
    using rectangle_fn = void (*)(context_ptr, kv_pixelmap*, int x, int y, int width, int height,
                                  std::uint32_t colour);
    using rectangle_copy_fn = void (*)(context_ptr, kv_pixelmap* destination, int destination_x,
                                       int destination_y, const kv_pixelmap* source, int source_x,
                                       int source_y, int width, int height);

    const char* identifier;
    const kv_device* device; ///< Contexts with the same device draw into the same memory.
    const kv_font* font;     ///< The default font.
    std::uint8_t* selector;  ///< The memory in which `pixels` is an offset; null when it is an address.

    void (*free)(context_ptr, kv_pixelmap*);
    kv_pixelmap* (*match)(context_ptr, const kv_pixelmap*, std::uint8_t kind);
    kv_pixelmap* (*clone)(context_ptr, const kv_pixelmap*);

    // Whole copies. The two pixelmaps may differ in width and height: copy what they have in common.
    copy_fn double_buffer; ///< From a back buffer in memory to this device.
    copy_fn copy;          ///< Within this device.
    copy_fn copy_to;       ///< From memory to this device.
    copy_fn copy_from;     ///< From this device to memory.

    void (*fill)(context_ptr, kv_pixelmap*, std::uint32_t colour);

    // Outlines arrive unclipped, as their colours depend on which of their edges show.
    rectangle_fn rectangle;
    void (*rectangle2)(context_ptr, kv_pixelmap*, int x, int y, int width, int height,
                       std::uint32_t top_left_colour, std::uint32_t bottom_right_colour);

    rectangle_copy_fn rectangle_copy;      ///< Within this device.
    rectangle_copy_fn rectangle_copy_to;   ///< From memory to this device.
    rectangle_copy_fn rectangle_copy_from; ///< From this device to memory.
    rectangle_fn rectangle_fill;
    void (*dirty_rectangle_copy)(context_ptr, kv_pixelmap* destination, const kv_pixelmap* source, int x,
                                 int y, int width, int height);
    rectangle_fn dirty_rectangle_fill;
    void (*pixel_set)(context_ptr, kv_pixelmap*, int x, int y, std::uint32_t colour);
    std::uint32_t (*pixel_query)(context_ptr, const kv_pixelmap*, int x, int y);
    void (*line)(context_ptr, kv_pixelmap*, int x1, int y1, int x2, int y2, std::uint32_t colour);

    /// As `KvPixelmapCopyBits`. `x` may be negative, but `x` + `start_bit` is not.
    void (*copy_bits)(context_ptr, kv_pixelmap*, int x, int y, const std::uint8_t* bits, int stride,
                      int start_bit, int end_bit, int rows, std::uint32_t colour);
};

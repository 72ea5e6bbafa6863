// What the screen pixelmaps of both display devices have in common.
#pragma once

#include "dos/device_setup.h"

#include <kelvane/pixelmap_context.h>

#include <cstdint>

namespace kv {

/// A pixelmap of the setup's size that owns no pixels. Null after a failure.
kv_pixelmap* CreateScreen(const char* identifier, std::uint8_t type, const kv_device_setup& setup);

/// Makes the screen's pixels offset 0 of the video segment, drawn through `context`.
void BindScreen(kv_pixelmap& screen, kv_pixelmap_context& context);

/// `GenDoubleBuffer`, then the wait for the next frame slot.
void ScreenDoubleBuffer(const kv_pixelmap_context* context, kv_pixelmap* screen, const kv_pixelmap* back);

} // namespace kv

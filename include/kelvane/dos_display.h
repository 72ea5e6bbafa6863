// The screen and its palette. Link kelvane::dos.
#pragma once

#include <kelvane/types.h>

#include <cstdint>

struct kv_pixelmap;

/// Opens the display and returns the screen, which `KvEnd` frees. `KvPixelmapDoubleBuffer` shows a frame
/// on it, and waits for the next of 35 slots a second.
///
/// The setup string is `setup`, else KELVANE_DOS_GFX, else "MCGA,". It is a device, MCGA or VESA, and any
/// of W (width), H (height), B (bits a pixel), M (a VESA mode number, which overrides those three) and
/// L (1 to widen scan lines to a power of two): "VESA,W:800,H:600,B:15".
///
/// After a failure whose handler returns, the result is null and the video mode is as it was.
kv_pixelmap* KvDosGfxBegin(const char* setup);

/// Restores the video mode that `KvDosGfxBegin` found. May be called after `KvEnd`.
void KvDosGfxEnd();

/// Loads the colour table of an 8-bit screen from the first pixel of each row of `palette`, up to 256 of
/// them. A null palette, or one whose pixels are not 24 or 32-bit colours, changes nothing.
void KvDosGfxPaletteSet(const kv_pixelmap* palette);

/// Sets entry `index` modulo 256 of the colour table, which keeps the top six bits of each component.
void KvDosGfxPaletteSetEntry(std::int32_t index, kv_colour colour);

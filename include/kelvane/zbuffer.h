// The Z-buffer renderer: draws an actor tree into a colour pixelmap and a 16-bit depth pixelmap.
#pragma once

#include <kelvane/rendering.h>

struct kv_pixelmap;

/// Starts the renderer, after `KvBegin`. The colour type is `KV_PMT_INDEX_8`, `KV_PMT_RGB_555` or
/// `KV_PMT_RGB_888` and the depth type `KV_PMT_DEPTH_16`; any other pair is a failure.
void KvZbBegin(std::uint8_t colour_type, std::uint8_t depth_type);

/// Stops the renderer, before `KvEnd`.
void KvZbEnd();

/// Opens a scene, seen from `camera`, which lies at most 15 levels under the root actor `world`. The
/// pixelmaps are in memory, of the types given to `KvZbBegin`, at most 2048 pixels a side, and have rows of
/// equally many pixels, as `KvPixelmapMatch` makes them. A pixel's depth is kept in its own column, so the
/// depth pixelmap's window must also reach over the colour window's columns and be at least as tall. The
/// caller clears them: depth runs from 0 at the hither plane to 0x8000 at the yon plane.
void KvZbSceneRender(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, kv_pixelmap* depth);

/// Draws the tree under `actor` into the open scene. With no scene open it does nothing.
void KvZbSceneRenderAdd(kv_actor* actor);

/// Closes the scene.
void KvZbSceneRenderEnd();

/// Opens a scene, draws `world` into it and closes it.
void KvZbSceneRenderAll(kv_actor* world, kv_actor* camera, kv_pixelmap* colour, kv_pixelmap* depth);

/// Installs `callback` (null for none) until `KvZbEnd`, and returns the previous one.
kv_render_bounds_fn KvZbBoundsCallbackSet(kv_render_bounds_fn callback);

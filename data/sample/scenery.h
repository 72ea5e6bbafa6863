// The setting of the sample scene: a marble terrace over a lake at dusk. Its floor lies at y = 0.
//
// The true-colour modes draw an 8-bit map as the plain colour of its material. So whatever is mapped here is
// also cut along the outlines of its picture, into faces of different materials.
#pragma once

#include "data/tools/mesh.h"
#include "data/tools/picture.h"

#include <vector>

struct kv_material;
struct kv_pixelmap;

namespace kv::data {

Mesh Floor();
Picture FloorPicture();

Mesh Colonnade();
Mesh Mountains();

/// The sky and the lake, as a ball about the scene. It is made of `SkyMaterials`.
Mesh Sky();
Picture SkyPicture();

/// One for each band of the sky, with that band's colour.
std::vector<kv_material*> SkyMaterials(kv_pixelmap* map);

/// All of the setting as a mirror in the middle of it shows it, laid out as an environment map.
Picture ReflectionPicture();

} // namespace kv::data

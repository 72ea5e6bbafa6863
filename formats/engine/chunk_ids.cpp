/*
 * Translates chunk numbers into the names of the text form and back. Both directions share one
 * array in which a name's position is its number, so the names must stay in the order of the
 * enumerators. The assertion compares only the length with the last enumerator, so two swapped
 * names would still compile.
 */
#include "formats/engine/chunk_ids.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

// clang-format off
constexpr auto chunk_names = std::to_array<std::string_view>({
    "END", "IMAGE_PLANE", "RLE_IMAGE_PLANE", "PIXELMAP", "MATERIAL", "ADD_MATERIAL", "OLD_ACTOR",
    "OLD_ADD_SIBLING", "OLD_ADD_CHILD", "OLD_MATERIAL_INDEX", "OLD_VERTICES", "OLD_VERTICES_UV",
    "OLD_FACES", "OLD_MODEL", "ADD_MODEL", "ANIM", "ANIM_TRANSFORM", "ANIM_RATE", "FILE_INFO", "OLD_LIGHT",
    "OLD_CAMERA", "PIVOT", "MATERIAL_INDEX", "VERTICES", "VERTEX_UV", "OLD_FACES_1", "FACE_MATERIAL",
    "OLD_MODEL_1", "COLOUR_MAP_REF", "OPACITY_MAP_REF", "INDEX_BLEND_REF", "INDEX_SHADE_REF",
    "SCREENDOOR_REF", "PIXELS", "ADD_MAP", "ACTOR", "ACTOR_MODEL", "ACTOR_TRANSFORM", "ACTOR_MATERIAL",
    "ACTOR_LIGHT", "ACTOR_CAMERA", "ACTOR_BOUNDS", "ACTOR_ADD_CHILD", "TRANSFORM_MATRIX34",
    "TRANSFORM_MATRIX34_LP", "TRANSFORM_QUAT", "TRANSFORM_EULER", "TRANSFORM_LOOK_UP",
    "TRANSFORM_TRANSLATION", "TRANSFORM_IDENTITY", "BOUNDS", "LIGHT", "CAMERA", "FACES", "MODEL",
    "ACTOR_CLIP_PLANE", "PLANE", "SATURN_FACES", "SATURN_MODEL",
});
// clang-format on
static_assert(chunk_names.size() == static_cast<std::size_t>(Chunk::SATURN_MODEL) + 1);

} // namespace

std::string_view ChunkName(Chunk id)
{
    // A file may hold any 32-bit number, so the index is checked: 58 gives SATURN_MODEL, and 59 an
    // empty name.
    const auto index = static_cast<std::size_t>(id);
    return index < chunk_names.size() ? chunk_names[index] : std::string_view();
}

std::optional<Chunk> ChunkNamed(std::string_view name)
{
    const auto* found = std::find(chunk_names.begin(), chunk_names.end(), name);
    if (found == chunk_names.end())
        return std::nullopt;
    // The position is the number: PIXELMAP is found at 3, which is Chunk::PIXELMAP.
    return static_cast<Chunk>(found - chunk_names.begin());
}

} // namespace kv

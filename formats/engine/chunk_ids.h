// The chunks of a datafile, by number and by the name that the text form gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv {

/// A file may hold any other number too. Every loader passes over the chunks that it does not handle.
enum class Chunk : std::uint32_t {
    END = 0,
    IMAGE_PLANE = 1,
    RLE_IMAGE_PLANE = 2,
    PIXELMAP = 3,
    MATERIAL = 4,
    ADD_MATERIAL = 5,
    OLD_ACTOR = 6,
    OLD_ADD_SIBLING = 7,
    OLD_ADD_CHILD = 8,
    OLD_MATERIAL_INDEX = 9,
    OLD_VERTICES = 10,
    OLD_VERTICES_UV = 11,
    OLD_FACES = 12,
    OLD_MODEL = 13,
    ADD_MODEL = 14,
    ANIM = 15,
    ANIM_TRANSFORM = 16,
    ANIM_RATE = 17,
    FILE_INFO = 18,
    OLD_LIGHT = 19,
    OLD_CAMERA = 20,
    PIVOT = 21,
    MATERIAL_INDEX = 22,
    VERTICES = 23,
    VERTEX_UV = 24,
    OLD_FACES_1 = 25,
    FACE_MATERIAL = 26,
    OLD_MODEL_1 = 27,
    COLOUR_MAP_REF = 28,
    OPACITY_MAP_REF = 29,
    INDEX_BLEND_REF = 30,
    INDEX_SHADE_REF = 31,
    SCREENDOOR_REF = 32,
    PIXELS = 33,
    ADD_MAP = 34,
    ACTOR = 35,
    ACTOR_MODEL = 36,
    ACTOR_TRANSFORM = 37,
    ACTOR_MATERIAL = 38,
    ACTOR_LIGHT = 39,
    ACTOR_CAMERA = 40,
    ACTOR_BOUNDS = 41,
    ACTOR_ADD_CHILD = 42,
    TRANSFORM_MATRIX34 = 43,
    TRANSFORM_MATRIX34_LP = 44,
    TRANSFORM_QUAT = 45,
    TRANSFORM_EULER = 46,
    TRANSFORM_LOOK_UP = 47,
    TRANSFORM_TRANSLATION = 48,
    TRANSFORM_IDENTITY = 49,
    BOUNDS = 50,
    LIGHT = 51,
    CAMERA = 52,
    FACES = 53,
    MODEL = 54,
    ACTOR_CLIP_PLANE = 55,
    PLANE = 56,
    SATURN_FACES = 57,
    SATURN_MODEL = 58,
};

/// Empty for an id that has no name.
std::string_view ChunkName(Chunk id);

std::optional<Chunk> ChunkNamed(std::string_view name);

} // namespace kv

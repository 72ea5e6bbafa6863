// The structure templates of the records that datafiles store. What a template leaves out is carried by
// another chunk, or not stored at all.
#pragma once

#include "formats/engine/members.h"

namespace kv {

/// What a file says that it holds. No loader looks at it.
enum df_file_type : std::uint32_t {
    FILE_TYPE_NONE = 0,
    FILE_TYPE_ACTORS = 1,
    FILE_TYPE_PIXELMAP = 2,
    FILE_TYPE_LIGHT = 3,
    FILE_TYPE_CAMERA = 4,
    FILE_TYPE_MATERIAL = 5,
    FILE_TYPE_MODEL = 0xFACE,
    FILE_TYPE_ANIMATION = 0x0A11,
    FILE_TYPE_TREE = 0x5EED,
};

struct file_info {
    df_file_type type;
    std::uint32_t version;
};

/// A face as the oldest model files have it.
struct kv_old_face {
    std::uint16_t vertices[3];
    std::uint16_t material;  ///< An index into the file's list, from 0.
    std::uint32_t smoothing; ///< The groups in bits 0 to 15, the face's flags in bits 16 to 23.
};

extern const df_struct_template file_info_template;

// Of a `kv_vertex`.
extern const df_struct_template vertex_template;
extern const df_struct_template vertex_uv_template;
extern const df_struct_template old_vertex_uv_template;

// Of a `kv_face`, but for `old_face_template`.
extern const df_struct_template face_template;
extern const df_struct_template old_face_1_template;
extern const df_struct_template old_face_template;

// Of a `kv_model`.
extern const df_struct_template model_template;
extern const df_struct_template old_model_1_template;
extern const df_struct_template pivot_template;

extern const df_struct_template material_template;
extern const df_struct_template pixelmap_template;
extern const df_struct_template actor_template;

// Of a `kv_transform`, whose type follows from the chunk.
extern const df_struct_template transform_matrix34_template;
extern const df_struct_template transform_quat_template;
extern const df_struct_template transform_euler_template;
extern const df_struct_template transform_look_up_template;
extern const df_struct_template transform_translation_template;

extern const df_struct_template bounds_template;
extern const df_struct_template plane_template;
extern const df_struct_template light_template;
extern const df_struct_template camera_template;

} // namespace kv

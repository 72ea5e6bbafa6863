/*
 * Describes, as constant data, how the records of datafiles map onto structures in memory. Each
 * table in the unnamed namespace lists members as a kind, an offset into the structure and a name,
 * and an enum member also points to the table of its symbols. The templates at the end join a
 * table to a record name and to the size of the structure that its offsets refer to. Templates
 * that share a structure fill different parts of it, or describe different layouts of one part, so
 * the code that uses them must pick the one that fits the record.
 */
#include "formats/objects/templates.h"

#include <kelvane/actor.h>
#include <kelvane/material.h>
#include <kelvane/model.h>
#include <kelvane/pixelmap.h>

#include <cstddef>

namespace kv {
namespace {

using namespace member_type;

// The values have gaps, from 5 for a material to 0xFACE for a model, so each name is paired with
// its value and not placed by index. The spellings belong to the file format: renaming a constant
// must leave its string alone.
constexpr df_enum_value file_types[] = {
    {FILE_TYPE_NONE, "FILE_TYPE_NONE"},         {FILE_TYPE_ACTORS, "FILE_TYPE_ACTORS"},
    {FILE_TYPE_PIXELMAP, "FILE_TYPE_PIXELMAP"}, {FILE_TYPE_LIGHT, "FILE_TYPE_LIGHT"},
    {FILE_TYPE_CAMERA, "FILE_TYPE_CAMERA"},     {FILE_TYPE_MATERIAL, "FILE_TYPE_MATERIAL"},
    {FILE_TYPE_MODEL, "FILE_TYPE_MODEL"},       {FILE_TYPE_ANIMATION, "FILE_TYPE_ANIMATION"},
    {FILE_TYPE_TREE, "FILE_TYPE_TREE"},
};

constexpr df_enum_value pixel_type_names[] = {
    {KV_PMT_INDEX_1, "KV_PMT_INDEX_1"},     {KV_PMT_INDEX_2, "KV_PMT_INDEX_2"},
    {KV_PMT_INDEX_4, "KV_PMT_INDEX_4"},     {KV_PMT_INDEX_8, "KV_PMT_INDEX_8"},
    {KV_PMT_RGB_555, "KV_PMT_RGB_555"},     {KV_PMT_RGB_565, "KV_PMT_RGB_565"},
    {KV_PMT_RGB_888, "KV_PMT_RGB_888"},     {KV_PMT_RGBX_888, "KV_PMT_RGBX_888"},
    {KV_PMT_RGBA_8888, "KV_PMT_RGBA_8888"}, {KV_PMT_YUYV_8888, "KV_PMT_YUYV_8888"},
    {KV_PMT_YUV_888, "KV_PMT_YUV_888"},     {KV_PMT_DEPTH_16, "KV_PMT_DEPTH_16"},
    {KV_PMT_DEPTH_32, "KV_PMT_DEPTH_32"},   {KV_PMT_ALPHA_8, "KV_PMT_ALPHA_8"},
    {KV_PMT_INDEXA_88, "KV_PMT_INDEXA_88"},
};

constexpr df_enum_value actor_types[] = {
    {KV_ACTOR_NONE, "KV_ACTOR_NONE"},
    {KV_ACTOR_MODEL, "KV_ACTOR_MODEL"},
    {KV_ACTOR_LIGHT, "KV_ACTOR_LIGHT"},
    {KV_ACTOR_CAMERA, "KV_ACTOR_CAMERA"},
    {_KV_ACTOR_RESERVED, "_KV_ACTOR_RESERVED"},
    {KV_ACTOR_BOUNDS, "KV_ACTOR_BOUNDS"},
    {KV_ACTOR_BOUNDS_CORRECT, "KV_ACTOR_BOUNDS_CORRECT"},
    {KV_ACTOR_CLIP_PLANE, "KV_ACTOR_CLIP_PLANE"},
};

constexpr df_enum_value render_styles[] = {
    {KV_RSTYLE_DEFAULT, "KV_RSTYLE_DEFAULT"},
    {KV_RSTYLE_NONE, "KV_RSTYLE_NONE"},
    {KV_RSTYLE_POINTS, "KV_RSTYLE_POINTS"},
    {KV_RSTYLE_EDGES, "KV_RSTYLE_EDGES"},
    {KV_RSTYLE_FACES, "KV_RSTYLE_FACES"},
    {KV_RSTYLE_BOUNDING_POINTS, "KV_RSTYLE_BOUNDING_POINTS"},
    {KV_RSTYLE_BOUNDING_EDGES, "KV_RSTYLE_BOUNDING_EDGES"},
    {KV_RSTYLE_BOUNDING_FACES, "KV_RSTYLE_BOUNDING_FACES"},
};

// The `_R` half follows the `_S` half with the letters of each order reversed: `XZY_S` is third
// there and `YZX_R` is third here. A new or moved entry must still pair a constant with its own
// name.
constexpr df_enum_value euler_orders[] = {
    {KV_EULER_XYZ_S, "KV_EULER_XYZ_S"}, {KV_EULER_XYX_S, "KV_EULER_XYX_S"},
    {KV_EULER_XZY_S, "KV_EULER_XZY_S"}, {KV_EULER_XZX_S, "KV_EULER_XZX_S"},
    {KV_EULER_YZX_S, "KV_EULER_YZX_S"}, {KV_EULER_YZY_S, "KV_EULER_YZY_S"},
    {KV_EULER_YXZ_S, "KV_EULER_YXZ_S"}, {KV_EULER_YXY_S, "KV_EULER_YXY_S"},
    {KV_EULER_ZXY_S, "KV_EULER_ZXY_S"}, {KV_EULER_ZXZ_S, "KV_EULER_ZXZ_S"},
    {KV_EULER_ZYX_S, "KV_EULER_ZYX_S"}, {KV_EULER_ZYZ_S, "KV_EULER_ZYZ_S"},
    {KV_EULER_ZYX_R, "KV_EULER_ZYX_R"}, {KV_EULER_XYX_R, "KV_EULER_XYX_R"},
    {KV_EULER_YZX_R, "KV_EULER_YZX_R"}, {KV_EULER_XZX_R, "KV_EULER_XZX_R"},
    {KV_EULER_XZY_R, "KV_EULER_XZY_R"}, {KV_EULER_YZY_R, "KV_EULER_YZY_R"},
    {KV_EULER_ZXY_R, "KV_EULER_ZXY_R"}, {KV_EULER_YXY_R, "KV_EULER_YXY_R"},
    {KV_EULER_YXZ_R, "KV_EULER_YXZ_R"}, {KV_EULER_ZXZ_R, "KV_EULER_ZXZ_R"},
    {KV_EULER_XYZ_R, "KV_EULER_XYZ_R"}, {KV_EULER_ZYZ_R, "KV_EULER_ZYZ_R"},
};

// `KV_LIGHT_VIEW` is a bit added to a kind, so each combination needs an entry of its own: a
// direct light in view space is 4 | 1 = 5, spelled with a bar and no spaces. The values 3 and 7
// have no name.
constexpr df_enum_value light_types[] = {
    {KV_LIGHT_POINT, "KV_LIGHT_POINT"},
    {KV_LIGHT_DIRECT, "KV_LIGHT_DIRECT"},
    {KV_LIGHT_SPOT, "KV_LIGHT_SPOT"},
    {KV_LIGHT_VIEW | KV_LIGHT_POINT, "KV_LIGHT_VIEW|KV_LIGHT_POINT"},
    {KV_LIGHT_VIEW | KV_LIGHT_DIRECT, "KV_LIGHT_VIEW|KV_LIGHT_DIRECT"},
    {KV_LIGHT_VIEW | KV_LIGHT_SPOT, "KV_LIGHT_VIEW|KV_LIGHT_SPOT"},
};

constexpr df_enum_value camera_types[] = {
    {KV_CAMERA_PARALLEL, "KV_CAMERA_PARALLEL"},
    {KV_CAMERA_PERSPECTIVE, "KV_CAMERA_PERSPECTIVE"},
};

// The type is an `enum_32` because `df_file_type` is 32 bits wide, and 0xFACE would not fit in
// fewer than 16. The types of actors, lights and cameras are single bytes and use `enum_8`.
constexpr df_member file_info_members[] = {
    {enum_32, offsetof(file_info, type), "type", file_types},
    {uint_32, offsetof(file_info, version), "version"},
};

constexpr df_member vertex_members[] = {
    {scalar, offsetof(kv_vertex, p.v[0]), "p.v[X]"},
    {scalar, offsetof(kv_vertex, p.v[1]), "p.v[Y]"},
    {scalar, offsetof(kv_vertex, p.v[2]), "p.v[Z]"},
};

// The offsets are into the same `kv_vertex` that `vertex_members` describes, but the two tables
// share no field. Either can therefore be applied to a vertex without disturbing what the other
// put there.
constexpr df_member vertex_uv_members[] = {
    {scalar, offsetof(kv_vertex, map.v[0]), "map.v[0]"},
    {scalar, offsetof(kv_vertex, map.v[1]), "map.v[1]"},
};

// Position and map coordinates in one record: the three entries of `vertex_members`, then the two
// of `vertex_uv_members`.
constexpr df_member old_vertex_uv_members[] = {
    {scalar, offsetof(kv_vertex, p.v[0]), "p.v[X]"},     {scalar, offsetof(kv_vertex, p.v[1]), "p.v[Y]"},
    {scalar, offsetof(kv_vertex, p.v[2]), "p.v[Z]"},     {scalar, offsetof(kv_vertex, map.v[0]), "map.v[0]"},
    {scalar, offsetof(kv_vertex, map.v[1]), "map.v[1]"},
};

constexpr df_member face_members[] = {
    {uint_16, offsetof(kv_face, vertices[0]), "vertices[0]"},
    {uint_16, offsetof(kv_face, vertices[1]), "vertices[1]"},
    {uint_16, offsetof(kv_face, vertices[2]), "vertices[2]"},
    {uint_16, offsetof(kv_face, smoothing), "smoothing"},
    {uint_8, offsetof(kv_face, flags), "flags"},
};

// The fields and their order are those of `face_members`, but smoothing is one byte here and not
// two. The fields thus add up to 8 bytes against 9, and the flags come one byte sooner, so the two
// tables can't stand in for each other.
constexpr df_member old_face_1_members[] = {
    {uint_16, offsetof(kv_face, vertices[0]), "vertices[0]"},
    {uint_16, offsetof(kv_face, vertices[1]), "vertices[1]"},
    {uint_16, offsetof(kv_face, vertices[2]), "vertices[2]"},
    {uint_8, offsetof(kv_face, smoothing), "smoothing"},
    {uint_8, offsetof(kv_face, flags), "flags"},
};

// These go to a structure of their own because two fields need converting before they suit a
// `kv_face`: the material is an index, and smoothing also holds the flags. A smoothing of
// 0x00020001, for example, is group bits 0x0001 with flags 0x02.
constexpr df_member old_face_members[] = {
    {uint_16, offsetof(kv_old_face, vertices[0]), "vertices[0]"},
    {uint_16, offsetof(kv_old_face, vertices[1]), "vertices[1]"},
    {uint_16, offsetof(kv_old_face, vertices[2]), "vertices[2]"},
    {uint_16, offsetof(kv_old_face, material), "material"},
    {uint_32, offsetof(kv_old_face, smoothing), "smoothing"},
};

constexpr df_member model_members[] = {
    {uint_16, offsetof(kv_model, flags), "flags"},
    {asciz, offsetof(kv_model, identifier), "identifier"},
};

// With no entry for the flags, this table says nothing about their value. Code that reads a model
// through it has to get them from elsewhere.
constexpr df_member old_model_1_members[] = {
    {asciz, offsetof(kv_model, identifier), "identifier"},
};

// The pivot is a record of its own but lies inside the model, so the offsets count from the start
// of the `kv_model` and not from the pivot.
constexpr df_member pivot_members[] = {
    {scalar, offsetof(kv_model, pivot.v[0]), "pivot.v[X]"},
    {scalar, offsetof(kv_model, pivot.v[1]), "pivot.v[Y]"},
    {scalar, offsetof(kv_model, pivot.v[2]), "pivot.v[Z]"},
};

// The rows of the map transform are three pairs, 6 numbers in all. The colour map and the three
// tables that a material script can name have no entry here, as they are pointers to other
// objects.
constexpr df_member material_members[] = {
    {colour, offsetof(kv_material, colour), "colour"},
    {uint_8, offsetof(kv_material, opacity), "opacity"},
    {ufraction, offsetof(kv_material, ka), "ka"},
    {ufraction, offsetof(kv_material, kd), "kd"},
    {ufraction, offsetof(kv_material, ks), "ks"},
    {scalar, offsetof(kv_material, power), "power"},
    {uint_16, offsetof(kv_material, flags), "flags"},
    {vector2, offsetof(kv_material, map_transform.m[0]), "map_transform.m[0]"},
    {vector2, offsetof(kv_material, map_transform.m[1]), "map_transform.m[1]"},
    {vector2, offsetof(kv_material, map_transform.m[2]), "map_transform.m[2]"},
    {uint_8, offsetof(kv_material, index_base), "index_base"},
    {uint_8, offsetof(kv_material, index_range), "index_range"},
    {asciz, offsetof(kv_material, identifier), "identifier"},
};

// Only the description of the image is listed. The pixels have no entry.
constexpr df_member pixelmap_members[] = {
    {enum_8, offsetof(kv_pixelmap, type), "type", pixel_type_names},
    {uint_16, offsetof(kv_pixelmap, row_bytes), "row_bytes"},
    {uint_16, offsetof(kv_pixelmap, width), "width"},
    {uint_16, offsetof(kv_pixelmap, height), "height"},
    {uint_16, offsetof(kv_pixelmap, origin_x), "origin_x"},
    {uint_16, offsetof(kv_pixelmap, origin_y), "origin_y"},
    {asciz, offsetof(kv_pixelmap, identifier), "identifier"},
};

// The links, the depth and the pointers to model, material and type record are left out, since
// addresses mean nothing in a file. The transform is described by the five tables below.
constexpr df_member actor_members[] = {
    {enum_8, offsetof(kv_actor, type), "type", actor_types},
    {enum_8, offsetof(kv_actor, render_style), "render_style", render_styles},
    {asciz, offsetof(kv_actor, identifier), "identifier"},
};

// This table and the next four each cover one form of `kv_transform::t`. None lists the type of
// the transform, so whoever picks a table must also set the type that goes with it.
constexpr df_member transform_matrix34_members[] = {
    {vector3, offsetof(kv_transform, t.mat.m[0]), "t.mat.m[0]"},
    {vector3, offsetof(kv_transform, t.mat.m[1]), "t.mat.m[1]"},
    {vector3, offsetof(kv_transform, t.mat.m[2]), "t.mat.m[2]"},
    {vector3, offsetof(kv_transform, t.mat.m[3]), "t.mat.m[3]"},
};

// The real part `w` comes last, after `x`, `y` and `z`, and the translation follows.
constexpr df_member transform_quat_members[] = {
    {scalar, offsetof(kv_transform, t.quat.q.x), "t.quat.q.x"},
    {scalar, offsetof(kv_transform, t.quat.q.y), "t.quat.q.y"},
    {scalar, offsetof(kv_transform, t.quat.q.z), "t.quat.q.z"},
    {scalar, offsetof(kv_transform, t.quat.q.w), "t.quat.q.w"},
    {vector3, offsetof(kv_transform, t.quat.t), "t.quat.t"},
};

// The order decides which axes the angles `a`, `b` and `c` turn about, so the angles can't be
// understood without the entry before them.
constexpr df_member transform_euler_members[] = {
    {enum_8, offsetof(kv_transform, t.euler.e.order), "t.euler.e.order", euler_orders},
    {angle, offsetof(kv_transform, t.euler.e.a), "t.euler.e.a"},
    {angle, offsetof(kv_transform, t.euler.e.b), "t.euler.e.b"},
    {angle, offsetof(kv_transform, t.euler.e.c), "t.euler.e.c"},
    {vector3, offsetof(kv_transform, t.euler.t), "t.euler.t"},
};

constexpr df_member transform_look_up_members[] = {
    {vector3, offsetof(kv_transform, t.look_up.look), "t.look_up.look"},
    {vector3, offsetof(kv_transform, t.look_up.up), "t.look_up.up"},
    {vector3, offsetof(kv_transform, t.look_up.t), "t.look_up.t"},
};

constexpr df_member transform_translation_members[] = {
    {vector3, offsetof(kv_transform, t.translate.t), "t.translate.t"},
};

constexpr df_member bounds_members[] = {
    {vector3, offsetof(kv_bounds3, min), "min"},
    {vector3, offsetof(kv_bounds3, max), "max"},
};

constexpr df_member plane_members[] = {
    {vector4, offsetof(kv_plane, eqn), "eqn"},
};

// The inner cone comes before the outer one, although `kv_light` declares them the other way
// round. The offsets keep each angle with its field, so sorting this list to match the structure
// would swap the two in the record.
constexpr df_member light_members[] = {
    {enum_8, offsetof(kv_light, type), "type", light_types},
    {colour, offsetof(kv_light, colour), "colour"},
    {scalar, offsetof(kv_light, attenuation_c), "attenuation_c"},
    {scalar, offsetof(kv_light, attenuation_l), "attenuation_l"},
    {scalar, offsetof(kv_light, attenuation_q), "attenuation_q"},
    {angle, offsetof(kv_light, cone_inner), "cone_inner"},
    {angle, offsetof(kv_light, cone_outer), "cone_outer"},
    {asciz, offsetof(kv_light, identifier), "identifier"},
};

// The width and height of a parallel camera have no entry, so this record does not carry them.
constexpr df_member camera_members[] = {
    {enum_8, offsetof(kv_camera, type), "type", camera_types},
    {angle, offsetof(kv_camera, field_of_view), "field_of_view"},
    {scalar, offsetof(kv_camera, hither_z), "hither_z"},
    {scalar, offsetof(kv_camera, yon_z), "yon_z"},
    {scalar, offsetof(kv_camera, aspect), "aspect"},
    {asciz, offsetof(kv_camera, identifier), "identifier"},
};

} // namespace

// Constants at namespace scope are private to their file by default. These are visible elsewhere
// only because the header, included above, declares them `extern`.
const df_struct_template file_info_template{"file_info", file_info_members, sizeof(file_info)};
const df_struct_template vertex_template{"kv_vertex", vertex_members, sizeof(kv_vertex)};
// The size is that of the whole `kv_vertex`, although two fields are listed, because the offsets
// are into the whole. The record name has to differ from that of `vertex_template`, which
// describes the same structure.
const df_struct_template vertex_uv_template{"kv_vertex_uv", vertex_uv_members, sizeof(kv_vertex)};
const df_struct_template old_vertex_uv_template{"kv_old_vertex_uv", old_vertex_uv_members, sizeof(kv_vertex)};
const df_struct_template face_template{"kv_face", face_members, sizeof(kv_face)};
const df_struct_template old_face_1_template{"kv_old_face_1", old_face_1_members, sizeof(kv_face)};
// This one takes the size of `kv_old_face`, to which its offsets belong. The two face templates
// above fill a `kv_face`.
const df_struct_template old_face_template{"kv_old_face", old_face_members, sizeof(kv_old_face)};
const df_struct_template model_template{"kv_model", model_members, sizeof(kv_model)};
const df_struct_template old_model_1_template{"kv_old_model_1", old_model_1_members, sizeof(kv_model)};
const df_struct_template pivot_template{"kv_pivot", pivot_members, sizeof(kv_model)};
const df_struct_template material_template{"kv_material", material_members, sizeof(kv_material)};
const df_struct_template pixelmap_template{"kv_pixelmap", pixelmap_members, sizeof(kv_pixelmap)};
const df_struct_template actor_template{"kv_actor", actor_members, sizeof(kv_actor)};
// The five transform templates all give the size of the full `kv_transform`, whichever form they
// describe.
const df_struct_template transform_matrix34_template{"kv_transform_matrix34", transform_matrix34_members,
                                                     sizeof(kv_transform)};
const df_struct_template transform_quat_template{"kv_transform_quat", transform_quat_members,
                                                 sizeof(kv_transform)};
const df_struct_template transform_euler_template{"kv_transform_euler", transform_euler_members,
                                                  sizeof(kv_transform)};
const df_struct_template transform_look_up_template{"kv_transform_look_up", transform_look_up_members,
                                                    sizeof(kv_transform)};
const df_struct_template transform_translation_template{"kv_transform_translation",
                                                        transform_translation_members, sizeof(kv_transform)};
const df_struct_template bounds_template{"kv_bounds3", bounds_members, sizeof(kv_bounds3)};
const df_struct_template plane_template{"kv_plane", plane_members, sizeof(kv_plane)};
const df_struct_template light_template{"kv_light", light_members, sizeof(kv_light)};
const df_struct_template camera_template{"kv_camera", camera_members, sizeof(kv_camera)};

} // namespace kv

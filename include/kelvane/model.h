// Models: named meshes of triangles, their preparation for rendering, and their texture coordinates.
#pragma once

#include <kelvane/types.h>

struct kv_actor;
struct kv_material;
struct kv_model;

/// A corner of a mesh.
struct kv_vertex {
    kv_vector3 p;       ///< In model space.
    kv_vector2 map;     ///< 0 to 1.0 spans the colour map once.
    std::uint8_t index; ///< The palette index under `KV_MATF_PRELIT`.
    std::uint8_t red;   ///< The colour under `KV_MATF_PRELIT`.
    std::uint8_t green;
    std::uint8_t blue;
    kv_normal3 normal; ///< Set by preparation.
};

/// A triangle, anticlockwise from the front. Edge k runs from corner k to the next corner.
struct kv_face {
    std::uint16_t vertices[3];
    std::uint16_t edges[3];  ///< Indices among the model's distinct edges. Set by preparation.
    kv_material* material;   ///< Not owned. Null draws it with the actor's material.
    std::uint16_t smoothing; ///< Faces that share a bit are smoothed together.
    std::uint8_t flags;      ///< Bit k hides edge k in the edge style.
    kv_normal3 normal;       ///< Set by preparation.
    kv_scalar distance;      ///< The plane is normal . p = distance. Set by preparation.
};

/// A run of prepared faces of one material. It is never empty.
struct kv_face_group {
    kv_material* material;
    kv_face* faces;
    std::uint16_t nfaces;
};

/// A run of prepared vertices of one material. It is never empty.
struct kv_vertex_group {
    kv_material* material;
    kv_vertex* vertices;
    std::uint16_t nvertices;
};

/// `kv_model::flags`.
enum : std::uint16_t {
    KV_MODF_DONT_WELD = 0x0001,       ///< Equal vertices stay apart.
    KV_MODF_KEEP_ORIGINAL = 0x0002,   ///< The prepared arrays do not replace the source arrays.
    KV_MODF_GENERATE_TAGS = 0x0004,   ///< Preparation fills `face_tags` and `vertex_tags`.
    KV_MODF_QUICK_UPDATE = 0x0010,    ///< Faces keep their order, and smoothing groups are ignored.
    KV_MODF_RENDER_CALLBACK = 0x0020, ///< `render_callback` draws the model.
    KV_MODF_NO_PREPARE = 0x0040,      ///< Preparation leaves the model alone.
};

/// `kv_model::prepared_flags`, beside `KV_PREPARED_REGISTERED`.
enum : std::uint8_t {
    KV_PREPARED_SORTED = 0x02, ///< Face group k and vertex group k have the same material.
    KV_PREPARED_PIVOT = 0x08,  ///< The pivot is not zero.
};

/// What `KvModelPrepare` is to work out.
enum : std::uint16_t {
    KV_MODEL_PREP_POSITIONS = 0x01, ///< Vertices have moved: refresh the planes and normals.
    KV_MODEL_PREP_EDGES = 0x02,
    KV_MODEL_PREP_RADIUS = 0x04,
    KV_MODEL_PREP_FACES = 0x08, ///< Build the prepared arrays and their groups anew.
    KV_MODEL_PREP_BOUNDS = 0x10,
    KV_MODEL_PREP_ALL = 0x7FFF,
};

/// Draws a model in place of its render style. `render_data` is the ordering table in the depth-sort
/// renderer and null in the Z-buffer renderer; `on_screen` is a `KV_ONSCREEN_*`.
using kv_model_render_fn = void (*)(kv_actor* actor, kv_model* model, kv_material* material,
                                    void* render_data, std::uint8_t style, std::int32_t on_screen,
                                    const kv_matrix34* model_to_view, const kv_matrix4* model_to_screen);

/// A hook at the end of `KvModelPrepare`.
using kv_model_update_fn = std::int32_t (*)(kv_model* model, std::uint16_t flags);

/// A named mesh. Its name and arrays are resources under it. Only under `KV_MODF_KEEP_ORIGINAL` may the
/// source arrays be the program's own memory.
struct kv_model {
    const char* identifier;
    kv_vertex* vertices;
    kv_face* faces;
    std::uint16_t nvertices;
    std::uint16_t nfaces;
    kv_vector3 pivot;    ///< The point of the mesh that lies at the actor's origin.
    std::uint16_t flags; ///< `KV_MODF_*`.
    kv_model_render_fn render_callback;
    void* user; ///< For the program.

    // Set by preparation, relative to the pivot.
    kv_scalar radius;
    kv_bounds3 bounds;
    std::uint16_t nprepared_vertices;
    std::uint16_t nprepared_faces;
    kv_face* prepared_faces;
    kv_vertex* prepared_vertices;
    std::uint16_t nface_groups;
    std::uint16_t nvertex_groups;
    kv_face_group* face_groups;
    kv_vertex_group* vertex_groups;
    std::uint16_t nedges;
    std::uint16_t* face_tags;    ///< The source index of each prepared face.
    std::uint16_t* vertex_tags;  ///< The source index of each prepared vertex.
    std::uint8_t prepared_flags; ///< `KV_PREPARED_*`.
    kv_vector3 prepared_pivot;   ///< What has been subtracted from the prepared vertices.
};

/// A model with zeroed arrays and a copy of `name`, which may be null. It is a resource under the anchor.
/// Null after a failure.
kv_model* KvModelAllocate(const char* name, std::uint16_t nvertices, std::uint16_t nfaces);

/// Frees a model with its arrays. Remove it from the registry first.
void KvModelFree(kv_model* model);

/// Readies a new or changed model for rendering, as far as the `KV_MODEL_PREP_*` flags ask. Without
/// `KV_MODF_KEEP_ORIGINAL`, `vertices` and `faces` become the prepared arrays, relative to the pivot; a later
/// preparation with that flag gives `vertices` the pivot back. A bad vertex index, or more than 65535 edges
/// or prepared vertices, is a failure that leaves the model unchanged. Returns what the model-update hook
/// returns, else 0.
std::int32_t KvModelPrepare(kv_model* model, std::uint16_t flags);

/// The projections of `KvModelApplyMap`.
enum : std::int32_t {
    KV_UVMAP_PLANE = 0,    ///< Along z: -1.0 to 1.0 in x and y spans the map.
    KV_UVMAP_SPHERE = 1,   ///< About the y axis.
    KV_UVMAP_CYLINDER = 2, ///< About the y axis.
    KV_UVMAP_DISC = 3,     ///< Angle and distance in the x-y plane.
    KV_UVMAP_NONE = 4,     ///< u = v = 0.
};

/// The axes of `KvModelFitMap`.
enum : std::int32_t {
    KV_AXIS_PLUS_X = 0,
    KV_AXIS_PLUS_Y = 1,
    KV_AXIS_PLUS_Z = 2,
    KV_AXIS_MINUS_X = 3,
    KV_AXIS_MINUS_Y = 4,
    KV_AXIS_MINUS_Z = 5,
};

/// Sets the texture coordinates of the source vertices by projecting their positions, after these have
/// gone through `transform` (null for the identity).
void KvModelApplyMap(kv_model* model, std::int32_t map_type, const kv_matrix34* transform);

/// The transform that takes a prepared model's bounds to the cube from -1.0 to 1.0, and turns two of its
/// axes into x and y. Returns `out`.
kv_matrix34* KvModelFitMap(const kv_model* model, std::int32_t x_axis, std::int32_t y_axis, kv_matrix34* out);

// Actors: the tree that makes up a scene, and the records of its lights, cameras and clip planes.
#pragma once

#include <kelvane/transform.h>
#include <kelvane/types.h>

struct kv_material;
struct kv_model;
struct kv_order_table;

/// `kv_actor::type`.
enum : std::uint8_t {
    KV_ACTOR_NONE = 0, ///< A group.
    KV_ACTOR_MODEL = 1,
    KV_ACTOR_LIGHT = 2,          ///< Has a `kv_light`.
    KV_ACTOR_CAMERA = 3,         ///< Has a `kv_camera`.
    _KV_ACTOR_RESERVED = 4,      // NOLINT(bugprone-reserved-identifier): datafiles spell it so.
    KV_ACTOR_BOUNDS = 5,         ///< Has a `kv_bounds3`. The subtree is skipped when the box is off screen.
    KV_ACTOR_BOUNDS_CORRECT = 6, ///< The same, and the box promises to hold the whole subtree.
    KV_ACTOR_CLIP_PLANE = 7,     ///< Has a `kv_plane`.
};

/// `kv_actor::render_style`. The bounding styles draw a model's box in its place.
enum : std::uint8_t {
    KV_RSTYLE_DEFAULT = 0, ///< Inherited; faces at the root.
    KV_RSTYLE_NONE = 1,
    KV_RSTYLE_POINTS = 2,
    KV_RSTYLE_EDGES = 3,
    KV_RSTYLE_FACES = 4,
    KV_RSTYLE_BOUNDING_POINTS = 5,
    KV_RSTYLE_BOUNDING_EDGES = 6,
    KV_RSTYLE_BOUNDING_FACES = 7,
};

/// A node of a scene. Its subtree inherits its model, material, style and ordering table, none of which
/// it owns; null inherits from above.
struct kv_actor {
    // Kept by `KvActorAdd` and `KvActorRemove`.
    kv_actor* next;
    kv_actor** prev;
    kv_actor* children; ///< Newest first.
    kv_actor* parent;
    std::uint16_t depth; ///< How many ancestors it has.

    std::uint8_t type; ///< `KV_ACTOR_*`.
    const char* identifier;
    kv_model* model;
    kv_material* material;
    std::uint8_t render_style;   ///< `KV_RSTYLE_*`.
    kv_order_table* order_table; ///< For the depth-sort renderer.
    kv_transform transform;      ///< From its own space to its parent's.
    void* type_record;           ///< The record that its type has, or null.
};

/// `kv_light::type`.
enum : std::uint8_t {
    KV_LIGHT_POINT = 0,
    KV_LIGHT_DIRECT = 1,
    KV_LIGHT_SPOT = 2,
    KV_LIGHT_KIND_MASK = 3,
    KV_LIGHT_VIEW = 4, ///< Added to a kind: the light is evaluated in view space.
};

/// A light, which shines down its actor's -z axis. At distance d it is divided by c + l d + q d^2.
struct kv_light {
    const char* identifier;
    std::uint8_t type; ///< `KV_LIGHT_*`.
    kv_colour colour;
    kv_scalar attenuation_c;
    kv_scalar attenuation_l;
    kv_scalar attenuation_q;
    kv_angle cone_outer; ///< From a spot light's axis to where its light ends.
    kv_angle cone_inner; ///< From a spot light's axis to where it starts to fade.
};

/// `kv_camera::type`.
enum : std::uint8_t { KV_CAMERA_PARALLEL = 0, KV_CAMERA_PERSPECTIVE = 1 };

/// A camera, which looks down its actor's -z axis. In perspective, drawing starts at a distance of
/// 2 hither yon / (hither + yon).
struct kv_camera {
    const char* identifier;
    std::uint8_t type;      ///< `KV_CAMERA_*`.
    kv_angle field_of_view; ///< From the bottom of the view to its top.
    kv_scalar hither_z;     ///< The near distance.
    kv_scalar yon_z;        ///< The far distance.
    kv_scalar aspect;       ///< Width over height.
    kv_scalar width;        ///< A parallel camera sees this far to each side...
    kv_scalar height;       ///< ...and this far up and down.
};

/// A clip plane (a, b, c, d) in its actor's space.
struct kv_plane {
    kv_vector4 eqn;
};

/// An actor with an identity matrix and no parent, as a resource under the anchor. `type_record` stays
/// the caller's; for null the actor gets a default record of its own. Null after a failure.
kv_actor* KvActorAllocate(std::uint8_t type, void* type_record);

/// Takes an actor from its parent and frees it with its subtree. Lights, clip planes and the environment
/// among them are disabled.
void KvActorFree(kv_actor* actor);

/// Makes `child`, which has no parent, the first child of `parent`. Returns `child`.
kv_actor* KvActorAdd(kv_actor* parent, kv_actor* child);

/// Takes an actor from its parent, if it has one, and returns it.
kv_actor* KvActorRemove(kv_actor* actor);

/// Moves an actor under `parent`, keeping its place in the world as far as its type of transform can.
/// Returns the actor, or null with nothing changed when `parent` lies in the actor's own subtree.
kv_actor* KvActorRelink(kv_actor* parent, kv_actor* actor);

/// Enumerates the children, newest first. The callback may remove the child it is given.
std::int32_t KvActorEnum(kv_actor* parent, kv_enum_fn callback, void* argument);

/// Stores up to `max` actors below `root` whose names match a path of patterns such as "body/wheel*",
/// depth first, and returns how many.
std::int32_t KvActorSearchMany(kv_actor* root, const char* path, kv_actor** actors, std::int32_t max);

/// The first actor that `KvActorSearchMany` finds, or null.
kv_actor* KvActorSearch(kv_actor* root, const char* path);

/// The matrix from the space of `from` to that of `to`. Returns the simplest `KV_TRANSFORM_*` that is
/// known to hold it. When the side of `to` has no inverse, that side counts as the identity.
std::uint8_t KvActorToActorMatrix34(kv_matrix34* out, const kv_actor* from, const kv_actor* to);

/// The matrix from an actor's space to a camera's clip space. Returns the `KV_CAMERA_*` of the
/// projection, or -1 with `out` as it was when the camera has none.
std::int32_t KvActorToScreenMatrix4(kv_matrix4* out, const kv_actor* actor, const kv_actor* camera);

/// The box, in an actor's own space, around the prepared models of its subtree; empty when there are
/// none. Returns `out`, or null after a failure.
kv_bounds3* KvActorToBounds(kv_bounds3* out, const kv_actor* actor);

/// The matrix that takes the cube from -1.0 to 1.0 to a box. Returns `out`.
kv_matrix34* KvBoundsToMatrix34(kv_matrix34* out, const kv_bounds3* bounds);

/*
 * Draws an actor tree with an explicit stack in place of recursion, handing placement, model,
 * material, ordering table and style from parent to child by value. For each actor, ZbActorRender
 * merges the actor's own settings, moves the placement, and then either draws a model or tests a
 * bounding box; its result decides whether the children are pushed. The placement reaches the
 * renderer through scene_state, which gets its starting value back when the walk ends.
 */
#include "render/actor_walk.h"

#include "core/math/vector.h"
#include "core/runtime/stack.h"
#include "render/on_screen.h"

namespace kv {
namespace {

/// What an actor passes down to its children.
struct Inheritance {
    Placement placement;
    kv_model* model;
    kv_material* material;
    kv_order_table* order_table;
    std::uint8_t style;
    bool all_on_screen; ///< A box above has promised it, so nothing need be tested.
};

/// Siblings that are still to be visited.
struct Level {
    // Never null while the level is on the stack: only a non-null child list is pushed, and the
    // walk pops a level as it takes the last sibling.
    kv_actor* next;
    Inheritance inheritance;
};

void Inherit(const kv_actor& actor, Inheritance& inheritance)
{
    if (actor.model)
        inheritance.model = actor.model;
    if (actor.material)
        inheritance.material = actor.material;
    if (actor.order_table && inheritance.order_table)
        inheritance.order_table = actor.order_table;
    if (actor.render_style != KV_RSTYLE_DEFAULT)
        inheritance.style = actor.render_style;
}

/// Moves a placement from the actor's parent to the actor. False if the actor cannot be placed.
bool Place(const kv_actor& actor, Placement& placement)
{
    // The parent's placement already serves, so the matrix products are saved.
    if (actor.transform.type == KV_TRANSFORM_IDENTITY)
        return true;
    kv_matrix34 to_parent = identity_matrix34;
    KvTransformToMatrix34(&to_parent, &actor.transform);

    if (scene_state.has_environment)
        placement.model_to_environment = Product(to_parent, placement.model_to_environment);
    // Actors on other branches can have the same depth, so the actor itself must match too.
    if (actor.depth <= max_camera_depth && scene_state.camera_path[actor.depth].actor == &actor)
        return PlaceCameraAncestor(placement, actor.depth);
    placement.model_to_view = Product(to_parent, placement.model_to_view);
    placement.model_to_screen = Product(to_parent, placement.model_to_screen);
    return true;
}

std::int32_t Classify(const kv_bounds3& box, const Inheritance& inheritance)
{
    if (inheritance.all_on_screen)
        return KV_ONSCREEN_IN;
    return OnScreenCheck(box, inheritance.placement.model_to_screen);
}

void RenderIfSeen(kv_actor& actor, const Inheritance& inheritance)
{
    if (!inheritance.model)
        return;
    const std::int32_t on_screen = Classify(inheritance.model->bounds, inheritance);
    if (on_screen == KV_ONSCREEN_OUT)
        return;
    // The call below does not carry the placement, so it must be stored first.
    scene_state.placement = inheritance.placement;
    scene_state.renderer->model_actor_render({&actor, inheritance.model, inheritance.material,
                                              inheritance.order_table, inheritance.style, on_screen});
}

/// Draws one actor, and turns what it inherits into what it passes on. Returns whether its children are to
/// be walked.
bool ZbActorRender(kv_actor& actor, Inheritance& inheritance)
{
    // False also keeps the walk away from the children, so KV_RSTYLE_NONE hides a whole subtree.
    if ((!actor.children && actor.type != KV_ACTOR_MODEL) || actor.render_style == KV_RSTYLE_NONE)
        return false;
    Inherit(actor, inheritance);
    if (!Place(actor, inheritance.placement))
        return false;

    if (actor.type == KV_ACTOR_MODEL) {
        RenderIfSeen(actor, inheritance);
    } else if ((actor.type == KV_ACTOR_BOUNDS || actor.type == KV_ACTOR_BOUNDS_CORRECT) &&
               actor.type_record) {
        // The box is tested after Place, so it is taken in the actor's own space, transform
        // included.
        const std::int32_t on_screen =
            Classify(*static_cast<const kv_bounds3*>(actor.type_record), inheritance);
        if (on_screen == KV_ONSCREEN_OUT)
            return false;
        // A plain KV_ACTOR_BOUNDS box can reject its subtree, but the models below it are still
        // tested one by one.
        if (on_screen == KV_ONSCREEN_IN && actor.type == KV_ACTOR_BOUNDS_CORRECT)
            inheritance.all_on_screen = true;
    }
    return actor.children != nullptr;
}

} // namespace

void WalkActors(const Renderer& renderer, kv_actor& root, kv_order_table* order_table)
{
    if (!IsSceneOpen(renderer))
        return;
    const Placement start = scene_state.placement;
    Inheritance inheritance{.placement = start,
                            .model = kv_library_state.default_model,
                            .material = kv_library_state.default_material,
                            .order_table = order_table,
                            .style = KV_RSTYLE_DEFAULT};

    Stack<Level> levels;
    kv_actor* actor = &root;
    for (;;) {
        // If the push fails, the walk ends and the actors not yet visited stay undrawn.
        if (ZbActorRender(*actor, inheritance) && !levels.Push({actor->children, inheritance}))
            break;
        // A callback may have closed the scene.
        if (levels.Empty() || !IsSceneOpen(renderer))
            break;
        Level& level = levels.Top();
        actor = level.next;
        inheritance = level.inheritance;
        // Stepping on before the actor is drawn lets a finished level go early, so a chain of only
        // children never needs more than one level. With children A and B under the root and C
        // under A, the order is root, A, C, B.
        level.next = actor->next;
        if (!level.next)
            levels.Pop();
    }
    scene_state.placement = start;
}

} // namespace kv

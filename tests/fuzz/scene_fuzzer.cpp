// Builds a scene from the input and draws it with either renderer into a window. Nothing may fault or hang,
// and no pixel outside the window may change. Most values are of a size that can be seen; some are extreme.
#include "tests/fuzz/file_fuzzing.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

namespace kv::fuzz {
namespace {

constexpr std::uint32_t border_colour = 0x5A5A5A;

// The window that CheckRectangle compares with. DrawBuffered sets it before it installs the
// callback.
const kv_pixelmap* drawn_window;

void CheckRectangle(kv_actor*, kv_model*, kv_material*, void*, std::uint8_t, const kv_matrix4*,
                    const std::int32_t rectangle[4])
{
    // The right and bottom edges are inclusive. With window_x 3 and width 10, the left edge may be
    // 3 or more and the right edge 12 at most.
    const kv_pixelmap& window = *drawn_window;
    Require(rectangle[0] >= window.window_x && rectangle[2] < window.window_x + window.width &&
                rectangle[1] >= window.window_y && rectangle[3] < window.window_y + window.height,
            "a model's rectangle lies in the window");
}

void CheckBorder(const kv_pixelmap& whole, const kv_pixelmap& window)
{
    // Cuts the fill value to what a pixel can hold: 0x5A at 8 bits, 0x5A5A at 16.
    const std::uint32_t expected = border_colour & ((1U << KvPixelTypeBits(&whole)) - 1);
    for (std::int16_t y = 0; y < whole.height; ++y) {
        for (std::int16_t x = 0; x < whole.width; ++x) {
            const bool inside = x >= window.window_x && x < window.window_x + window.width &&
                                y >= window.window_y && y < window.window_y + window.height;
            Require(inside || KvPixelmapPixelGet(&whole, x, y) == expected,
                    "nothing outside the window is drawn");
        }
    }
}

class RandomScene {
public:
    RandomScene(const std::uint8_t* data, std::size_t size) : input_(data, size)
    {
        // The order matters: the faces of a model pick from the materials, and the actors pick
        // from both lists, so each list is filled before it is used.
        for (int k = 0; k < 3; ++k)
            materials_.push_back(Material());
        for (int k = 0; k < 2; ++k)
            models_.push_back(Model());
        // The root must be there first, as AddActor picks a parent from this list. The model added
        // next can only hang from the root.
        actors_ = {KvActorAllocate(KV_ACTOR_NONE, nullptr)};
        AddActor(KV_ACTOR_MODEL)->transform.t.mat[3][2] = KvScalar(-4);
        // Half of the actors are models. The others may have any type up to one past the clip
        // plane's.
        for (int count = UpTo(8); count > 0; --count)
            AddActor(OneIn(2) ? KV_ACTOR_MODEL : UpTo(KV_ACTOR_CLIP_PLANE + 1));
        // The camera's parent is picked at random as well, so it may move with any actor made
        // before it.
        camera_ = AddActor(KV_ACTOR_CAMERA);
        if (OneIn(3))
            KvEnvironmentSet(Pick(actors_));
    }

    void Draw()
    {
        // Each pixelmap is filled with the border value as a whole, and then just the window of
        // the depth map with the farthest depth. What surrounds the windows keeps the border value
        // for the two checks at the end.
        const std::uint32_t order = OneIn(4) ? KV_PMCREATE_BOTTOM_UP : 0;
        kv_pixelmap* colour = KvPixelmapCreate(colour_type_, 40, 28, nullptr, order);
        kv_pixelmap* depth = KvPixelmapMatch(colour, KV_PMMATCH_DEPTH_16);
        KvPixelmapFill(colour, border_colour);
        KvPixelmapFill(depth, border_colour);
        // A window may be empty or be asked to reach past the edge: x 4 with width 40 ends at 44
        // on a map 40 wide. The checks therefore read the window's own fields and not these
        // values.
        const int x = UpTo(4);
        const int y = UpTo(4);
        const int width = 40 - UpTo(40);
        const int height = 28 - UpTo(28);
        kv_pixelmap* colour_window = KvPixelmapCreateWindow(colour, x, y, width, height);
        kv_pixelmap* depth_window = KvPixelmapCreateWindow(depth, x, y, width, height);
        KvPixelmapFill(depth_window, 0xFFFF);

        if (OneIn(2))
            DrawSorted(colour_window);
        else
            DrawBuffered(colour_window, depth_window);
        CheckBorder(*colour, *colour_window);
        CheckBorder(*depth, *depth_window);
    }

private:
    // Both ends are included. Once the input has run out the result is 0, so what is picked then
    // is the first item or the usual value.
    int UpTo(int most) { return input_.ConsumeIntegralInRange(0, most); }

    /// False once the input has run out, so that what is left of the scene is plain.
    bool OneIn(int n) { return UpTo(n - 1) == n - 1; }

    // The list must not be empty, or the range would end below zero.
    template <typename Item>
    Item Pick(const std::vector<Item>& items)
    {
        return items[UpTo(static_cast<int>(items.size()) - 1)];
    }

    /// Usually within 4.0 of `usual`.
    kv_scalar Scalar(kv_scalar usual = 0)
    {
        // One value in 16 is extreme: any bit pattern, shifted down by 0 to 31 places so that all
        // magnitudes turn up.
        if (OneIn(16))
            return input_.ConsumeIntegral<kv_scalar>() >> UpTo(31);
        // The cast maps 0 through 255 to -128 through 127, in steps of 1/32. A draw of 128 gives
        // -4.0, and a draw of 0 gives the usual value itself.
        return usual + static_cast<std::int8_t>(UpTo(255)) * (KV_ONE / 32);
    }

    kv_vector3 Vector() { return {Scalar(), Scalar(), Scalar()}; }

    kv_pixelmap* Map()
    {
        // A side of 0 stands for an irregular map, whose width and height are drawn below and may
        // be zero. The others are 8-bit indexed and usually square.
        const int side = Pick<int>({0, 64, 256, 1024});
        const std::uint8_t type = side       ? std::uint8_t{KV_PMT_INDEX_8}
                                  : OneIn(4) ? UpTo(KV_PMT_INDEXA_88)
                                             : colour_type_;
        const std::uint16_t width = side ? side : UpTo(260);
        const std::uint16_t height = side && !OneIn(8) ? side : UpTo(9);
        kv_pixelmap* map =
            KvPixelmapCreate(type, width, height, nullptr, OneIn(8) ? KV_PMCREATE_BOTTOM_UP : 0);
        KvPixelmapFill(map, 1 + UpTo(255));
        // A map may also lack pixel memory, which a renderer has to cope with.
        if (OneIn(16))
            map->pixels = nullptr;
        // The window asks for the full size of its parent from an origin of up to 3, so it can
        // reach past the parent's edge.
        return OneIn(8) ? KvPixelmapCreateWindow(map, UpTo(3), UpTo(3), width, height) : map;
    }

    kv_material* Material()
    {
        kv_material* material = KvMaterialAllocate(nullptr);
        material->flags = OneIn(16) ? input_.ConsumeIntegral<std::uint32_t>() : UpTo(0x7FFF);
        // Runs from 0 to 0xFF00, just below 1.0.
        material->ks = UpTo(255) << 8;
        material->power = Scalar(KvScalar(20));
        material->index_base = UpTo(255);
        material->map_transform = {{{Scalar(KV_ONE), 0}, {0, Scalar(KV_ONE)}, {Scalar(), 0}}};
        material->colour_map = OneIn(2) ? Map() : nullptr;
        material->index_shade = OneIn(2) ? Map() : nullptr;
        return material;
    }

    kv_model* Model()
    {
        const int nvertices = 3 + UpTo(3);
        kv_model* model = KvModelAllocate(nullptr, nvertices, UpTo(6));
        for (int v = 0; v < nvertices; ++v)
            model->vertices[v] = {
                .p = Vector(), .map = {Scalar(), Scalar()}, .index = std::uint8_t(UpTo(255))};
        for (int f = 0; f < model->nfaces; ++f) {
            kv_face& face = model->faces[f];
            // The remainder keeps each index below nvertices: with 4 vertices, corner 2 and a draw
            // of 3 give 5 % 4 = 1. Corners may coincide, which makes a face without area.
            for (int k = 0; k < 3; ++k)
                face.vertices[k] = (k + UpTo(nvertices - 1)) % nvertices;
            face.material = OneIn(2) ? Pick(materials_) : nullptr;
            face.smoothing = UpTo(3);
            face.flags = UpTo(7);
        }
        // Only these three flags may be set by the input; the mask drops the rest.
        model->flags = UpTo(255) & (KV_MODF_QUICK_UPDATE | KV_MODF_KEEP_ORIGINAL | KV_MODF_DONT_WELD);
        KvModelPrepare(model, OneIn(8) ? UpTo(0x1F) : KV_MODEL_PREP_ALL);
        // Comes after the preparation, so that the random bounds are the ones drawn with. They
        // need not enclose the vertices, and the minimum may exceed the maximum.
        if (OneIn(8))
            model->bounds = {Vector(), Vector()};
        return model;
    }

    void Transform(kv_transform& transform)
    {
        // The matrix is filled in first and the type changed last, so one transform in eight has
        // its matrix data read as another type, or as an unknown one.
        kv_matrix34& m = transform.t.mat;
        if (OneIn(2))
            m[3] = Vector();
        if (OneIn(2))
            KvMatrix34PreRotateY(KvMatrix34PreRotateX(&m, UpTo(255) << 8), UpTo(255) << 8);
        if (OneIn(4))
            KvMatrix34PreScale(&m, Scalar(KV_ONE), Scalar(KV_ONE), Scalar(KV_ONE));
        if (OneIn(8))
            transform.type = UpTo(KV_TRANSFORM_IDENTITY + 1);
    }

    void FillTypeRecord(const kv_actor& actor)
    {
        // Every record must match the actor's type, since the casts below are not checked. Types
        // not named here keep the record that they were allocated with.
        const auto angle = [&](int usual) { return static_cast<kv_angle>(usual + (UpTo(255) << 8)); };
        if (actor.type == KV_ACTOR_LIGHT) {
            *static_cast<kv_light*>(actor.type_record) = {
                nullptr,  std::uint8_t(UpTo(7)), 0xFF8040,   Scalar(KV_ONE), Scalar(),
                Scalar(), angle(9000),           angle(4000)};
        } else if (actor.type == KV_ACTOR_CAMERA) {
            *static_cast<kv_camera*>(actor.type_record) = {nullptr,
                                                           std::uint8_t(1 ^ UpTo(3)),
                                                           angle(12000),
                                                           Scalar(KV_ONE),
                                                           Scalar(KvScalar(10)),
                                                           Scalar(KV_ONE),
                                                           Scalar(KvScalar(3)),
                                                           Scalar(KvScalar(3))};
        } else if (actor.type == KV_ACTOR_CLIP_PLANE) {
            static_cast<kv_plane*>(actor.type_record)->eqn = {Scalar(), Scalar(), Scalar(), Scalar()};
        } else if (actor.type == KV_ACTOR_BOUNDS || actor.type == KV_ACTOR_BOUNDS_CORRECT) {
            *static_cast<kv_bounds3*>(actor.type_record) = {Vector(), Vector()};
        }
    }

    kv_actor* AddActor(std::uint8_t type)
    {
        // The parent is picked before the new actor joins the list, so an actor can never hang
        // below itself and the tree has no cycle.
        kv_actor* actor = KvActorAdd(Pick(actors_), KvActorAllocate(type, nullptr));
        actors_.push_back(actor);
        Transform(actor->transform);
        FillTypeRecord(*actor);
        actor->model = OneIn(2) ? Pick(models_) : nullptr;
        actor->material = OneIn(4) ? nullptr : Pick(materials_);
        actor->render_style = UpTo(KV_RSTYLE_BOUNDING_FACES + 1);
        // Lights are enabled as they should be, and one other actor in 32 is enabled as a light
        // although it is none. The clip planes below work the same way.
        if (type == KV_ACTOR_LIGHT || OneIn(32))
            KvLightEnable(actor);
        if (type == KV_ACTOR_CLIP_PLANE || OneIn(32))
            KvClipPlaneEnable(actor);
        return actor;
    }

    void DrawBuffered(kv_pixelmap* colour, kv_pixelmap* depth)
    {
        KvZbBegin(colour_type_, KV_PMT_DEPTH_16);
        // Set before the render, during which the callback reads it.
        drawn_window = colour;
        KvZbBoundsCallbackSet(CheckRectangle);
        KvZbSceneRenderAll(actors_[0], camera_, colour, depth);
        KvZbEnd();
    }

    void DrawSorted(kv_pixelmap* colour)
    {
        // Each table and the heap have a block to themselves, whose ends the sanitizer guards.
        std::vector<std::vector<kv_primitive*>> buckets(actors_.size());
        // Sized at once and never grown, because the actors keep pointers to its elements.
        std::vector<kv_order_table> tables(actors_.size());
        for (std::size_t k = 0; k < actors_.size(); ++k) {
            // A table has 0 to 7 buckets, so some have none at all.
            buckets[k].resize(UpTo(8));
            tables[k] = {buckets[k].data(),    std::uint32_t(buckets[k].size()), nullptr, Scalar(), Scalar(),
                         std::uint8_t(UpTo(1))};
            // Picks among the tables filled so far, 0 through k, so several actors can share one.
            // These pointers hold only until this method returns, so a scene is drawn once.
            actors_[k]->order_table = OneIn(3) ? &tables[UpTo(static_cast<int>(k))] : nullptr;
        }
        // Shifts the start of the heap by up to 7 bytes to try each alignment. Half of the heaps
        // have 2000 bytes or fewer, so that primitives can run out in the middle of a scene.
        const int misalignment = UpTo(7);
        std::vector<char> heap(misalignment + (OneIn(2) ? UpTo(2000) : 30000));

        // The size passed leaves out the shifted bytes, so the renderer's heap ends exactly where
        // the block does.
        KvZsBegin(colour_type_, heap.data() + misalignment, heap.size() - misalignment);
        KvZsDefaultOrderTableClear();
        KvZsSceneRenderAll(actors_[0], camera_, colour, 0, UpTo(KV_SORT_MEAN));
        KvZsEnd();
    }

    // Must stay the first member: the initialiser of colour_type_ already draws from it.
    FuzzedDataProvider input_;
    std::uint8_t colour_type_ = Pick<std::uint8_t>({KV_PMT_INDEX_8, KV_PMT_RGB_555, KV_PMT_RGB_888});
    std::vector<kv_material*> materials_;
    std::vector<kv_model*> models_;
    std::vector<kv_actor*> actors_;
    kv_actor* camera_;
};

} // namespace
} // namespace kv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made before the scene and destroyed after it. The scene frees nothing itself, so its objects
    // last until the library ends.
    const kv::fuzz::FuzzedLibrary library;
    kv::fuzz::RandomScene(data, size).Draw();
    return 0;
}

// Keys, buckets, the order of tables, and the primitive heap.
#include "core/math/arithmetic.h"
#include "tests/render/scene_test.h"
#include "zsort/order_table.h"

#include <deque>

namespace kv::test {
namespace {

using testing::SizeIs;

class OrderTable : public SceneTest {
protected:
    /// With this camera, a primitive's depth is an eighth of its distance beyond 1.
    OrderTable()
    {
        Begin(Method::DepthSort);
        UseParallelCamera(4);
        // With the far plane at 9, depth runs from 0 at distance 1 to 1 at distance 9. A card at z
        // = -5 has depth (5 - 1) / 8 = 0.5.
        Camera().yon_z = KvScalar(9);
    }

    kv_order_table* MakeTable(std::size_t nbuckets, double min, double max)
    {
        std::vector<kv_primitive*>& buckets = buckets_.emplace_back(nbuckets);
        return &tables_.emplace_back(kv_order_table{buckets.data(), std::uint32_t(nbuckets), nullptr,
                                                    RealToScalar(min), RealToScalar(max)});
    }

    /// A triangle of one palette index that covers the probed pixel.
    kv_actor* AddCard(double sort_depth, int index, kv_order_table* table = nullptr)
    {
        kv_actor* actor = AddModel({0, 0, -1 - 8 * sort_depth}, MakeTriangle(), MakeMaterial(0));
        actor->material->index_base = index;
        KvZsActorOrderTableSet(actor, table);
        return actor;
    }

    /// The index of the card that is drawn last.
    std::uint32_t TopCard()
    {
        // Emptying the fixture's own tables before each render lets a test call this repeatedly
        // while it changes ranges or actors in between.
        for (kv_order_table& table : tables_)
            KvZsOrderTableClear(&table);
        Render();
        return Pixel(165, 95);
    }

    /// Which bucket a key goes to, or -1.
    static int BucketOf(kv_order_table& table, kv_scalar key)
    {
        kv_primitive primitive{.key = key};
        // The table is emptied first, so the one bucket that can hold the primitive afterwards is
        // the one its key chose. With no buckets the search ends at once and gives -1.
        ZsOrderTableDepthRange(*KvZsOrderTableClear(&table), {}, {});
        PushPrimitive(table, primitive);
        const auto end = table.buckets + table.nbuckets;
        const auto found = std::find(table.buckets, end, &primitive);
        // The primitive lives on this function's stack, so the table must not keep a pointer to it
        // after the return. This matters most for the default table, which outlives the test.
        KvZsOrderTableClear(&table);
        return found == end ? -1 : static_cast<int>(found - table.buckets);
    }

private:
    // Deques, because adding a table must not move the earlier ones: tests and actors hold
    // pointers to them, and each table points into its own vector of buckets.
    std::deque<std::vector<kv_primitive*>> buckets_;
    std::deque<kv_order_table> tables_;
};

TEST_F(OrderTable, KeysGoToBucketsByATruncatedScaleAndClampAtBothEnds)
{
    // The values fit 256 buckets over keys 0 to 10. The scale 256 / 10 = 25.6 is truncated in
    // 16.16, so 2.5 comes out just short of 64 and goes to bucket 63, and 5 goes to 127. For 1300
    // the product is 33280, more than a 16.16 number can hold, and the key must still end in the
    // last bucket.
    const std::pair<double, int> cases[] = {{0, 0},         {0.0625, 1}, {2.5, 63},  {5, 127},
                                            {9.99998, 255}, {10, 255},   {11, 255},  {1300, 255},
                                            {32767, 255},   {-0.5, 0},   {-32768, 0}};
    for (const auto& [key, bucket] : cases)
        EXPECT_EQ(BucketOf(*KvZsDefaultOrderTable(), RealToScalar(key)), bucket) << key;
}

TEST_F(OrderTable, ATableThatCannotBeScaledStillSorts)
{
    // An empty range, one so narrow that its scale of about 8 / 0.0001 = 80000 does not fit in
    // 16.16, and one that runs backwards. A key at the near end still goes to the first bucket and
    // a larger one to the last.
    for (const double max : {3.0, 3.0001, 2.0}) {
        EXPECT_EQ(BucketOf(*MakeTable(8, 3, max), KvScalar(3)), 0) << max;
        EXPECT_EQ(BucketOf(*MakeTable(8, 3, max), KvScalar(4)), 7) << max;
    }
    // The range is 60000 wide, which a signed 16.16 number cannot hold. The key lies 50000 / 60000
    // of the way along, and 8 times that is 6.67, so bucket 6.
    EXPECT_EQ(BucketOf(*MakeTable(8, -30000, 30000), KvScalar(20000)), 6);
    EXPECT_EQ(BucketOf(*MakeTable(0, 0, 1), 0), -1);
}

TEST_F(OrderTable, KeysFollowTheSortMode)
{
    // Depths 1/8, 2/8 and 6/8; the edge looked at joins the first two.
    kv_actor* actor = AddModel({}, MakeModel({{0, 0, -2}, {1, 0, -3}, {0, 1, -7}}, {{0, 1, 2}}));
    // The triangle's mean is the sum 9/8 times a third, and a third of 65536 is truncated to
    // 21845. That makes 24575, one less than an exact 3/8. The edge's mean, (1/8 + 2/8) / 2 =
    // 3/16, is exact.
    const struct {
        std::uint32_t mode;
        kv_scalar triangle, line;
    } cases[] = {
        {KV_SORT_NEAREST, KV_ONE / 8, KV_ONE / 8},
        {KV_SORT_FARTHEST, 6 * KV_ONE / 8, 2 * KV_ONE / 8},
        {KV_SORT_MEAN, 9 * 21845 / 8, 3 * KV_ONE / 16},
    };
    for (const auto& [mode, triangle, line] : cases) {
        sort_mode = mode;
        actor->render_style = KV_RSTYLE_FACES;
        EXPECT_EQ(Capture().at(0).primitive.key, triangle);
        actor->render_style = KV_RSTYLE_EDGES;
        EXPECT_EQ(Capture().at(0).primitive.key, line);
        actor->render_style = KV_RSTYLE_POINTS;
        // A point has a single vertex, so in each sort mode its key is simply that vertex's depth.
        const Inserted point = Capture().at(0);
        EXPECT_EQ(point.primitive.key, Wrap(point.vertices[0].sz));
        EXPECT_EQ(DrawnPixels(), 0) << "the callback linked nothing";
    }
}

TEST_F(OrderTable, NearerCoversFartherAndABucketIsDrawnInReverse)
{
    // The newest actor is inserted first.
    AddCard(0.8, 1);
    AddCard(0.2, 2);
    AddCard(0.5, 3);
    EXPECT_EQ(TopCard(), 2U);
    // With one bucket depth no longer decides. The cards go in as 3, 2, 1 and are drawn as 1, 2,
    // 3, which leaves 3 on top.
    world->order_table = MakeTable(1, 0, 1);
    EXPECT_EQ(TopCard(), 3U);
}

TEST_F(OrderTable, AnActorsTableIsDrawnWhereItsFarEndLies)
{
    world->order_table = MakeTable(10, 0, 1);
    AddCard(0.55, 1);
    kv_order_table* table = MakeTable(4, 0, 0);
    kv_actor* card = AddCard(0.9, 2, table);
    EXPECT_EQ(KvZsActorOrderTableGet(card), table);
    // Card 1 lies in bucket 5 of the world's table. A far end of 0.65 puts the other table at
    // bucket 6, drawn earlier, and 0.45 at bucket 4, drawn later. Far ends of 5 and -1 clamp to
    // the last and first buckets. Card 2's own depth of 0.9 plays no part in this, or it would
    // never come out on top.
    for (const auto& [far_end, top] : {std::pair{5.0, 1U}, {0.65, 1U}, {0.45, 2U}, {-1.0, 2U}}) {
        table->max = RealToScalar(far_end);
        EXPECT_EQ(TopCard(), top) << far_end;
    }
}

TEST_F(OrderTable, ListedTablesAreDrawnFarthestFirstAndOnlyOnce)
{
    kv_order_table* shared = MakeTable(4, 0, 0.5);
    AddCard(0.1, 1, MakeTable(4, 0, 0.9));
    AddCard(0.3, 2, shared);
    AddCard(0.1, 3, MakeTable(4, 0, 0.7));
    Add(KV_ACTOR_MODEL, {0, 0, -2}, AddCard(0.1, 4, shared))->material = MakeMaterial(0);
    // The tables are drawn by far end: 0.9, 0.7, then the shared one at 0.5. Inside that one, card
    // 4 at depth 0.1 is drawn after card 2 at 0.3.
    EXPECT_EQ(TopCard(), 4U);
    // The newest actor heads the list of children, so this takes away card 4 and leaves card 2 in
    // the shared table.
    KvActorFree(world->children);
    // The new card is visited first, so its table is listed before the shared one, which has the
    // same far end.
    AddCard(0.9, 5, MakeTable(4, 0, 0.5));
    EXPECT_EQ(TopCard(), 2U) << "of two equal tables, the one listed later is drawn later";
}

TEST_F(OrderTable, ATableCanTakeItsRangeFromEachModel)
{
    kv_order_table* table = MakeTable(4, 0, 0);
    table->flags = KV_ORDER_TABLE_BOUNDS;
    kv_actor* actor = AddCard(0.5, 1, table);
    EXPECT_EQ(TopCard(), 1U) << "a flat model has no range";
    // The cube's centre is at distance 5 and its faces at 4 and 6, so the depths run from (4 - 1)
    // / 8 = 0.375 to (6 - 1) / 8 = 0.625.
    actor->model = MakeCube();
    EXPECT_EQ(TopCard(), 1U);
    EXPECT_EQ(table->min, KvScalar(0.375));
    EXPECT_EQ(table->max, KvScalar(0.625));
}

TEST_F(OrderTable, ACallbackCanLinkPrimitivesItself)
{
    AddCard(0.2, 1);
    AddCard(0.8, 2);
    const kv_primitive_insert_fn farthest_on_top = [](kv_primitive* primitive, kv_actor* actor,
                                                      kv_model* model, kv_material* material,
                                                      kv_order_table* table, const kv_scalar* depths) {
        EXPECT_EQ(model, actor->model);
        EXPECT_EQ(material, actor->material);
        // The near card goes to bucket 1 and the far one to bucket 0, the reverse of the usual
        // order. Each card is one triangle with a bucket to itself, so plain assignment loses
        // nothing.
        table->buckets[depths[0] < KV_ONE / 2] = primitive;
    };
    EXPECT_EQ(KvZsPrimitiveCallbackSet(farthest_on_top), nullptr);
    EXPECT_EQ(TopCard(), 2U);
    // The setter returns the callback it replaces, so this also takes the test's callback out
    // again.
    EXPECT_EQ(KvZsPrimitiveCallbackSet(nullptr), farthest_on_top);
}

TEST_F(OrderTable, TheHeapIsChargedForEachCopyAndDropsWhatDoesNotFit)
{
    kv_model* square = MakeModel({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    const struct {
        kv_model* model;
        double x;
        std::uint32_t flags;
        std::uint8_t style;
        // How many primitives are left when the heap is one byte short. A whole model loses its
        // last primitive, and a clipped one its last edge, but a clipped face is dropped with both
        // its triangles.
        std::size_t vertices, primitives, with_a_byte_less;
    } cases[] = {
        {square, 0, KV_MATF_SMOOTH, KV_RSTYLE_FACES, 4, 2, 1},
        {square, 0, 0, KV_RSTYLE_FACES, 6, 2, 1},
        {square, 0, 0, KV_RSTYLE_EDGES, 4, 5, 4},
        {square, 0, 0, KV_RSTYLE_POINTS, 4, 4, 3},
        {MakeTriangle(), 3.5, KV_MATF_SMOOTH, KV_RSTYLE_FACES, 4, 2, 0},
        {MakeTriangle(), 3.5, KV_MATF_SMOOTH, KV_RSTYLE_EDGES, 6, 3, 2},
    };
    for (const auto& [model, x, flags, style, vertices, primitives, with_a_byte_less] : cases) {
        kv_actor* actor = AddModel({x, 0, -5}, model, MakeMaterial(flags));
        actor->render_style = style;
        // The heap starts one byte past an aligned address.
        const std::size_t size = alignof(kv_primitive) - 1 + vertices * sizeof(kv_screen_vertex) +
                                 primitives * sizeof(kv_primitive);
        std::vector<char> block(1 + size);
        KvZsBegin(KV_PMT_INDEX_8, block.data() + 1, size);
        EXPECT_THAT(Capture(), SizeIs(primitives)) << x << ' ' << flags << ' ' << int{style};
        KvZsBegin(KV_PMT_INDEX_8, block.data() + 1, size - 1);
        EXPECT_THAT(Capture(), SizeIs(with_a_byte_less)) << x << ' ' << flags << ' ' << int{style};
        KvActorFree(actor);
    }
}

} // namespace
} // namespace kv::test

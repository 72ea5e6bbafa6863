/*
 * Checks the texture coordinates that KvModelApplyMap gives to single vertices, and the matrix
 * with which KvModelFitMap fits a model's bounds to the map.
 */
#include "tests/support/library_test.h"

namespace kv::test {
namespace {

constexpr kv_scalar one = KV_ONE;

TEST(TextureMapping, Projections)
{
    // Tells a type that sets zero from one that does nothing: KV_UVMAP_NONE clears the map, while
    // type 7 leaves this value.
    constexpr kv_vector2 before{7, 7};
    const struct {
        std::int32_t type;
        kv_vector3 p;
        kv_vector2 map;
    } cases[] = {
        {KV_UVMAP_PLANE, {-one, one, 5 * one}, {0, one}},
        {KV_UVMAP_SPHERE, {0, one, 0}, {0, one}},
        {KV_UVMAP_SPHERE, {0, 0, -one}, {one / 4, one / 2}},
        {KV_UVMAP_CYLINDER, {0, -one / 2, one}, {3 * one / 4, one / 4}},
        {KV_UVMAP_DISC, {0, -3 * one, one}, {one / 4, 3 * one}},
        {KV_UVMAP_NONE, {one, one, one}, {0, 0}},
        {7, {one, one, one}, before},
    };
    for (const auto& [type, p, map] : cases) {
        kv_vertex vertex{p, before};
        kv_model model{.vertices = &vertex, .nvertices = 1};
        KvModelApplyMap(&model, type, nullptr);
        EXPECT_EQ(vertex.map, map) << type;
    }
}

TEST(TextureMapping, FitsTheBoundsToTheMap)
{
    kv_vertex corner{{2 * one, 4 * one, 5 * one}};
    kv_model model{.vertices = &corner, .nvertices = 1, .bounds = {{-2 * one, 0, 5 * one}, corner.p}};

    kv_matrix34 m;
    KvModelApplyMap(&model, KV_UVMAP_PLANE, KvModelFitMap(&model, KV_AXIS_MINUS_X, KV_AXIS_PLUS_Y, &m));
    EXPECT_EQ(m, (kv_matrix34{{{-one / 2, 0, 0}, {0, one / 2, 0}, {0, 0, -one}, {0, -one, 5 * one}}}));
    // x = 2 becomes -2 / 2 = -1 and y = 4 becomes 4 / 2 - 1 = 1, the corner that the plane maps to
    // (0,1).
    EXPECT_EQ(corner.map, (kv_vector2{0, one}));

    model.bounds = {{0, 0, 0}, {1, 2, 4}};
    // A width of one raw unit needs a scale too large for the type, which is held at the maximum.
    EXPECT_EQ(KvModelFitMap(&model, KV_AXIS_PLUS_X, KV_AXIS_PLUS_Y, &m)->m[0][0], INT32_MAX);
}

} // namespace
} // namespace kv::test

/*
 * Builds two scenes that the rendering tests share. One is a grid with a cell for each material,
 * holding a cube of faces and two spheres drawn as edges and as points. The other is a lit stage
 * of spheres over a floor, cut by two planes. Both add to the fixture's world, camera and light,
 * and read the size and type of the colour pixelmap, so that must have begun first.
 */
#include "tests/render/gallery.h"

#include "core/math/arithmetic.h"

namespace kv::test {
namespace {

constexpr std::uint32_t lit_smooth = KV_MATF_LIGHT | KV_MATF_SMOOTH;

constexpr kv_angle Degrees(int degrees)
{
    // A full turn is 65536 steps, or about 182.04 a degree. The rounded factor makes 90 degrees
    // 16380 instead of 16384, which is close enough for placing things.
    return static_cast<kv_angle>(degrees * 182);
}

kv_actor* Turned(kv_actor* actor, int about_x, int about_y, double scale = 1)
{
    kv_matrix34* m = &actor->transform.t.mat;
    // Each step goes in ahead of what the matrix already holds, so the actor turns and shrinks
    // about its own origin and stays where it was placed.
    KvMatrix34PreRotateY(KvMatrix34PreRotateX(m, Degrees(about_x)), Degrees(about_y));
    KvMatrix34PreScale(m, RealToScalar(scale), RealToScalar(scale), RealToScalar(scale));
    return actor;
}

/// `ramp` 0 to 3 is grey, red, green or blue.
kv_material* Coloured(kv_material* material, int ramp)
{
    constexpr kv_colour colours[] = {0xFFFFFF, 0xFF4040, 0x40FF40, 0x4080FF};
    material->colour = colours[ramp];
    // The palette is used in blocks of 64. Ramp 0 starts at 4 and ramp 3 at 196, and base plus
    // range gives 63 and 255, the last index of their blocks. A ramp above 3 would read past the
    // colours and overflow a byte index.
    material->index_base = 64 * ramp + 4;
    material->index_range = 59;
    return material;
}

/// A level grid that reaches past the view's sides and both of its ends.
kv_model* MakeFloor()
{
    constexpr int squares = 48;
    constexpr double side = 0.25;
    std::vector<Point> points;
    std::vector<std::array<int, 3>> faces;
    for (int row = 0; row <= squares; ++row) {
        for (int column = 0; column <= squares; ++column) {
            const int here = row * (squares + 1) + column;
            // 48 squares of 0.25 make 12 units, so x runs from -6 to 6 and z from -0.1 to -12.1.
            points.push_back({side * column - 6, 0, -side * row - 0.1});
            if (row < squares && column < squares) {
                // A row has squares + 1 points, so the point one row on and one column along is
                // here + squares + 2. The first square gives the triangles 0, 1, 50 and 0, 50, 49.
                faces.push_back({here, here + 1, here + squares + 2});
                faces.push_back({here, here + squares + 2, here + squares + 1});
            }
        }
    }
    return MakeModel(points, faces);
}

} // namespace

std::vector<kv_material*> GalleryTest::IndexedMaterials()
{
    kv_pixelmap* map_1024 = MakeMap(KV_PMT_INDEX_8, 1024, 1024);
    kv_pixelmap* map_256 = MakeMap(KV_PMT_INDEX_8, 256, 256);
    kv_pixelmap* map_64 = MakeMap(KV_PMT_INDEX_8, 64, 64);
    // Neither 37 nor 22 is a power of two, so this map cannot pass for one of the square sizes
    // above.
    kv_pixelmap* odd_map = MakeMap(KV_PMT_INDEX_8, 37, 22);
    // The position in this list is part of the result, so a new kind must go where the renderer's
    // table has it, not simply at the end.
    const std::pair<std::uint32_t, kv_pixelmap*> kinds[] = {
        {KV_MATF_PERSPECTIVE | KV_MATF_DITHER, map_1024},
        {KV_MATF_PERSPECTIVE, map_1024},
        {KV_MATF_PERSPECTIVE, map_256},
        {KV_MATF_PERSPECTIVE, map_64},
        {KV_MATF_PERSPECTIVE | lit_smooth, map_1024},
        {KV_MATF_PERSPECTIVE | lit_smooth, map_256},
        {KV_MATF_PERSPECTIVE | lit_smooth, map_64},
        {KV_MATF_DITHER, map_256},
        {KV_MATF_DITHER | lit_smooth, map_256},
        {0, map_256},
        {KV_MATF_LIGHT, map_256},
        {lit_smooth, map_256},
        {0, odd_map},
        {KV_MATF_LIGHT, odd_map},
        {lit_smooth, odd_map},
        {KV_MATF_DECAL, odd_map},
        {KV_MATF_DECAL | KV_MATF_LIGHT, odd_map},
        {KV_MATF_DECAL | lit_smooth, odd_map},
        {lit_smooth, nullptr},
        {KV_MATF_LIGHT, nullptr},
    };
    kv_pixelmap* shade_table = MakeShadeTable();
    std::vector<kv_material*> materials;
    for (const auto& [flags, map] : kinds)
        materials.push_back(Coloured(MakeMaterial(flags, map, shade_table), 3));
    return materials;
}

std::vector<kv_material*> GalleryTest::TrueColourMaterials()
{
    // The map takes the type of the colour pixelmap, so one list serves the different true-colour
    // formats.
    return {MakeMaterial(0, MakeMap(colour->type, 37, 22)), Coloured(MakeMaterial(lit_smooth), 1),
            Coloured(MakeMaterial(KV_MATF_LIGHT), 3)};
}

std::vector<kv_material*> GalleryTest::BuildRenderTypes()
{
    const std::vector<kv_material*> materials =
        colour->type == KV_PMT_INDEX_8 ? IndexedMaterials() : TrueColourMaterials();
    Camera().aspect = Div(colour->width, colour->height);
    // A wide view and a near light, so that perspective and smooth shading show on a cube.
    Camera().field_of_view = Degrees(62);
    // Row 3 of the matrix is the position. It puts the light between the camera and the objects,
    // which start around z = -2.3.
    light->transform.t.mat[3] = Fixed({0.3, 0.8, -1});
    Light().type = KV_LIGHT_POINT;

    // Each material gets a cell of a grid, with a cube in the middle and spheres in two of its corners.
    const int columns = materials.size() > 3 ? 5 : 2;
    // Rounds up so that a last, partly filled row still counts. The 20 indexed materials give 5
    // columns, 4 rows and cells of 0.6; the 3 true-colour ones give 2 columns, 2 rows and cells of
    // 1.2.
    const int rows = (static_cast<int>(materials.size()) + columns - 1) / columns;
    const double cell = 2.4 / rows;
    kv_model* cube = MakeCube();
    kv_model* sphere = MakeSphere();
    for (int k = 0; kv_material * material : materials) {
        const double x = (k % columns - (columns - 1) / 2.0) * cell;
        // k / columns is meant as a whole-number division, the row. With 20 materials, number 6 is
        // in column 1 of row 1, at x = -0.6 and y = 0.3.
        const double y = ((rows - 1) / 2.0 - k / columns) * cell;
        Turned(AddModel({x, y, -2.3}, cube, material), 25, -35, cell / 4.5);
        // The style belongs to the actor, so one sphere model and one material can be drawn both
        // as edges and as points.
        Turned(AddModel({x + cell / 3, y - cell / 3, -2.2}, sphere, material), 0, 0, cell / 6)->render_style =
            KV_RSTYLE_EDGES;
        Turned(AddModel({x - cell / 3, y - cell / 3, -2.2}, sphere, material), 0, 0, cell / 6)->render_style =
            KV_RSTYLE_POINTS;
        ++k;
    }
    return materials;
}

void GalleryTest::AddStageLights()
{
    Turned(light, -50, -40);
    Light().attenuation_c = KvScalar(2);

    // The whole record is replaced, so a field that is not named here does not keep an earlier
    // setting.
    kv_actor* lamp = Add(KV_ACTOR_LIGHT, {2, 0.5, -4});
    *static_cast<kv_light*>(lamp->type_record) = {.type = KV_LIGHT_POINT | KV_LIGHT_VIEW,
                                                  .colour = 0xFFC060,
                                                  .attenuation_c = KV_ONE,
                                                  .attenuation_q = KvScalar(0.1)};
    KvLightEnable(lamp);

    // Stands above the spheres and is turned a quarter circle about x, from level to upright.
    kv_actor* spot = Turned(Add(KV_ACTOR_LIGHT, {-1, 3, -5}), -90, 0);
    *static_cast<kv_light*>(spot->type_record) = {.type = KV_LIGHT_SPOT,
                                                  .colour = 0x80FFFF,
                                                  .attenuation_c = KV_ONE,
                                                  .cone_outer = Degrees(20),
                                                  .cone_inner = Degrees(10)};
    KvLightEnable(spot);
}

void GalleryTest::BuildStage()
{
    Camera().aspect = Div(colour->width, colour->height);
    AddStageLights();
    KvEnvironmentSet(world);
    // Equations are relative to the plane's own position, and the side where they are positive is
    // kept. The first keeps y - 1.5 up to -(z + 5) / 2, so it cuts above 1.5 at z = -5 and above
    // 1.2 at z = -4.4. The second keeps x up to 2.6.
    for (const auto& [position, equation] :
         {std::pair<Point, kv_vector4>{{0, 1.5, -5}, {0, -KV_ONE, -KV_ONE / 2, 0}},
          {{2.6, 0, 0}, {-KV_ONE, 0, 0, 0}}}) {
        kv_actor* plane = Add(KV_ACTOR_CLIP_PLANE, position);
        static_cast<kv_plane*>(plane->type_record)->eqn = equation;
        KvClipPlaneEnable(plane);
    }

    kv_model* sphere = MakeSphere(24, 16);
    AddModel({0, -1.2, 0}, MakeFloor(), MakeMaterial(lit_smooth))->material->kd = 0x7000;

    kv_material* shiny = Coloured(MakeMaterial(lit_smooth), 1);
    shiny->ks = 0x9000;
    // Both environment-mapped spheres share this map, made in the type of the target so that the
    // stage works in indexed and in true colour.
    kv_pixelmap* map = MakeMap(colour->type, 64, 64);
    Turned(AddModel({-1, -0.4, -5}, sphere, shiny), 0, 0, 0.6);
    Turned(AddModel({0.4, -0.5, -5}, sphere, MakeMaterial(KV_MATF_ENVIRONMENT_I, map)), 30, 30, 0.5);
    Turned(AddModel({1.6, -0.5, -5}, sphere, MakeMaterial(KV_MATF_ENVIRONMENT_L, map)), 0, 0, 0.5);
    Turned(AddModel({-2.7, -0.3, -5}, sphere, Coloured(MakeMaterial(KV_MATF_PRELIT | KV_MATF_SMOOTH), 3)), 0,
           0, 0.7);
    // The sloping plane takes off the top of this sphere, so its inside can be seen; that is why
    // it is two-sided.
    Turned(AddModel({0.3, 1, -4.4}, sphere, Coloured(MakeMaterial(lit_smooth | KV_MATF_TWO_SIDED), 2)), 0, 0,
           0.7);
    // Its centre at x = 2.8 lies beyond the plane at 2.6, so edges are cut as well as faces.
    Turned(AddModel({2.8, 0.7, -6}, sphere, Coloured(MakeMaterial(lit_smooth), 2)), 0, 0, 0.6)->render_style =
        KV_RSTYLE_EDGES;

    kv_material* plain = Coloured(MakeMaterial(KV_MATF_LIGHT), 3);
    plain->ka = 0x8000;
    // The tilt carries over to the bounding box, so the box styles are not seen square on.
    Turned(AddModel({-2.4, 1, -5.5}, sphere, plain), 20, 50, 0.3)->render_style = KV_RSTYLE_BOUNDING_FACES;
    Turned(AddModel({-1.3, 1, -5.5}, sphere, plain), 20, 50, 0.3)->render_style = KV_RSTYLE_BOUNDING_EDGES;
    Turned(AddModel({1.6, 1, -5.5}, sphere, plain), 20, 50, 0.3)->render_style = KV_RSTYLE_BOUNDING_POINTS;
}

} // namespace kv::test

#include "data/game/game.h"

#include "data/common/palettes.h"
#include "data/tools/files.h"
#include "data/tools/shapes.h"

#include <string>

namespace kv::data {
namespace {

/// About the intensity of a surface that faces the game's sun.
constexpr double full_light = 0.7;

constexpr double arena_half_width = 40;
constexpr double planet_radius = 9;

/// Red, green and blue of each entry, with no header.
std::string RawPalette(const Palette& palette)
{
    std::string bytes;
    for (const kv_colour entry : palette.Entries()) {
        for (const int shift : {16, 8, 0})
            bytes += static_cast<char>(entry >> shift);
    }
    return bytes;
}

/// The gate in the middle of the arena, which each level is entered through.
Mesh Porthole()
{
    const Mesh hoop = Lathe({{1.35, 0.05}, {1.41, 0.07}, {1.45, 0}, {1.41, -0.07}, {1.35, -0.05}}, 48);
    const Mesh lining = Lathe({{1.35, -0.05}, {1.325, 0}, {1.35, 0.05}}, 48);
    const Mesh clamp = Cube() * Scale(0.09, 0.09, 0.09) * Translate(0, 0, 1.4);
    const Mesh beacon = Cube() * Scale(0.04, 0.11, 0.03) * Translate(0, 0, 1.4);
    const Mesh clamps = Around(8, MadeOf("white plstc", clamp) + MadeOf("yellow plstc", beacon));
    return (MadeOf("gray marble", hoop) + MadeOf("barrier", lining) + clamps * RotateY(22.5)) * Forward();
}

/// A satellite that looks along -z. It lies wholly nearer than its own camera can see.
Mesh Dish()
{
    const Mesh bowl = CurvedLathe({{0.25, 0.16}, {0.18, 0.09}, {0.09, 0.05}, {0, 0.04}}, 12, 3);
    const Mesh feed = Lathe({{0, 0.3}, {0.03, 0.26}, {0.01, 0.24}, {0.01, 0.04}}, 4);
    const Mesh body = Lathe({{0, 0.04}, {0.08, 0.04}, {0.08, -0.2}, {0, -0.24}}, 6);
    const Mesh panel = Cube() * Scale(0.13, 0.07, 0.006) * Translate(0.21, -0.1, 0);
    return (MadeOf("white plstc", bowl + InsideOut(bowl)) + MadeOf("red metal", feed) +
            MadeOf("orange plstc", body) + MadeOf("chrome blue sky", Pair(panel))) *
           Forward();
}

/// It is drawn as edges, and points along -z.
Mesh Arrow()
{
    const Mesh head = Lathe({{0, 0.17}, {0.075, 0.02}}, 4);
    const Mesh shaft = Lathe({{0.028, 0.02}, {0.028, -0.16}}, 4);
    return (head + shaft) * RotateY(45) * Scale(0.8) * Forward();
}

} // namespace

void SaveGameFiles(const Picture& earth)
{
    const Palette palette = GamePalette();
    SaveBytes("game.pal", RawPalette(palette));
    SavePixelmap("game.tab", palette.ShadeTable(full_light));

    SavePixelmap("planet.pix", palette.Without(game_fire_ramp).Match(earth));
    SaveModel("earth.dat", Sphere(32) * Scale(planet_radius));
    SaveModel("star.dat", Sphere(4) * Scale(0.7));
    SaveModel("frame.dat", Cube() * Scale(arena_half_width));
    SaveModel("porthole.dat", Porthole());
    SaveModel("dish.dat", Dish());
    SaveModel("arrow.dat", Arrow());

    SaveShips();
    SaveRocks(palette.Without(game_fire_ramp));
    SaveEffects(palette);
    SaveTitle(palette);
}

} // namespace kv::data

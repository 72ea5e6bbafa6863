#include "data/demo/demo.h"

#include "data/common/palettes.h"
#include "data/common/planets.h"
#include "data/common/teapot.h"
#include "data/tools/files.h"
#include "data/tools/noise.h"
#include "data/tools/shapes.h"

namespace kv::data {
namespace {

/// The intensity that mirrorspin's two lights give a surface that faces the viewer, without its highlight.
constexpr double full_light = 0.44;

/// A reflection is shaded twice, on the sphere and on the teapot, and would be lost in deep shadows.
constexpr double in_darkness = 0.25;

/// What the teapot mirrors besides the spheres: a cold light above, a warm one below, and between them a
/// plain band for the spheres to stand out against. It changes little from left to right, which hides the
/// streak where the map wraps.
Colour Surroundings(double u, double v)
{
    constexpr kv_colour sky[] = {0xF4FAFF, 0xF4FAFF, 0xA4B8DC, 0x586890,
                                 0x303858, 0x2C3450, 0x242C48, 0x141828};
    constexpr kv_colour ground[] = {0x401808, 0xB0501C, 0xF0A050, 0xF8C890, 0xD07838, 0x803814};
    constexpr double horizon = 0.73;

    const double wavy = v + 0.04 * Noise(OnCylinder(u, 1.5, 6 * v), 30, 2);
    return wavy < horizon ? Gradient(sky, wavy / horizon)
                          : Gradient(ground, (wavy - horizon) / (1 - horizon));
}

} // namespace

void SaveDemoFiles(const Picture& earth)
{
    const Palette palette = StandardPalette();
    SavePalette("std.pal", palette);
    SavePixelmap("shade.tab", palette.ShadeTable(full_light, in_darkness));
    SavePixelmap("earth.pix", palette.Match(earth));
    SavePixelmap("moon.pix", palette.Match(MoonPicture()));
    SavePixelmap("testenv1.pix", palette.Match(Paint(256, 256, Surroundings)));

    // mirrorspin stands the sphere on its +z end, and the teapot on its -z end. Both are as large as the
    // screen allows, which makes the reflection large, and the teapot is turned side-on, clear of the moon's
    // orbit.
    SaveModel("sph32.dat", Sphere(32) * Scale(1.15) * Forward());
    SaveModel("teapot.dat",
              Teapot() * Translate(-0.41, 0.02, 0) * Scale(0.53) * RotateY(29) * RotateZ(-7) * RotateX(90));
}

} // namespace kv::data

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
constexpr double full_light = 0.5;

/// What the teapot mirrors besides the spheres: a cold light above, a warm one below, and between them a
/// band of night for the spheres to stand out against. It changes little from left to right, which hides the
/// place where the map wraps.
Colour Surroundings(double u, double v)
{
    constexpr kv_colour top_to_bottom[] = {0xF4FAFF, 0xE0ECFC, 0x90A4CC, 0x485478, 0x282C48, 0x1C2038, 0x181C30,
                                           0x181C30, 0x242C48, 0x883C14, 0xF0A050, 0xB0501C, 0x54200C};
    return Gradient(top_to_bottom, v + 0.04 * Noise(OnCylinder(u, 1.5, 6 * v), 30, 2));
}

} // namespace

void SaveDemoFiles(const Picture& earth)
{
    const Palette palette = StandardPalette();
    SavePalette("std.pal", palette);
    SavePixelmap("shade.tab", palette.ShadeTable(full_light));
    SavePixelmap("earth.pix", palette.Match(earth));
    SavePixelmap("moon.pix", palette.Match(MoonPicture()));
    SavePixelmap("testenv1.pix", palette.Match(Paint(256, 256, Surroundings)));

    // mirrorspin stands the sphere up on its +z end, and the teapot on its -z end. The teapot is as large as
    // fits between the moon's orbit and the edge of the screen.
    SaveModel("sph32.dat", Sphere(32) * Forward());
    SaveModel("teapot.dat", Teapot() * Translate(-0.3, 0, 0) * Scale(0.5) * RotateY(25) * RotateX(90));
}

} // namespace kv::data

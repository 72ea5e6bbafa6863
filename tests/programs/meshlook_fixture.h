// A scene for meshlook so simple that its picture can be worked out by hand.
#pragma once

#include "tests/programs/scripted_run.h"
#include "tests/programs/silhouette.h"
#include "tests/support/library_test.h"

namespace kv::test {

/// The default camera sees 100 / tan(27.5 degrees) = 192 pixels a unit at a distance of 1. The plate is
/// 4 by 2 units and 10 away, with its lower left corner straight ahead.
inline constexpr double pixels_per_unit = 19.2;
inline constexpr Box plate_at_rest = {160, 61.6, 236.8, 100};

/// Writes these files, and runs meshlook beside them:
///
///     grey.pal     256 greys
///     maps.pix     the maps "one", "two" and "three"
///     paint.mat    the unlit material "paint", which is orange, and white in the palette
///     plate.dat    the model "plate"
///     scene.act    "scene", with the children "plate", the camera "eye" and the light "lamp"
///     scene.cmd    the options that load all but the maps
class MeshlookTest : public LibraryTest {
protected:
    MeshlookTest();

    Outcome Run(const std::vector<std::string>& arguments, const std::string& script = "wait 1\ntap q",
                const Environment& environment = {}) const;

    TemporaryDirectory files;
};

} // namespace kv::test

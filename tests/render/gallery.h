// Scenes that between them use every render type, style, kind of light and plane.
#pragma once

#include "tests/render/scene_test.h"

namespace kv::test {

class GalleryTest : public SceneTest {
protected:
    /// Shows a material for each render type as faces, edges and points. Returns the materials, in the order
    /// of the Z-buffer renderer's table for the pixelmap that has begun.
    std::vector<kv_material*> BuildRenderTypes();

    /// Spheres on a floor under a direct, a point and a spot light, cut by the view and by two clip planes.
    /// Among them are mirrors, a two-sided shell and the bounding styles.
    void BuildStage();

private:
    std::vector<kv_material*> IndexedMaterials();
    std::vector<kv_material*> TrueColourMaterials();
    void AddStageLights();
};

} // namespace kv::test

// One of the benchmark's scenes, set up through Kelvane's public interface.
#pragma once

#include "bench/scenes.h"

#include <kelvane/kelvane.h>

namespace bench {

enum class Renderer { ZBuffer, DepthSort };

/// The triangles of a mesh that are not degenerate, unprepared. Sides that meet at an angle are creased.
kv_model* MakeModel(const Mesh& mesh);

/// Begins the library and a renderer, and ends them when the scope does.
class Stage {
public:
    Stage(const Scene& scene, Renderer renderer, std::uint8_t pixel_type);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Moves the actors, clears the buffers and renders.
    void DrawFrame(int frame);

    Rgb Pixel(int x, int y) const;

private:
    void BeginRenderer(const Scene& scene);
    void AddCameraAndLight();
    kv_material* MakeMaterial(const Scene& scene);

    Renderer renderer_;
    kv_pixelmap* colour_;
    kv_pixelmap* depth_ = nullptr;
    std::array<Rgb, 256> palette_{};

    kv_actor* world_;
    kv_actor* camera_ = nullptr;
    std::vector<kv_actor*> copies_;

    std::vector<std::byte> primitive_heap_;
    std::vector<kv_primitive*> buckets_;
    kv_order_table order_table_{};
};

} // namespace bench

// The scene of the attract screen: the ship tumbling over a turning banner, between two spot lights.
#pragma once

#include "programs/game/assets.h"

#include <kelvane/actor.h>

#include <array>

namespace game {

class TitleScene {
public:
    TitleScene(const Models& models, const Materials& materials);
    TitleScene(const TitleScene&) = delete;
    TitleScene& operator=(const TitleScene&) = delete;
    ~TitleScene();

    kv_actor* Root() const { return root_; }
    kv_actor* Camera() const { return camera_; }

    /// Poses the disk and the ship, which tumbles about `axis`, and then lets `ticks` pass.
    void Turn(const kv_vector3& axis, int ticks);

    /// Turns the spot lights down, so that text can be read over the scene, or up again.
    void Dim(bool dimmed);

private:
    kv_actor* root_;
    kv_actor* ship_;
    kv_actor* disk_;
    kv_actor* camera_;
    std::array<kv_actor*, 2> spots_{};
    kv_angle disk_angle_ = 0;
    kv_angle ship_angle_ = 0;
};

} // namespace game

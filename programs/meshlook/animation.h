// An animation: frames, each of which gives some actors a new matrix.
#pragma once

#include <kelvane/actor.h>

#include <array>
#include <vector>

namespace kv::meshlook {

struct VueRecord {
    kv_actor* actor;
    kv_matrix34 matrix;
};

/// A run of records.
struct VueFrame {
    int first = 0;
    int count = 0;
};

struct Animation {
    static constexpr int max_frames = 100;
    static constexpr int max_records = 2000;

    std::vector<VueRecord> records = std::vector<VueRecord>(max_records);
    std::array<VueFrame, max_frames> frames;
    int frame_count = 0; ///< 0 when there is no animation.
};

/// Where an animation stands.
struct Playback {
    int frame = 0;     ///< The next to show. A step off either end leads to the other.
    int direction = 0; ///< -1, 0 or 1 frames for each one shown.
};

/// Poses the actors for the playback's frame, and moves the playback on.
void Play(const Animation& animation, Playback& playback);

} // namespace kv::meshlook

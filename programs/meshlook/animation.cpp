/*
 * Copies one frame's recorded matrices onto their actors, then steps the frame number.
 */
#include "programs/meshlook/animation.h"

#include "programs/common/actors.h"

#include <span>

namespace kv::meshlook {

void Play(const Animation& animation, Playback& playback)
{
    if (animation.frame_count == 0)
        return;
    if (playback.frame < 0)
        playback.frame = animation.frame_count - 1;
    else if (playback.frame >= animation.frame_count)
        playback.frame = 0;

    const VueFrame& frame = animation.frames[playback.frame];
    for (const VueRecord& record : std::span(animation.records).subspan(frame.first, frame.count))
        *MatrixOf(record.actor) = record.matrix;
    // This may leave the frame at -1 or at frame_count; the next call wraps it before use, so 99
    // of 100 leads to 0.
    playback.frame += playback.direction;
}

} // namespace kv::meshlook

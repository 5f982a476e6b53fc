/*
 * Each frame routes the queued pointer input first, then broadcasts enterFrame and then advances
 * the clips, so listeners and frame scripts already see the effects of that input.
 */
#include "runtime/display/stage.h"

#include "runtime/display/frame_broadcast.h"
#include "runtime/display/movie_clip.h"

namespace rt {

Stage::Stage(int width, int height, double frameRate)
    : width_(width), height_(height), frameRate_(frameRate), router_(*this) {
    setName("stage");
}

void Stage::flushInput() {
    std::vector<PointerInput> batch;
    // The queue is emptied before routing, so input queued by a handler waits for the next flush
    // and cannot disturb this loop.
    batch.swap(queued_);
    for (const PointerInput& in : batch) router_.handle(in);
}

void Stage::advanceFrame() {
    flushInput();
    broadcast::dispatch(Event::ENTER_FRAME);
    MovieClip::advanceAll();
}

void Stage::resize(int width, int height) {
    width_ = width;
    height_ = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::activation(bool active) {
    if (!active) {  // the input so far happened before; then no press is left hanging
        flushInput();
        router_.cancelPresses();
    }
    broadcast::dispatch(active ? Event::ACTIVATE : Event::DEACTIVATE);
}

}  // namespace rt

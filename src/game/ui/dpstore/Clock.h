#pragma once
// A wall clock: its hands `hView` (hour) and `mView` (minute), drawn pointing
// to three o'clock, show the local time, and a press says the time aloud in
// the device's language. All clocks share one time source: the first clock on
// the stage reads the wall clock once, then adds the frame clock's time, so
// time the frame clock does not hand out (the background) is not counted. It
// broadcasts "TICK" {hour, minute, hRotation, mRotation} to every clock.
// Only one time is spoken at a time in the whole game.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/movie_clip.h"

namespace hospital::core {
class Listener;
}

namespace hospital::ui::dpstore {

class Clock : public rt::MovieClip {
public:
    static constexpr const char* TICK = "TICK";
    static constexpr int MEDAL_CLOCKS = 20;
    static constexpr std::size_t CLOCKS_FOR_MEDAL = 3;

    ~Clock() override;
    void onConstructed() override;

    // Registers a clock on "TICK"; the first one registered drives the time.
    static void addListener(Clock& clock);
    // The clocks' bus, null before the first clock registers.
    static core::Listener* listener();
    // Whether a time is being spoken.
    static bool isShowing();
    // Forgets the shared time source and the spoken time (a fresh start).
    static void reset();

    void doTick(const rt::RecordPtr& tick);
    void onTick(const rt::RecordPtr& payload);

    rt::NodePtr hUI, mUI;
    bool inited = false;
    std::int64_t stamp = 0;  // ms since the epoch, of the driving clock
    int hour = 0, minute = 0;

private:
    void onAdded(rt::Event&);
    void onDown(rt::Event& event);
    void countForMedal();
    void speak();
};

}  // namespace hospital::ui::dpstore

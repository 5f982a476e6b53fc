#pragma once
// A sink whose tap `shuiGuan` runs water: a tap on it turns it on or off
// (frame 2 on). The water clip `water` shows through its mask `maskView`,
// which moves 1 px a frame-clock tick from its start state towards its end
// state while the tap is on, and back while it is off, its vertical scale
// following its y in a straight line. The running water sounds, bound to the
// sink while it is on screen, from turning on to turning off, under a key the
// class chooses (sinks sharing a key share one sound).
#include <memory>
#include <string>

#include "game/core/Listener.h"
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class Sink : public rt::MovieClip {
public:
    static constexpr const char* SOUND = "FX_SHUI_LONG_TOU";

    struct MaskState {
        double y, scaleY;
    };

    ~Sink() override;
    void onConstructed() override;

    const MaskState& initProps() const { return initProps_; }
    const MaskState& endProps() const { return endProps_; }
    const std::string& soundKey() const { return idx_; }
    bool isOn() const;
    bool isTicking() const { return ticking_; }

protected:
    Sink(MaskState initProps, MaskState endProps, std::string soundKey);
    void setSoundKey(std::string key) { idx_ = std::move(key); }

private:
    void onShuiGuanClick(rt::Event& event);
    void doTick(const rt::RecordPtr& tick);

    MaskState initProps_, endProps_;
    std::string idx_;
    std::shared_ptr<rt::MovieClip> shuiGuan_;
    rt::NodePtr water_, mask_;
    bool ticking_ = false;
};

}  // namespace hospital::ui::base

#pragma once
// The wall extinguisher of floor 1 (not the one a child carries): a tap on its
// drawn child `view` switches its water spray on or off, with the looping
// "FX_WATER_FIRE" bound to it while on. From its first arrival on the stage it
// moves its drops on every frame-clock tick: three new ones a tick while on,
// fanning down and out, falling faster with the time passed, fading below
// y 300 and gone below y 400, back into a pool.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/Click2Play.h"
#include "runtime/display/container.h"

namespace hospital::ui::particles {
class WaterParticle;
}

namespace hospital::ui::f1 {

class MieHuoQi : public base::Click2Play {
public:
    static constexpr const char* FX_WATER_FIRE = "FX_WATER_FIRE";
    static constexpr int DROPS_PER_TICK = 3;

    MieHuoQi();
    ~MieHuoQi() override;
    void onConstructed() override;

    bool isOn = false;
    const std::string& soundKey() const { return soundKey_; }
    // The drops in the air, above the drawing; they take no input.
    const rt::Sprite& drops() const { return *layer_; }
    std::size_t spareDrops() const { return pool_.size(); }

protected:
    void onDown(rt::Event& event) override;
    void handleClick() override;

private:
    void onAdded(rt::Event&);
    void onTick(const rt::RecordPtr& tick);
    void spray();

    rt::NodePtr view_;
    std::shared_ptr<rt::Sprite> layer_ = std::make_shared<rt::Sprite>();
    std::vector<std::shared_ptr<particles::WaterParticle>> pool_;
    std::string soundKey_;
    bool ticking_ = false;
};

}  // namespace hospital::ui::f1

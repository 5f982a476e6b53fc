#pragma once
// The hand fire extinguisher: picked up, it aims its hose `guanZi` and sprays
// a cloud with its hissing sound until it is let go. No rubbish bin takes it.
#include <memory>

#include "game/effect/ParticleEffect.h"
#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::f2 {

class MieHuoQi : public base::InteractiveObj {
public:
    static constexpr const char* SPRAY_SOUND = "FX_ANTI_FIRE";
    // Where the spray leaves the nozzle, in the extinguisher's coordinates.
    static constexpr rt::Point NOZZLE{-138, 12};
    // The medal of putting out fires.
    static constexpr int MEDAL = 4;

    MieHuoQi();
    void onConstructed() override;
    void doAction(const rt::RecordPtr& action) override;

    // The spray running now, or null.
    const std::shared_ptr<effect::ParticleEffect>& spray() const { return spray_; }

private:
    void showHose(int frame);
    void startSpray();
    void stopSpray();

    std::shared_ptr<effect::ParticleEffect> spray_;
};

}  // namespace hospital::ui::f2

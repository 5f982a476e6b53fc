#pragma once
// The flask stand of the operating room. It takes a flask, a beaker or a
// test tube into its left slot (dropped left of the stand's origin) or its
// right slot, each kind at its own place, pushing out what stood there. A tap
// on the burner `lamp` lights it or puts it out; smoke rises from above the
// left slot while the burner is lit and the left slot holds a vessel. The
// smoke runs on its own clock.
#include <memory>

#include "game/ui/base/DropContainer.h"

namespace hospital::effect {
class ParticleSystem;
}

namespace hospital::ui::shoushushi {

class ShaoPingJia : public base::DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.shoushushi.ShaoPingJia";
    static constexpr double REACH = 150;

    // A slot's place for a vessel kind (stand coordinates); false for other kinds.
    static bool slotPosition(std::int32_t type, bool left, rt::Point& at);

    ShaoPingJia();
    ~ShaoPingJia() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    bool isLit() const;
    rt::DisplayObjectContainer* leftSlot() const { return left_.get(); }
    rt::DisplayObjectContainer* rightSlot() const { return right_.get(); }
    effect::ParticleSystem* particle() const { return particle_.get(); }
    bool isChecking() const { return checking_; }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onLampClick(rt::Event& event);
    void startSmoke();
    void check(const rt::RecordPtr& tick);
    void stopChecking();

    std::shared_ptr<rt::MovieClip> lamp_;
    std::shared_ptr<rt::Sprite> left_ = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> right_ = std::make_shared<rt::Sprite>();
    std::shared_ptr<effect::ParticleSystem> particle_;
    bool started_ = false;
    bool checking_ = false;
};

}  // namespace hospital::ui::shoushushi

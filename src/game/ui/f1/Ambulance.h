#pragma once
// The ambulance of floor 1, built from nine parts the robot releases one per
// coin: a released part falls in loose, the child carries it onto its slot,
// and fitting the body and the head shows the rear compartment and the cab.
#include <optional>
#include <string>
#include <vector>

#include "game/ui/LastMade.h"
#include "game/ui/base/DropContainer.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f1 {

// A part of the ambulance: frame 1 the empty slot, frame 2 fitted, the last
// frame loose. Its own press does nothing; the ambulance carries it.
class CarPart : public base::InteractiveObj {
public:
    void onConstructed() override;

protected:
    void onDown(rt::Event& /*event*/) override {}
};

#define HOSPITAL_CAR_PART(Name) \
    class Name : public CarPart { \
    public: \
        static constexpr const char* CLASS_NAME = "ui.f1." #Name; \
    };
HOSPITAL_CAR_PART(Footer)
HOSPITAL_CAR_PART(CarBack)
HOSPITAL_CAR_PART(CarMachine)
HOSPITAL_CAR_PART(CarMedicine)
HOSPITAL_CAR_PART(CarHead)
HOSPITAL_CAR_PART(CarBody)
HOSPITAL_CAR_PART(Wheel)
HOSPITAL_CAR_PART(CarLight)
#undef HOSPITAL_CAR_PART

// A compartment with a door a tap opens and a clipped `container` for what is loaded.
class AmbulanceCompartment : public base::DropContainer {
public:
    static constexpr const char* FX_DOOR2 = "FX_DOOR2";

    ~AmbulanceCompartment() override;
    void onConstructed() override;

    std::shared_ptr<rt::MovieClip> door;
    std::shared_ptr<rt::DisplayObjectContainer> container;

    bool isOpen() const { return door && door->currentFrame() == 2; }

private:
    void onDoor(rt::Event& event);
};

// The rear compartment: takes anything but carts.
class AmbulanceC1 : public AmbulanceCompartment {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.AmbulanceC1";

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

// The cab: one character on its seat.
class AmbulanceC2 : public AmbulanceCompartment {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.AmbulanceC2";
    static constexpr double SEAT_X = -51, SEAT_Y = 99;

    AmbulanceC2();
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;
};

class Ambulance : public base::DropContainer, public vo::StaticObj, public LastMade<Ambulance> {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.Ambulance";
    static constexpr const char* UNLOCK_EFFECT = "UnlockEffect";
    static constexpr const char* UNLOCK_EFFECT2 = "UnlockEffect2";
    static constexpr const char* UNLOCK_COMPLETE = "UnlockComplete";
    static constexpr const char* FX_UNLOCK = "FX_UNLOCK";
    static constexpr const char* LOOSE_PREFIX = "t_";
    static constexpr int MOUSE_ID = -9999;
    static constexpr double FIT_DISTANCE = 150;
    static constexpr double REST_Y = 400, REST_HALF_WIDTH = 820;

    struct TouchInfo {
        int id = MOUSE_ID;
        rt::Point pt, offset;
        std::shared_ptr<CarPart> view;
        std::vector<std::shared_ptr<CarPart>> slots;
    };

    ~Ambulance() override;
    void onConstructed() override;

    // The ambulance made last.
    static Ambulance* getInstance() { return last(); }
    // Whether all nine parts are released.
    static bool isComplete();

    void preUnlock();
    void doUnlock();

    std::vector<std::shared_ptr<CarPart>> unlockOrder;
    int _idx = 0;    // parts released
    int _count = 0;  // parts fitted
    std::optional<TouchInfo> touchInfo;

private:
    void onPartDown(rt::Event& event);
    void onStageMove(rt::Event& event);
    void onStageUp(rt::Event& event);
    void setAlphas(const std::vector<std::shared_ptr<CarPart>>& targets);
    void fit(CarPart& slot, const std::shared_ptr<CarPart>& part);
    void settle(CarPart& part);
    void stopListening();

    std::shared_ptr<AmbulanceC1> c1_;
    std::shared_ptr<AmbulanceC2> c2_;
    rt::Stage* listenedStage_ = nullptr;
};

void registerCloseupClasses();

}  // namespace hospital::ui::f1

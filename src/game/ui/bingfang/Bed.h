#pragma once
// The ward's beds. A character whose origin lies in -187 < x < 213,
// -158 < y < 94 lies at once at (13, -79); the bed's heart monitor and meter
// come on and the heartbeat "FX_XIN_DIAN_TU" loops under the bed's class name
// while the bed is on screen. A press on the lying character switches them
// off and lifts it into the child's drag. The tray `desk` drawn in the bed is
// asked before the bed, so items go to the tray and characters to the bed.
//
// At its first stage a bed takes its monitor and meter from the room by
// name and puts its two bedside things onto the tray.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/MachineBed.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::bingfang {

class LittleDesk;
class Machine1;
class Machine2;

class Bed : public base::MachineBed, public vo::StaticObj {
public:
    static constexpr const char* HEARTBEAT = "FX_XIN_DIAN_TU";
    static constexpr rt::Point LIE{13, -79};

    struct Config {
        std::string monitor, meter;       // instance names in the room
        std::vector<std::string> things;  // drawn children put on the tray, in order
    };

    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    Machine1* m1() const;
    Machine2* m2() const;
    LittleDesk* littleDesk() const { return littleDesk_.get(); }
    // The key of its heartbeat loop: the bed's qualified class name.
    const std::string& idx() const { return idx_; }

protected:
    explicit Bed(Config config);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void switched(bool on) override;

private:
    void onAddedToStage(rt::Event& event);
    void init();
    void config();

    Config config_;
    std::string idx_;
    bool inited_ = false;
    std::shared_ptr<LittleDesk> littleDesk_;
    std::weak_ptr<Machine1> m1_;
    std::weak_ptr<Machine2> m2_;
};

class Bed1 : public Bed {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Bed1";
    Bed1() : Bed({"m11", "m12", {"burger", "drink"}}) {}
};

class Bed2 : public Bed {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Bed2";
    Bed2() : Bed({"m21", "m22", {"apple", "hotdog"}}) {}
};

class Bed3 : public Bed {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Bed3";
    Bed3() : Bed({"m31", "m32", {"fruits", "drink2"}}) {}
};

class Bed4 : public Bed {
public:
    static constexpr const char* CLASS_NAME = "ui.bingfang.Bed4";
    Bed4() : Bed({"m41", "m42", {"burger2", "cole"}}) {}
};

}  // namespace hospital::ui::bingfang

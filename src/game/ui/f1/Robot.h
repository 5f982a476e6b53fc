#pragma once
// The coin robot of floor 1: it eats the coins dropped into its mouth, and
// each of the first nine releases the next part of the ambulance. While it is
// on screen and idle its speech bubble asks for a coin every five seconds.
#include "game/ui/base/DropContainer.h"

namespace hospital::ui::f1 {

class Robot : public base::DropContainer {
public:
    static constexpr const char* CLASS_NAME = "ui.f1.Robot";
    static constexpr const char* ROBOT_COMPLETE = "RobotComplete";
    static constexpr const char* FX_ROBOT = "FX_ROBOT";
    static constexpr int EAT_LAST_FRAME = 54;
    static constexpr int PARTS = 9;
    static constexpr double BUBBLE_MS = 5000;

    Robot();
    ~Robot() override;
    void onConstructed() override;

    int count = 0;       // coins eaten
    double times = 0;    // ms counted by the bubble watch
    rt::NodePtr qiPao;   // the speech bubble, shown by its scale

    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    bool isWatching() const { return watching_; }

private:
    void onAdded(rt::Event& event);
    void onComplete(rt::Event& event);
    void onWatch(const rt::RecordPtr& tick);
    void startWatch();
    void stopWatch();
    void showBubble();

    bool started_ = false;
    bool watching_ = false;
};

}  // namespace hospital::ui::f1

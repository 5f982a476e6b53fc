#pragma once
// The lift's button panel: buttons `f1`..`f4`, frame 2 on the chosen floor.
// Every panel shows the same choice. A tap on another floor's button, while
// the car of the floor shown stands open and still, counts the choice (every
// third one asks for an interstitial), logs "电梯" + the floor, shows the
// choice on every panel and raises the bubbling "EVINDICATOR" {floor}. A tap
// on the chosen floor, or while the car is closing, riding or opening, does
// nothing and counts for nothing.
#include <memory>
#include <vector>

#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class EVIndicator : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.base.EVIndicator";
    static constexpr const char* EVINDICATOR = "EVINDICATOR";
    static constexpr const char* LOG_NAME = "电梯";
    static constexpr int FLOORS = 4;
    static constexpr int ADVERT_EVERY = 3;

    ~EVIndicator() override;
    void onConstructed() override;

    // Shows `floor` (1..4) chosen on every panel.
    static void showChosen(int floor);
    // The floor choices accepted so far, modulo 3.
    static int count() { return count_; }
    // Forgets the panels and the count (a new game screen).
    static void reset();

    // The chosen floor this panel shows (1..4), 0 without buttons.
    int chosen() const;
    // A tap on the button of `floor`, as a click on it.
    void choose(int floor);

private:
    void onClick(rt::Event& event);
    void show(int floor);

    std::vector<std::shared_ptr<rt::MovieClip>> buttons_;
    static inline std::vector<std::weak_ptr<EVIndicator>> instances_;
    static inline int count_ = 0;
};

}  // namespace hospital::ui::base

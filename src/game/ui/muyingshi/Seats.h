#pragma once
// The seats of the mother-and-baby room: the stool, the baby's cot and pram
// (babies only, any number, depth-sorted, never evicted) and the bench.
#include "game/ui/base/BaseLongChair.h"
#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::muyingshi {

// The little stool: everything tested by its valid rectangle; the sitter
// before is handed back at once; a baby sits at (-5, -119), a character at
// (1, -5), anything else is centred on (0, -55).
class XiaoDengZi : public base::OccupantHolder {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.XiaoDengZi";
    XiaoDengZi();
    void handleDrop(const vo::TouchedPointItem& item) override;
    rt::Sprite* container() const { return container_.get(); }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    std::shared_ptr<rt::Sprite> container_;
};

// A bed for babies: a baby whose origin lies in -90 < x < 90, -315 < y < -122
// joins the others in the baby layer (the piece's second child).
class BabyBed : public base::OccupantHolder {
public:
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;
    rt::Sprite* container() const { return container_.get(); }

protected:
    // settles: the baby's bottom moves to the bed's mattress line; else it stays where let go.
    explicit BabyBed(bool settles);
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    bool settles_;
    std::shared_ptr<rt::Sprite> container_;
};

// The cot: a baby settles with its bottom at y -13.
class LittleBabyCar : public BabyBed {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.LittleBabyCar";
    static constexpr double MATTRESS = -13;
    LittleBabyCar() : BabyBed(true) {}
};

// The pram: a baby stays where it was let go.
class YingErChe : public BabyBed {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.YingErChe";
    YingErChe() : BabyBed(false) {}
};

// The mothers' waiting bench.
class EYuChair : public base::BaseLongChair {
public:
    static constexpr const char* CLASS_NAME = "ui.muyingshi.EYuChair";
};

}  // namespace hospital::ui::muyingshi

#pragma once
// The weighing scale of floor 3. A character whose origin stands over the
// platform (-70 < x < 70, y < 311) is taken (the one before it is handed back
// by (100, 0)): it is set at x 1 at once and moves onto the platform at
// (1, 272) while "FX_TI_ZHONG" plays and the reading `txt` is emptied; when it
// lands, `txt` shows its weight ("20KG") and the dial `jindu` its frame, by
// the character's number. The reading stays until the next drop.
#include <array>
#include <string>

#include "game/ui/base/OccupantHolder.h"

namespace hospital::ui::f3 {

class WeightScale : public base::OccupantHolder {
public:
    static constexpr const char* CLASS_NAME = "ui.f3.WeightScale";
    static constexpr rt::Point PLATFORM{1, 272};
    static constexpr rt::Point EVICTION{100, 0};

    struct Reading {
        int dial;
        int kilograms;
    };
    // One row per character number 1..13.
    static const std::array<Reading, 13>& datas();
    // The dial's frame for a dial value: the nearest whole frame to dial / 2, a half going up.
    static int dialFrame(int dial);

    WeightScale();
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    rt::Sprite* container() const { return container_.get(); }
    // What the reading shows.
    std::string readingText() const;
    int dialShown() const;

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void showReading(int skin);
    void setReading(const std::string& text);

    std::shared_ptr<rt::Sprite> container_;
};

}  // namespace hospital::ui::f3

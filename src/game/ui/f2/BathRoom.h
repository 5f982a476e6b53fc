#pragma once
// The toilet cubicle of floor 2. Its `door` is a timeline that rests shut on
// frame 1 and open on frame 11: a press while it rests plays it on (opening
// over frames 2-10, or shutting over the frames after 11 and wrapping to 1)
// with "FX_DOOR2", and goes no further; a press while it moves is ignored.
// The lid `maTong` (1 shut, 2 up) flips on a tap with "FX_MA_TONG_GAI",
// except that it stays up while someone sits.
//
// Two layers at the cubicle's origin, just below its topmost child: the seat
// (`personContainer`) and the holder of everything else (`container`, which
// takes the floor's bin and coin when the cubicle is made). Both are searched
// before the cubicle itself, whatever the door shows. The cubicle takes an
// item only while the door rests open and its valid rectangle keeps
// left > -274, right < 122 and bottom < 290: a character whose origin lies
// within 50 of x -146 and above 190 sits down at (-146, 152) when the lid is
// up, sending the one sitting there 100 right and 50 down to be dropped again
// with no holder excluded; everything else settles on 260 in `container`.
#include <memory>

#include "game/ui/base/DropContainer.h"
#include "game/vo/SortChildren.h"

namespace hospital::ui::f2 {

class BathRoom : public base::DropContainer, public vo::StaticObj {
public:
    static constexpr const char* CLASS_NAME = "ui.f2.BathRoom";
    static constexpr const char* FX_DOOR = "FX_DOOR2";
    static constexpr const char* FX_LID = "FX_MA_TONG_GAI";
    static constexpr const char* OPENED_EVENT = "厕所门打开";
    static constexpr int SHUT_FRAME = 1, OPEN_FRAME = 11;
    static constexpr rt::Point SEAT{-146, 152};
    static constexpr rt::Point EVICTION{100, 50};

    BathRoom();
    ~BathRoom() override;
    void onConstructed() override;
    void handleDrop(const vo::TouchedPointItem& item) override;

    // The seated character, or null.
    rt::NodePtr sitter() const;
    const std::shared_ptr<rt::Sprite>& itemLayer() const { return container_; }
    const std::shared_ptr<rt::Sprite>& seatLayer() const { return personContainer_; }

protected:
    bool canAcceptItem(const vo::TouchedPointItem& item) override;

private:
    void onDoorClick(rt::Event& event);
    void onMaTongClick(rt::Event& event);
    void doorClosed();
    void doorOpened();

    std::shared_ptr<rt::MovieClip> door_, maTong_;
    std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> personContainer_ = std::make_shared<rt::Sprite>();
};

}  // namespace hospital::ui::f2

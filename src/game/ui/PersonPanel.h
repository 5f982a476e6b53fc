#pragma once
// PersonPanel: the drawer along the bottom of the game screen that owns the
// thirteen characters for the application's life. Its row (`personList`)
// holds the characters who stand nowhere else; the child slides the row
// sideways, pulls a character up out of it as a drag (one finger per
// character, several at once) and drops characters back over the open panel.
// The button (`btn`, frame 1 closed, frame 2 open) slides the panel between
// y 1200 and 1087 and raises "PersonPanelMove" (-1 opening, 1 closing).
// It also keeps the per-place record of where every character stands.
#include <memory>
#include <vector>

#include "game/IPersonPanel.h"
#include "game/ui/stores/StoreSwitch.h"
#include "game/vo/TouchedPointItem.h"
#include "runtime/display/movie_clip.h"
#include "runtime/tween/tween.h"

namespace hospital::ui {

// One slot of the row: 240 px wide, the character's x at its centre.
struct HolderVo {
    rt::NodePtr view;
    double leftOffset = 120;
    double rightOffset = 120;
    double targetX = 0;
};

class PersonPanel : public rt::MovieClip, public IPersonPanel, public stores::IPlaceRecords {
public:
    static constexpr const char* CLASS_NAME = "ui.PersonPanel";
    static constexpr int PEOPLE = 13;
    static constexpr double SLOT = 240;
    static constexpr double MARGIN = 20;
    static constexpr double ROW_Y = 352;
    static constexpr double HIDE_Y = 1200;
    static constexpr double SHOW_Y = 1087;
    static constexpr double PULL_DISTANCE = 30;
    static constexpr double DROP_ABOVE = 80;
    static constexpr double OVERSHOOT_FACTOR = 0.3;
    static constexpr double IDLE_MS = 10000;
    static constexpr int TAPS_PER_ADVERT = 5;

    // The one panel, made on first use.
    static const std::shared_ptr<PersonPanel>& getInstance();
    // Installs the panel as the one the game screen makes.
    static void install();

    PersonPanel();
    ~PersonPanel() override;
    void onConstructed() override;

    // IPersonPanel
    bool handlePerson(base::InteractiveObj& person) override;
    bool isIdle() override;
    void closePanel() override;

    // IPlaceRecords
    rt::RecordPtr saveInfo() override;
    void initWithInfo(const rt::RecordPtr& record, const std::vector<rt::NodePtr>& excluded) override;
    void addPerson(const rt::NodePtr& person) override { handlePerson(person, true); }
    void dropFromRecord(const rt::RecordPtr& record, const rt::NodePtr& person) override;
    rt::NodePtr getPerson(int n) override;

    bool handlePerson(const rt::NodePtr& person, bool forced);
    // True when some character on the stage meets rect (in the container's space).
    bool isInArea(const rt::DisplayObject& container, const rt::Rect& rect) const;
    bool isEmpty() const { return persons_.empty(); }
    bool isOpen() const { return btn_ && btn_->currentFrame() == 2; }

    const std::vector<HolderVo>& persons() const { return persons_; }
    double personWidths() const { return personWidths_; }
    double screenWidth() const { return screenWidth_; }
    bool isMoving() const { return !movedArr_.empty(); }
    rt::DisplayObjectContainer* personList() const { return personList_.get(); }
    rt::MovieClip* button() const { return btn_.get(); }

    // The layout of the row (run one frame after the panel reaches the stage and after initWithInfo).
    void layout();

private:
    struct Move {
        rt::NodePtr person;
        double dx = 0;
    };

    void onAddedToStage(rt::Event&);
    void onLayoutFrame(const rt::RecordPtr&);
    void askLayout();
    void onDown(rt::Event& event);
    void onMove(rt::Event& event);
    void onUp(rt::Event& event);
    void onButton(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);
    void listenStage(bool on);
    void prune();
    void startRepack();
    void slideRow(double d);
    void removeSlot(std::size_t k);
    void recentre();
    void sideCheck();
    void openPanel();
    void slidePanel(double y, double seconds);
    void sinkPersons(bool open);
    double leftEnd() const { return persons_.empty() ? 0 : persons_.front().view->x() - persons_.front().leftOffset; }
    double rightEnd() const { return persons_.empty() ? 0 : persons_.back().view->x() + persons_.back().rightOffset; }
    double slotX(std::size_t i) const { return (screenWidth_ - personWidths_) / 2 + SLOT / 2 + SLOT * static_cast<double>(i); }
    void addMove(const rt::NodePtr& person, double dx);
    void markActive();

    std::vector<rt::NodePtr> personRefs_;
    std::vector<HolderVo> persons_;
    double personWidths_ = 0;
    double screenWidth_ = 0;
    bool measured_ = false;
    std::vector<vo::TouchedPointItemPtr> touchedArr_;
    vo::TouchedPointItemPtr slideItem_;
    std::vector<Move> movedArr_;
    int clickCount_ = 0;
    double lastActive_ = 0;
    bool autoAdjusted_ = false;
    bool listening_ = false;
    bool ticking_ = false;
    bool layoutAsked_ = false;

    std::shared_ptr<rt::MovieClip> btn_;
    std::shared_ptr<rt::DisplayObjectContainer> personList_;
    rt::TweenPtr panelTween_;
    rt::EventListener downListener_, moveListener_, upListener_, buttonListener_, stageListener_;
    rt::Callback<void(const rt::RecordPtr&)> tickListener_, layoutListener_;
};

}  // namespace hospital::ui

#pragma once
// The map screen: a wide drawn town of the maker's other apps that the child
// drags and flings sideways, wrapping without end (two copies side by side,
// the one that leaves the screen put back on the other side). Places 1 to 5
// open that app's store page; place 6, this hospital, closes the map and
// raises "GoGame". The back button closes it too.
#include <array>
#include <memory>
#include <string>

#include "runtime/display/movie_clip.h"

namespace hospital::ui {

// One place of the map: its word for the analytics and its store pages.
struct MapPlace {
    std::string name;
    std::string ios;
    std::string android;
};

class Nubiland : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "ui.Nubiland";
    static constexpr const char* GO_GAME = "GoGame";
    static constexpr const char* OPEN_EVENT = "地图按钮";
    static constexpr const char* HOSPITAL_EVENT = "地图医院";
    static constexpr const char* PLACE_EVENT = "地图";
    static constexpr double MAP_WIDTH = 4294;
    static constexpr int PLACES = 6;
    static constexpr double TAP_DISTANCE = 50;  // design pixels
    static constexpr double MAX_SPEED = 10;     // px per ms, rightwards
    static constexpr double FRICTION = 0.9;     // per tick
    static constexpr double STOP_SPEED = 0.05;  // px per ms

    // The one map screen, made hidden.
    static const std::shared_ptr<Nubiland>& getInstance();
    // The store pages of places 1 to 5 (row 0 is unused): the deployment's configuration.
    static std::array<MapPlace, PLACES> defaultConfigs();

    ~Nubiland() override;
    void onConstructed() override;
    void show();
    void close();

    // Nothing registers these two: the backdrop lowered to the bottom, and a click
    // on a part whose name ends in a digit.
    void lowerBackdrop();
    void onNamedPart(const std::string& partName);

    void setConfigs(std::array<MapPlace, PLACES> configs) { configs_ = std::move(configs); }
    double speed() const { return speed_; }
    bool isDraging() const { return isDraging_; }
    bool isFirst() const { return isFirst_; }
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    double mapWidth() const { return mapWidth_; }
    bool ticking() const { return ticking_; }

private:
    struct Press {
        int id = 0;
        rt::Point at;
        rt::DisplayObject* pressed = nullptr;
        rt::DisplayObject* other = nullptr;
    };

    rt::DisplayObjectContainer* copy(int i) const;
    void firstLayout();
    void onPress(rt::Event& event);
    void onMove(rt::Event& event);
    void onRelease(rt::Event& event);
    void onTick(const rt::RecordPtr& tick);
    void step(double delta);
    void stopTicking();
    void pick(rt::Point global);
    void openPlace(int place, const char* event = nullptr);
    void goGame(const char* event);
    void stopPulses();
    static void playContent(rt::DisplayObjectContainer& map, bool play);

    std::array<MapPlace, PLACES> configs_ = defaultConfigs();
    bool isFirst_ = true;
    double mapWidth_ = MAP_WIDTH;
    double s_ = 1;
    double maxX_ = 0;
    double minX_ = 0;
    Press press_;
    double lastVal_ = 0;
    double curVal_ = 0;
    double speed_ = 0;
    bool isDraging_ = false;
    bool ticking_ = false;
    bool stageListening_ = false;
};

}  // namespace hospital::ui

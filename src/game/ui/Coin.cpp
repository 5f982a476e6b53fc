#include "game/ui/Coin.h"

#include "game/LogApp.h"
#include "game/events/DragEvent.h"
#include "game/vo/Constant.h"

namespace hospital::ui {

const std::map<std::string, std::string>& Coin::CONFIG() {
    static const std::map<std::string, std::string> places = {
        {"floor1", "一层"},     {"floor2", "二层"}, {"floor3", "三层"}, {"floor4", "四层"},
        {"shoushushi", "手术室"}, {"muyingshi", "母婴室"}, {"yake", "牙科"}, {"menzhen", "门诊"},
        {"bingfang", "病房"},   {"canting", "餐厅"},
    };
    return places;
}

Coin::Coin() {
    type = vo::Constant::TYPE_COIN;
    addEventListener(events::DragEvent::DRAG_START, rt::bind(this, &Coin::onDragStart));
}

Coin::~Coin() { removeEventListener(events::DragEvent::DRAG_START, rt::bind(this, &Coin::onDragStart)); }

void Coin::logFind() {
    if (!isFirst) return;
    isFirst = false;
    const std::string& n = name();
    if (n.rfind(NAME_PREFIX, 0) != 0) return;
    auto place = CONFIG().find(n.substr(std::string(NAME_PREFIX).size()));
    if (place != CONFIG().end()) LogApp::getInstance().logEvent("找到" + place->second + "的金币");
}

void Coin::onDown(rt::Event& event) {
    logFind();
    base::InteractiveObj::onDown(event);
}

// A holder (the wheelchair) may hand a coin straight into a drag, raising the
// drag start on the coin where it lies: it is found and gets its birthplace
// just as by a press, before the drag takes it away.
void Coin::onDragStart(rt::Event& /*event*/) {
    createBornInfo();
    logFind();
}

}  // namespace hospital::ui

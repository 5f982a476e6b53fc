#include "game/ui/CrossPromo.h"

#include "game/Classes.h"
#include "game/Linkage.h"
#include "game/ui/ButtonWechat.h"

namespace hospital::ui {

using controller::AutoResize;

namespace {

// How each corner button follows the screen: its x and y policies and anchors.
struct Anchor {
    const char* part;
    int xPolicy;
    double xAnchor;
    int yPolicy;
    double yAnchor;
};

constexpr int AUTO = AutoResize::TYPE_AUTO;
constexpr int RELATIVE = AutoResize::TYPE_RELATIVE;

constexpr Anchor ANCHORS[] = {
    {"btnParent", RELATIVE, 0, RELATIVE, 1080}, {"wechat", RELATIVE, 0, RELATIVE, 1080},
    {"btnMap", RELATIVE, 0, RELATIVE, 0},       {"btnBack", RELATIVE, 0, RELATIVE, 0},
    {"btnHome", AUTO, 0, RELATIVE, 0},          {"btnMore", RELATIVE, 0, RELATIVE, 1080},
    {"btnCollection", RELATIVE, 0, RELATIVE, 0},
};

}  // namespace

const std::shared_ptr<CrossPromo>& CrossPromo::getInstance() {
    static const std::shared_ptr<CrossPromo> instance = [] {
        registerClasses();
        return makeLinked<CrossPromo>(CLASS_NAME);
    }();
    return instance;
}

void CrossPromo::onConstructed() {
    setVisible(false);
    for (const char* part : {"btnMore", "btnCollection", "btnMap", "btnBack", "btnHome"}) showPart(part, false);
    for (const Anchor& a : ANCHORS) {
        rt::NodePtr button = getChildByName(a.part);
        if (!button) continue;
        auto anchor = std::make_unique<AutoResize>(button);
        anchor->setXPolicy(a.xPolicy, a.xAnchor);
        anchor->setYPolicy(a.yPolicy, a.yAnchor);
        anchors_.push_back(std::move(anchor));
    }
}

void CrossPromo::setAsGame(bool isGame) {
    for (const char* part : {"btnHome", "btnParent", "btnMore", "btnBack"}) showPart(part, false);
    showPart("wechat", !isGame);
    showPart("btnMap", isGame);
    setVisible(true);
}

void CrossPromo::showBack(bool flag) {
    showPart("btnMap", flag);
    showPart("btnBack", !flag);
}

void CrossPromo::hideBack(bool flag) { showPart("btnBack", !flag); }

void CrossPromo::showPart(const char* name, bool visible) {
    if (rt::NodePtr part = getChildByName(name)) part->setVisible(visible);
}

}  // namespace hospital::ui

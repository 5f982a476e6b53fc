#pragma once
// A gold coin hidden in a place: its first find is logged with the place's
// name, then it is dragged like any item until the robot of floor 1 eats it.
#include <map>
#include <string>

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui {

class Coin : public base::InteractiveObj {
public:
    static constexpr const char* CLASS_NAME = "ui.Coin";
    static constexpr const char* NAME_PREFIX = "coin_";
    // Place key (the instance name after "coin_") to the place's name.
    static const std::map<std::string, std::string>& CONFIG();

    Coin();

    bool isFirst = true;

    ~Coin() override;

protected:
    void onDown(rt::Event& event) override;

private:
    void onDragStart(rt::Event& event);
    void logFind();
};

}  // namespace hospital::ui

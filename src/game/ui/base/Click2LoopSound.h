#pragma once
// A cycling prop that runs a looping sound while it shows frame 2 (a hand
// dryer, a tap): the sound is bound to the prop, so it is silent while the prop
// is off the screen, and it stops when a tap moves the prop on.
#include <string>

#include "game/ui/base/Click2Play.h"

namespace hospital::ui::base {

class Click2LoopSound : public Click2Loop {
public:
    Click2LoopSound(std::string sound, std::string key) : sound_(std::move(sound)), key_(std::move(key)) {}

    const std::string& soundKey() const { return key_; }

protected:
    void handleClick() override;

private:
    std::string sound_;
    std::string key_;
};

}  // namespace hospital::ui::base

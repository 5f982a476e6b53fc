#pragma once
// A bedside machine: a drawn clip that its bed switches on while someone lies
// in the bed and off when nobody does. Every machine starts off.
#include "runtime/display/movie_clip.h"

namespace hospital::ui::base {

class Machine : public rt::MovieClip {
public:
    void onConstructed() override {
        rt::MovieClip::onConstructed();
        show(false);
    }
    virtual void show(bool /*on*/) {}
};

}  // namespace hospital::ui::base

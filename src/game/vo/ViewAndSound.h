#pragma once
// Looping sounds bound to views: each sounds while its view is on the display
// tree, shown with all its ancestors, and meets the visible screen, and falls
// silent otherwise; coming back on screen starts it over from its beginning.
// Checked on every frame-clock tick.
#include <map>
#include <memory>
#include <string>

#include "runtime/base/value.h"

namespace hospital::core {
class Ticker;
}
namespace hospital::controller {
class ScreenSolution;
}
namespace hospital::controller::sound {
class SoundCtrller;
}

namespace hospital::vo {

class ViewAndSound {
public:
    static ViewAndSound& getInstance();

    ViewAndSound(controller::sound::SoundCtrller& sound, core::Ticker& ticker,
                 const controller::ScreenSolution& screen);
    ~ViewAndSound();
    ViewAndSound(const ViewAndSound&) = delete;
    ViewAndSound& operator=(const ViewAndSound&) = delete;

    // Binds `name`, looping under `key` (empty: the name), to the view and starts it at once,
    // replacing any entry under the key.
    void addItem(const rt::NodePtr& view, const std::string& name, const std::string& key = "");
    // Stops the effect under `key`, registered here or not, and forgets the entry.
    void removeItem(const std::string& key);
    // Silences and forgets the entry under `key`, if there is one.
    void removeItemById(const std::string& key);

private:
    struct Entry {
        std::weak_ptr<rt::DisplayObject> view;
        bool soundOn = true;
        std::string sound;
        std::string idx;
    };

    void onTick(const rt::RecordPtr&);
    bool isOnScreen(const rt::DisplayObject& view) const;
    void silence(Entry& entry);

    controller::sound::SoundCtrller& sound_;
    core::Ticker& ticker_;
    const controller::ScreenSolution& screen_;
    std::map<std::string, Entry> list_;
};

}  // namespace hospital::vo

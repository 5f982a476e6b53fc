#pragma once
// The night layer of a floor or a room: its drawn children are the light
// patches, each named like the lamp that lights it. When it first reaches the
// stage it becomes a group of its own: every patch is hidden, moved 400 px
// right (the margin of the floors' content) and set to erase, and a sheet of
// 30 % black one screen wide (`nightShape`) goes beneath them, so a shown
// patch wipes the darkness out where it lies. The layer is shown exactly at
// night; update() keeps the sheet under the screen as the camera moves.
#include <memory>
#include <string>

#include "game/core/Listener.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"

namespace hospital::ui::base {

class DarkLayer : public rt::MovieClip {
public:
    static constexpr double PATCH_SHIFT = 400;
    static constexpr double NIGHT_ALPHA = 0.3;
    static constexpr double SHEET_HEIGHT = 1080;

    ~DarkLayer() override;
    void onConstructed() override;

    // Moves the night sheet back under the screen.
    virtual void update();
    // Shows or hides the patch of a lamp; a name without a patch changes nothing.
    void showPatch(const std::string& lampName, bool lit);
    // The patch of a lamp, or null.
    rt::NodePtr patch(const std::string& lampName) const;
    bool isPrepared() const { return nightShape != nullptr; }

    std::shared_ptr<rt::Shape> nightShape;

protected:
    virtual void onStart() {}
    virtual void onAdded(rt::Event& event);
    virtual void initUI();
    virtual void onChange(const rt::RecordPtr& message);

private:
    core::Listener::Callback dayNight_;
};

}  // namespace hospital::ui::base

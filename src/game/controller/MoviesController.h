#pragma once
// The cartoon-video feature: a paged episode list, a player screen with a
// thumbnail strip, and a popup that announces a new episode once. Nothing in
// the game calls load(), so the feature never becomes ready: the start
// screen's video button stays hidden and no popup shows.
//
// Once loaded with the skin's file, the container to show in (at the stage's
// origin, unscaled), the episodes and the settings of the app-info reply, the
// skin arrives at the next frame; the three screens are built from its clips
// "movieList", "moviesView" and "newMovieHint" and kept. While shown, the
// feature hides every other child of the container, silences music and
// effects and turns a stage standing in its default orientation (or upside
// down) a quarter to the right. The newest episode announced or opened is
// kept in the record "nubi_movie_hint" (field "video").
#include <map>
#include <memory>
#include <string>

#include "runtime/assets/asset_library.h"
#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/net/json.h"
#include "runtime/tween/timer.h"

namespace hospital::ui::movie {
class MovieList;
class MoviePlay;
class NewVideoHint;
}  // namespace hospital::ui::movie

namespace hospital::controller {

class MoviesController {
public:
    static constexpr const char* RECORD = "nubi_movie_hint";
    static constexpr const char* RECORD_FIELD = "video";
    static constexpr const char* SKIN_FILE = "skins/cartoon.svg";  // the skin drawn for the game, under the assets

    // The application's feature. Tests make features of their own.
    static MoviesController& getInstance();
    MoviesController();
    ~MoviesController();
    MoviesController(const MoviesController&) = delete;
    MoviesController& operator=(const MoviesController&) = delete;

    // Keeps the arguments, reads the record and starts reading the skin (a local art file).
    void load(const std::string& asset, const std::shared_ptr<rt::DisplayObjectContainer>& container,
              rt::Json movieConfig, rt::Json movieSetting);
    // Opens the feature at the episode list; nothing until it is ready.
    void show();
    // Gives the container's children their visibility back, lifts the silence and turns the stage back.
    void hide();
    // Hides the list and plays episode n (from 1) in the player screen.
    void playVideo(int n);

    // The start screen's calls.
    void bindVideoBtn(const rt::NodePtr& button);
    void unbindVideoBtn();
    void showNewVideoMessage();
    void stopShowNewVideo() { canShowNewVideoMessage_ = false; }

    const rt::Json& getMoviesConfig() const { return movieConfig_; }
    const rt::Json& getMovieSetting() const { return movieSetting_; }
    int getMoviesCount() const;
    // Episode i (from 0); null when there is none.
    const rt::Json* getMovieConfig(int i) const;

    bool isReady() const { return isReady_; }
    bool videoOn() const { return videoOn_; }
    const std::string& newVideoId() const { return newVideoId_; }
    const std::string& lastVideoId() const { return lastVideoId_; }
    bool isShown() const { return shown_; }
    // The screens, once ready.
    ui::movie::MovieList& list() const { return *list_; }
    ui::movie::MoviePlay& player() const { return *play_; }
    ui::movie::NewVideoHint& hint() const { return *hint_; }

private:
    void onSkin();
    void showNewVideoHint();
    void saveNewVideo();
    void onVideoBtn(rt::Event&);
    rt::Stage* stage() const;

    bool isReady_ = false, videoOn_ = false, canShowNewVideoMessage_ = false, shown_ = false;
    std::string newVideoId_, lastVideoId_, asset_;
    std::weak_ptr<rt::DisplayObject> videoBtn_;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
    rt::Json movieConfig_ = rt::Json::array(), movieSetting_ = rt::Json::object();
    std::map<std::shared_ptr<rt::DisplayObject>, bool> visibleStatus_;
    rt::Stage::Orientation lastOrientation_ = rt::Stage::Orientation::Default;
    rt::Timer loading_;
    std::unique_ptr<rt::AssetLibrary> skin_;
    std::unique_ptr<ui::movie::MovieList> list_;
    std::unique_ptr<ui::movie::MoviePlay> play_;
    std::unique_ptr<ui::movie::NewVideoHint> hint_;
};

}  // namespace hospital::controller

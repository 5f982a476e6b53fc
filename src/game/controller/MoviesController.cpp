/*
 * Loads the cartoon feature and switches the game in and out of it. load() stores the episodes and
 * settings and sets a timer; onSkin() then checks the skin file, builds the three screens and sets
 * isReady_, which show(), playVideo() and the new-video popup wait for. show() records the
 * children's visibility and the stage's orientation, and hide() puts both back. The button and the
 * popup may be asked for before the skin is there, as onSkin() catches up with both.
 */
#include "game/controller/MoviesController.h"

#include <algorithm>
#include <utility>

#include "game/Log.h"
#include "game/LogApp.h"
#include "game/controller/AdmobController.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/movie/MovieList.h"
#include "game/ui/movie/MoviePlay.h"
#include "game/ui/movie/MovieSkin.h"
#include "game/ui/movie/NewVideoHint.h"
#include "game/vo/GameData.h"
#include "runtime/display/pointer.h"
#include "runtime/storage/records.h"

namespace hospital::controller {
namespace {

// onSkin() refuses a skin that lacks one of these.
constexpr const char* SKIN_CLIPS[] = {"movieList", "moviesView", "newMovieHint"};

// A record that is no object, a missing field and a value that is not a string all give empty
// text, so malformed settings do not throw.
std::string textField(const rt::Json& record, const char* field) {
    if (!record.is_object()) return "";
    auto value = record.find(field);
    return value != record.end() && value->is_string() ? value->get<std::string>() : "";
}

}  // namespace

MoviesController& MoviesController::getInstance() {
    static MoviesController instance;
    return instance;
}

MoviesController::MoviesController() = default;

// The button may outlive this object, and its click listener is bound to it.
MoviesController::~MoviesController() {
    unbindVideoBtn();
}

void MoviesController::load(const std::string& asset, const std::shared_ptr<rt::DisplayObjectContainer>& container,
                            rt::Json movieConfig, rt::Json movieSetting) {
    lastVideoId_.clear();
    videoOn_ = textField(movieSetting, "status") == "on";
    // A missing or malformed record is replaced by a blank one; otherwise the id last announced is
    // taken from it.
    std::optional<rt::Json> record = rt::records().load(RECORD);
    if (record && record->is_object() && record->contains(RECORD_FIELD)) {
        lastVideoId_ = textField(*record, RECORD_FIELD);
    } else {
        rt::records().save(RECORD, rt::Json{{RECORD_FIELD, ""}});
    }
    // Must be read before movieSetting is moved away on the next line.
    newVideoId_ = textField(movieSetting, "newVideo");
    movieSetting_ = std::move(movieSetting);
    // Anything but an array becomes an empty list, so the index lookups work on an array.
    movieConfig_ = movieConfig.is_array() ? std::move(movieConfig) : rt::Json::array();
    container_ = container;
    asset_ = asset;
    log(this, "load res", asset);
    // The skin arrives between frames, as a download would.
    loading_.once(0, [this] { onSkin(); });
}

// Builds everything or nothing: the skin is read into a local and kept only once it loads without
// problems, has its clips and the container still lives. On failure the reason is logged and
// isReady_ stays false.
void MoviesController::onSkin() {
    // The first skin and its screens are kept; a later load() changes only the stored data.
    if (isReady_) return;
    auto skin = std::make_unique<rt::AssetLibrary>();
    std::string error;
    if (!skin->loadFile(asset_) || !skin->problems().empty()) {
        error = skin->problems().empty() ? asset_ + ": cannot be read" : skin->problems().front();
    } else {
        for (const char* clip : SKIN_CLIPS)
            if (!skin->hasSymbol(clip)) error = asset_ + ": no clip " + clip;
    }
    auto container = container_.lock();
    if (error.empty() && !container) error = "no container to show in";
    if (!error.empty()) {
        log(this, error);
        return;
    }
    skin_ = std::move(skin);
    log(this, "res loaded");
    auto clip = [this](const char* name) { return rt::nodeAs<rt::MovieClip>(skin_->instantiate(name)); };
    list_ = std::make_unique<ui::movie::MovieList>(*this);
    play_ = std::make_unique<ui::movie::MoviePlay>(*this);
    hint_ = std::make_unique<ui::movie::NewVideoHint>(*this);
    list_->init(clip("movieList"), container);
    double w = 1920, h = 1080;
    if (rt::Stage* s = stage()) {
        w = s->stageWidth();
        h = s->stageHeight();
    }
    // The screens are laid out for landscape, matching the turn made in show(): a 1080 by 1920
    // stage is laid out as 1920 by 1080.
    if (w < h) std::swap(w, h);
    list_->layout(w, h);
    play_->init(clip("moviesView"), container);
    play_->layout(w, h);
    hint_->init(clip("newMovieHint"), container);
    hint_->layout(w, h);
    isReady_ = true;
    // Makes up for a showNewVideoMessage() that came before the screens existed.
    if (canShowNewVideoMessage_) showNewVideoHint();
    // A button bound before load() was hidden, because videoOn_ was still false then.
    if (auto button = videoBtn_.lock()) button->setVisible(videoOn_);
}

// Prefers the game's own stage and falls back on the container's; null when neither is there, so
// callers check.
rt::Stage* MoviesController::stage() const {
    if (auto* s = dynamic_cast<rt::Stage*>(vo::GameData::stage.get())) return s;
    auto container = container_.lock();
    return container ? container->stage() : nullptr;
}

int MoviesController::getMoviesCount() const {
    return ui::movie::episodeCount(movieConfig_);
}

// With 3 episodes, 0 to 2 are valid, and -1 or 3 gives null. The pointer leads into movieConfig_,
// so the next load() makes it stale.
const rt::Json* MoviesController::getMovieConfig(int i) const {
    if (i < 0 || i >= getMoviesCount()) return nullptr;
    return &movieConfig_[static_cast<std::size_t>(i)];
}

void MoviesController::showNewVideoHint() {
    if (lastVideoId_ == newVideoId_) return;
    // Saved before the popup shows, so a repeated call finds equal ids and stops above.
    saveNewVideo();
    hint_->show();
}

void MoviesController::saveNewVideo() {
    if (lastVideoId_ == newVideoId_) return;
    lastVideoId_ = newVideoId_;
    rt::records().save(RECORD, rt::Json{{RECORD_FIELD, lastVideoId_}});
}

void MoviesController::bindVideoBtn(const rt::NodePtr& button) {
    // The former button is released first, so only one carries the listener; a null button just
    // unbinds.
    unbindVideoBtn();
    if (!button) return;
    videoBtn_ = button;
    button->setVisible(videoOn_);
    button->addEventListener(rt::MouseEvent::CLICK, rt::bind(this, &MoviesController::onVideoBtn));
}

void MoviesController::unbindVideoBtn() {
    // Removal relies on a fresh rt::bind of the same object and method matching the one that was
    // added.
    if (rt::NodePtr button = videoBtn_.lock())
        button->removeEventListener(rt::MouseEvent::CLICK, rt::bind(this, &MoviesController::onVideoBtn));
    videoBtn_.reset();
}

void MoviesController::onVideoBtn(rt::Event&) {
    LogApp::getInstance().logEvent("点击动画片按钮");
    show();
}

void MoviesController::showNewVideoMessage() {
    canShowNewVideoMessage_ = true;
    if (isReady_) showNewVideoHint();
}

void MoviesController::show() {
    auto container = container_.lock();
    // The shown_ check protects the saved state: a second pass would record the children as
    // hidden, and hide() could not bring them back.
    if (!isReady_ || !container || shown_) return;
    AdmobController::getInstance().hideBanner();
    // Opening the list counts as having seen the new episode, so no popup announces it afterwards.
    saveNewVideo();
    sound::SoundCtrller::getInstance().videoMute(true);
    if (rt::Stage* s = stage()) {
        // Stored even when no turn follows, because hide() compares against it.
        lastOrientation_ = s->orientation();
        if (lastOrientation_ == rt::Stage::Orientation::Default ||
            lastOrientation_ == rt::Stage::Orientation::UpsideDown)
            s->setOrientation(rt::Stage::Orientation::RotatedRight);
    }
    visibleStatus_.clear();
    for (int i = 0; i < container->numChildren(); ++i) {
        rt::NodePtr child = container->getChildAt(i);
        // The map holds shared pointers, so a child removed meanwhile stays alive until hide().
        visibleStatus_[child] = child->visible();
        child->setVisible(false);
    }
    shown_ = true;
    // Comes after the loop, which would otherwise hide whatever the list puts in the container.
    list_->show();
}

void MoviesController::hide() {
    if (!shown_) return;
    // A child that was already hidden before show() stays hidden.
    for (const auto& [child, visible] : visibleStatus_) child->setVisible(visible);
    visibleStatus_.clear();
    shown_ = false;
    sound::SoundCtrller::getInstance().videoMute(false);
    if (rt::Stage* s = stage(); s && s->orientation() != lastOrientation_) s->setOrientation(lastOrientation_);
}

void MoviesController::playVideo(int n) {
    if (!isReady_) return;
    list_->hide();
    play_->show(n);
}

}  // namespace hospital::controller

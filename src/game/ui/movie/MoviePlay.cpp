/*
 * Runs the player screen: it places the video and the thumbnail strip, cuts a hole in the
 * background for the picture and moves from one episode to another. init builds the player and the
 * strip and subscribes to their events; layout and show rely on that. show, a thumbnail click and
 * the end of an episode all lead to play, which keeps curIndex_, the player and the strip in step.
 * Leaving by the back button undoes what show set up and brings the list back.
 */
#include "game/ui/movie/MoviePlay.h"

#include "game/MouseTouch.h"
#include "game/controller/MoviesController.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/ui/movie/MovieList.h"
#include "game/ui/movie/MovieSkin.h"
#include "game/ui/movie/ThumbEvent.h"
#include "runtime/display/pointer.h"

namespace hospital::ui::movie {

MoviePlay::~MoviePlay() {
    // Does nothing if the back button has already ended the listening. The player and the strip
    // need no such step, because this object owns them and their listeners go with them.
    listenActivation(false);
    if (view_)
        if (rt::NodePtr back = view_->getChildByName("btnBack"))
            MouseTouch::removeEventListener(*back, rt::MouseEvent::CLICK, rt::bind(this, &MoviePlay::onBack));
}

void MoviePlay::init(std::shared_ptr<rt::MovieClip> view, std::shared_ptr<rt::DisplayObjectContainer> container) {
    lang_ = movieLangKey();
    curIndex_ = 0;
    view_ = std::move(view);
    container_ = container;
    if (!view_) return;
    maskShape_ = std::make_shared<rt::Shape>();
    maskShape_->setName("maskShape");
    view_->addChild(maskShape_);
    if (rt::NodePtr bg = view_->getChildByName("bg")) bg->setMask(maskShape_);
    if (rt::NodePtr back = view_->getChildByName("btnBack"))
        MouseTouch::addEventListener(*back, rt::MouseEvent::CLICK, rt::bind(this, &MoviePlay::onBack));
    vplayer_ = std::make_unique<VPlayerAndroid>(view_->getChildByNameAs<rt::MovieClip>("vplayer"));
    vplayer_->addEventListener(VPlayer::CTRL_BAR_SHOW, rt::bind(this, &MoviePlay::onBarShow));
    vplayer_->addEventListener(VPlayer::CTRL_BAR_HIDE, rt::bind(this, &MoviePlay::onBarHide));
    vplayer_->addEventListener(VPlayer::FULL_SCREEN, rt::bind(this, &MoviePlay::onFullScreen));
    vplayer_->addEventListener(VPlayer::NORMAL_SCREEN, rt::bind(this, &MoviePlay::onNormalScreen));
    vplayer_->addEventListener(VPlayer::COMPLETE, rt::bind(this, &MoviePlay::onComplete));
    thumbsList_ =
        std::make_unique<ThumbsList>(view_->getChildByNameAs<rt::MovieClip>("movieList"), feature_.getMoviesConfig());
    thumbsList_->addEventListener(ThumbEvent::THUMB_CLICKED, rt::bind(this, &MoviePlay::onThumb));
}

void MoviePlay::layout(double w, double h) {
    // Zero, negative and NaN sizes are turned away before the divisions below. A non-null view_
    // also means that init has made the player and the strip.
    if (!view_ || !(w > 0) || !(h > 0)) return;
    isPad_ = w / h < PAD_RATIO;
    const double s = w / 1920;
    if (rt::NodePtr bg = view_->getChildByName("bg")) {
        bg->setScale(s);
        // Centres the 1080-high design vertically; y turns negative, cropping top and bottom, when
        // the stage is wider than 16:9.
        bg->setY((h - 1080 * s) / 2);
    }
    if (rt::NodePtr back = view_->getChildByName("btnBack")) {
        back->setScale(s);
        back->setPosition(98 * s, 98 * s);
    }
    thumbsList_->layout(w, h, s, isPad_);
    // On a phone the player sits at a fixed spot of the design: a 1920 x 1080 stage gives scale 1
    // at (52, 201).
    double p = s, x = 52 * s, y = (h - 1080 * s) / 2 + 201 * s;
    if (isPad_) {
        // On a pad the player is 820 * p high, which leaves 350 * s of the height for the strip. A
        // 1440 x 1080 stage has s = 0.75, so p = (1080 - 262.5) / 820, about 0.997, and x is about
        // 37.
        p = (h - 350 * s) / 820;
        x = (w - 1370 * p) / 2;
        y = 25 * p;
    }
    if (vplayer_->view) {
        vplayer_->view->setScale(p);
        vplayer_->view->setPosition(x, y);
        vplayer_->layout(p);
    }
    // The picture's offset within the player grows with p and is added to the player's position,
    // giving a rectangle in the coordinates of view_, the same ones the mask is drawn in.
    picture_ = {x + VPlayerAndroid::VIDEO_X * p, y + VPlayerAndroid::VIDEO_Y * p, VPlayerAndroid::VIDEO_W * p,
                VPlayerAndroid::VIDEO_H * p};
    // Four rectangles that cover the screen but the picture.
    rt::Graphics& g = maskShape_->graphics();
    // Clearing first matters on a repeated layout, as old rectangles would otherwise cover the new
    // hole.
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(0, 0, picture_.left(), h);
    g.drawRect(picture_.left(), 0, w - picture_.left(), picture_.top());
    g.drawRect(picture_.right(), picture_.top(), w - picture_.right(), h);
    g.drawRect(picture_.left(), picture_.bottom(), picture_.width, h - picture_.bottom());
    g.endFill();
}

bool MoviePlay::isShown() const {
    auto container = container_.lock();
    return view_ && container && view_->parent() == container.get();
}

void MoviePlay::show(int n) {
    auto container = container_.lock();
    if (!view_ || !container) return;
    // onBack passes false again, so the mute lasts as long as the screen is in use.
    controller::sound::SoundCtrller::getInstance().videoMute(true);
    listenActivation(true);
    container->addChild(view_);
    play(n);
}

void MoviePlay::play(int n) {
    // An episode out of range leaves the current one and its mark untouched.
    if (n < 1 || n > episodeCount(feature_.getMoviesConfig())) return;
    curIndex_ = n - 1;
    vplayer_->playVideo(episodeText(feature_.getMoviesConfig(), curIndex_, lang_, "movie"));
    thumbsList_->setPlayed(n);
}

void MoviePlay::onComplete(rt::Event&) {
    // curIndex_ counts from 0 and play from 1, so the next episode is curIndex_ + 2: after index 0
    // comes play(2). After the last one nothing starts.
    if (curIndex_ < episodeCount(feature_.getMoviesConfig()) - 1) play(curIndex_ + 2);
}

void MoviePlay::onThumb(rt::Event& event) {
    if (auto* thumb = dynamic_cast<ThumbEvent*>(&event)) play(thumb->thumbId);
}

void MoviePlay::onBarShow(rt::Event&) {
    // Only on a pad does the back button come and go with the control bar; on a phone these events
    // leave it alone.
    if (!isPad_) return;
    if (rt::NodePtr back = view_->getChildByName("btnBack")) back->setVisible(true);
}

void MoviePlay::onBarHide(rt::Event&) {
    if (!isPad_) return;
    if (rt::NodePtr back = view_->getChildByName("btnBack")) back->setVisible(false);
}

void MoviePlay::onFullScreen(rt::Event&) {
    // Strip and background are hidden together here and return together in onNormalScreen.
    thumbsList_->hide();
    if (rt::NodePtr bg = view_->getChildByName("bg")) bg->setVisible(false);
}

void MoviePlay::onNormalScreen(rt::Event&) {
    thumbsList_->show();
    if (rt::NodePtr bg = view_->getChildByName("bg")) bg->setVisible(true);
}

void MoviePlay::onBack(rt::Event&) {
    // The player object itself stays, and the next show plays on it again.
    vplayer_->destroy();
    controller::sound::SoundCtrller::getInstance().videoMute(false);
    if (auto container = container_.lock(); container && view_->parent() == container.get())
        container->removeChild(view_.get());
    listenActivation(false);
    feature_.list().show();
}

void MoviePlay::listenActivation(bool on) {
    // The flag keeps adding and removing in pairs, so calling show twice does not register the
    // listeners twice.
    if (!view_ || on == listening_) return;
    listening_ = on;
    if (on) {
        view_->addEventListener(rt::Event::ACTIVATE, rt::bind(this, &MoviePlay::onActivate));
        view_->addEventListener(rt::Event::DEACTIVATE, rt::bind(this, &MoviePlay::onDeactivate));
    } else {
        view_->removeEventListener(rt::Event::ACTIVATE, rt::bind(this, &MoviePlay::onActivate));
        view_->removeEventListener(rt::Event::DEACTIVATE, rt::bind(this, &MoviePlay::onDeactivate));
    }
}

void MoviePlay::onActivate(rt::Event&) {
    vplayer_->onActive(true);
}
void MoviePlay::onDeactivate(rt::Event&) {
    vplayer_->onActive(false);
}

}  // namespace hospital::ui::movie

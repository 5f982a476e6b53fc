/*
 * Keeps the row of characters in a sliding drawer and decides what each touch on it means. onDown
 * records a touch, and onMove turns it into a slide of the whole row or hands the character over
 * in a drag event; handlePerson() takes dropped characters back. Every change of the row queues
 * moves in movedArr_, which onTick works off before sideCheck() tidies the margins. personRefs_
 * holds all the characters wherever they are, while persons_ holds just those in the row and is
 * pruned before use, since other code may take one away. saveInfo() and initWithInfo() carry the
 * characters from place to place.
 */
#include "game/ui/PersonPanel.h"

#include <algorithm>
#include <cmath>

#include "game/GameApp.h"
#include "game/Linkage.h"
#include "game/Log.h"
#include "game/LogApp.h"
#include "game/MouseTouch.h"
#include "game/controller/GDTController.h"
#include "game/controller/ScreenSolution.h"
#include "game/controller/sound/SoundCtrller.h"
#include "game/core/Ticker.h"
#include "game/events/DragEvent.h"
#include "game/events/ExEvent.h"
#include "game/ui/base/InteractiveObj.h"
#include "game/ui/base/Person.h"
#include "game/ui/base/SmallPerson.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/pointer.h"
#include "runtime/display/stage.h"

namespace hospital::ui {

using base::InteractiveObj;
using base::Person;

namespace {

// Person numbers count from 1. Persons 1 and 6 are made like the rest but do not start in the row.
constexpr int START_ROW[] = {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};
constexpr double OPEN_SECONDS = 0.1;
constexpr double CLOSE_SECONDS = 0.3;
constexpr double PERSON_SECONDS = 0.2;
constexpr double PERSON_MAX_DELAY = 0.2;

// Does nothing for a null node or one that is not an InteractiveObj.
void tell(const rt::NodePtr& node, const char* kind) {
    if (auto* obj = dynamic_cast<InteractiveObj*>(node.get())) obj->doAction(InteractiveObj::action(kind));
}

double heightOf(const rt::NodePtr& node) { return node->getBounds(node.get()).height; }

rt::RecordPtr entry(const rt::Value& v) { return v.asRecord(); }

}  // namespace

const std::shared_ptr<PersonPanel>& PersonPanel::getInstance() {
    // Never destroyed: the characters it owns live as long as the application.
    static const auto* instance = new std::shared_ptr<PersonPanel>([] {
        auto panel = makeLinked<PersonPanel>(CLASS_NAME);
        return panel ? panel : std::make_shared<PersonPanel>();
    }());
    return *instance;
}

void PersonPanel::install() {
    // The class is linked before the factory is set, because getInstance() makes the panel by that
    // name. The panel itself is made at the first call of the factory.
    link<PersonPanel>(CLASS_NAME);
    GameApp::makePersonPanel = [] { return getInstance(); };
}

PersonPanel::PersonPanel() {
    // The listeners are bound once and kept, so adding and removing pass the same value.
    downListener_ = rt::bind(this, &PersonPanel::onDown);
    moveListener_ = rt::bind(this, &PersonPanel::onMove);
    upListener_ = rt::bind(this, &PersonPanel::onUp);
    buttonListener_ = rt::bind(this, &PersonPanel::onButton);
    stageListener_ = rt::bind(this, &PersonPanel::onAddedToStage);
    tickListener_ = rt::bind(this, &PersonPanel::onTick);
    layoutListener_ = rt::bind(this, &PersonPanel::onLayoutFrame);
    setY(HIDE_Y);
}

PersonPanel::~PersonPanel() {
    core::Ticker::getInstance().removeListener(tickListener_);
    core::Ticker::getInstance().removeListener(layoutListener_);
}

void PersonPanel::onConstructed() {
    rt::MovieClip::onConstructed();
    btn_ = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("btn"));
    personList_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("personList"));
    if (!btn_) log(this, "no part", "btn");
    if (!personList_) {
        log(this, "no part", "personList");
        personList_ = std::make_shared<rt::Sprite>();
        personList_->setName("personList");
        addChild(personList_);
    }
    if (btn_) {
        btn_->gotoAndStop(1);
        MouseTouch::addEventListener(*btn_, rt::MouseEvent::CLICK, buttonListener_);
    }
    // Presses must land on the panel as a whole: onDown finds the character itself by testing
    // bounds.
    personList_->setMouseChildren(false);
    personList_->setVisible(false);
    for (int n = 1; n <= PEOPLE; ++n) {
        rt::NodePtr person = rt::ClassRegistry::instance().create(base::SmallPerson::CLASS_NAME);
        if (!person) person = std::make_shared<base::SmallPerson>();
        person->setName("person" + std::to_string(n));
        if (auto* p = dynamic_cast<Person*>(person.get())) p->setSkin(n);
        // Person n sits at index n - 1, and nothing is taken out later, so getPerson() can look up
        // by number even while a character is elsewhere in the scene.
        personRefs_.push_back(person);
    }
    for (int n : START_ROW) {
        const rt::NodePtr& person = personRefs_[static_cast<std::size_t>(n - 1)];
        tell(person, "InPanel");
        personList_->addChild(person);
    }
    MouseTouch::addEventListener(*this, rt::MouseEvent::MOUSE_DOWN, downListener_);
    addEventListener(rt::Event::ADDED_TO_STAGE, stageListener_);
}

rt::NodePtr PersonPanel::getPerson(int n) {
    // Numbers count from 1; zero, negative or too large ones give null, as does any number before
    // the characters have been made.
    if (n < 1 || n > static_cast<int>(personRefs_.size())) return nullptr;
    return personRefs_[static_cast<std::size_t>(n - 1)];
}

bool PersonPanel::handlePerson(InteractiveObj& person) { return handlePerson(person.self(), false); }

bool PersonPanel::isIdle() { return rt::clock::now() - lastActive_ > IDLE_MS; }

void PersonPanel::markActive() { lastActive_ = rt::clock::now(); }

// --- the row's layout

void PersonPanel::onAddedToStage(rt::Event&) {
    // The screen is measured once, at the first arrival on the stage, because its edges can only
    // be turned into panel coordinates there.
    if (measured_) return;
    measured_ = true;
    auto& screen = controller::ScreenSolution::getInstance();
    rt::Point left = screen.getTopLeft(*this), right = screen.getBottomRight(*this);
    screenWidth_ = right.x - left.x;
    // With the list starting at the screen's left edge, row coordinates run from 0 to
    // screenWidth_, which the margin tests below count on.
    personList_->setX(left.x);
    askLayout();
}

void PersonPanel::askLayout() {
    // Several requests before the next tick lead to one layout; the listener takes itself off when
    // it runs.
    if (layoutAsked_) return;
    layoutAsked_ = true;
    core::Ticker::getInstance().addListener(layoutListener_);
}

void PersonPanel::onLayoutFrame(const rt::RecordPtr&) {
    core::Ticker::getInstance().removeListener(layoutListener_);
    layoutAsked_ = false;
    layout();
}

void PersonPanel::layout() {
    // The order of the slots is the child order of the list. Each character stands lowered by its
    // own height, the same resting place sinkPersons(false) gives, and running y tweens are killed
    // so they cannot pull it away again.
    persons_.clear();
    for (int i = 0; i < personList_->numChildren(); ++i) persons_.push_back({personList_->getChildAt(i)});
    personWidths_ = SLOT * static_cast<double>(persons_.size());
    for (std::size_t i = 0; i < persons_.size(); ++i) {
        HolderVo& h = persons_[i];
        rt::Tween::killTweensOf(h.view, {"y"});
        h.view->setY(ROW_Y + heightOf(h.view));
        h.targetX = slotX(i);
        h.view->setX(h.targetX);
    }
    personList_->setVisible(true);
}

// --- presses, slides and pull-outs

void PersonPanel::listenStage(bool on) {
    // Switching on without a stage leaves the flag false, so the next press tries again. Switching
    // off without one just clears the flag.
    if (on == listening_) return;
    rt::Stage* s = stage();
    if (on && !s) return;
    listening_ = on;
    if (!s) return;
    if (on) {
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_MOVE, moveListener_);
        MouseTouch::addEventListener(*s, rt::MouseEvent::MOUSE_UP, upListener_);
    } else {
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_MOVE, moveListener_);
        MouseTouch::removeEventListener(*s, rt::MouseEvent::MOUSE_UP, upListener_);
    }
}

void PersonPanel::prune() {
    // A character taken out of the row by other code (a counter seating its attendant) leaves its slot.
    for (std::size_t k = persons_.size(); k-- > 0;)
        if (persons_[k].view->parent() != personList_.get()) {
            // The moves go first, as the comparison still reads the slot about to be erased.
            // Walking from the back keeps the indexes still to be visited valid.
            std::erase_if(movedArr_, [&](const Move& m) { return m.person == persons_[k].view; });
            persons_.erase(persons_.begin() + static_cast<std::ptrdiff_t>(k));
        }
    personWidths_ = SLOT * static_cast<double>(persons_.size());
}

void PersonPanel::onDown(rt::Event& event) {
    prune();
    // Presses are ignored while the row is re-packing, when characters are still on their way to
    // their slots. The event is not stopped in that case and travels on.
    if (!movedArr_.empty()) return;
    markActive();
    event.stopImmediatePropagation();
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLICK");
    rt::Point p = globalToLocal(MouseTouch::stagePoint(event));
    auto record = std::make_shared<vo::TouchedPointItem>();
    record->touchedId = MouseTouch::pointerId(event);
    record->touchedPoint = record->curPoint = p;
    for (const HolderVo& h : persons_)
        if (h.view->getBounds(this).contains(p)) {
            record->view = h.view;
            break;
        }
    if (record->view) {
        tell(record->view, "SELECTED");
        // A second finger on a character already held gets no record, so its moves and release
        // change nothing.
        for (const auto& t : touchedArr_)
            if (t->view == record->view) return;
    }
    touchedArr_.push_back(record);
    // A press on empty space slides the row at once. One on a character stays undecided until
    // onMove sees which way it goes.
    if (!slideItem_ && !record->view) slideItem_ = record;
    listenStage(true);
}

void PersonPanel::onMove(rt::Event& event) {
    int id = MouseTouch::pointerId(event);
    auto it = std::find_if(touchedArr_.begin(), touchedArr_.end(), [id](const auto& t) { return t->touchedId == id; });
    if (it == touchedArr_.end()) return;
    // This copy keeps the record alive after its entry is erased from touchedArr_ below.
    vo::TouchedPointItemPtr record = *it;
    markActive();
    rt::Point stagePoint = MouseTouch::stagePoint(event);
    rt::Point p = globalToLocal(stagePoint);
    if (slideItem_) {
        // One touch at a time slides the row; while it does, the others can neither slide it nor
        // pull a character out.
        if (slideItem_ != record) return;
        slideRow(p.x - record->curPoint.x);
        record->curPoint.x = p.x;
        return;
    }
    double dx = p.x - record->touchedPoint.x, dy = p.y - record->touchedPoint.y;
    // The vertical distance is tested first, so a slanting pull takes the character out rather
    // than sliding the row.
    if (std::abs(dy) > PULL_DISTANCE && record->view) {
        touchedArr_.erase(it);
        // Up to here curPoint was in panel coordinates; the drag event carries it in stage
        // coordinates.
        record->curPoint = stagePoint;
        rt::NodePtr person = record->view;
        auto k = std::find_if(persons_.begin(), persons_.end(), [&](const HolderVo& h) { return h.view == person; });
        events::DragEvent drag(events::DragEvent::DRAG_START, nullptr, record);
        dispatchEvent(drag);
        if (auto* obj = dynamic_cast<Person*>(person.get())) obj->introSelf();
        if (k != persons_.end()) removeSlot(static_cast<std::size_t>(k - persons_.begin()));
    } else if (std::abs(dx) > PULL_DISTANCE) {
        // The row does not move yet. curPoint still holds the press point, so the next move shifts
        // the row by the whole distance since the press and it catches up with the finger.
        slideItem_ = record;
    }
}

void PersonPanel::onUp(rt::Event& event) {
    int id = MouseTouch::pointerId(event);
    auto it = std::find_if(touchedArr_.rbegin(), touchedArr_.rend(), [id](const auto& t) { return t->touchedId == id; });
    if (it != touchedArr_.rend()) {
        vo::TouchedPointItemPtr record = *it;
        if (record == slideItem_) slideItem_ = nullptr;
        if (record->view) tell(record->view, "RELEASED");
        // A reverse iterator's base() lies one element further on, so the step by next() makes it
        // name the record just found.
        touchedArr_.erase(std::next(it).base());
    }
    // A release allows one more margin check. If moves are still running, onTick makes it when
    // they end; otherwise it is made here once the last finger is up.
    autoAdjusted_ = false;
    if (touchedArr_.empty()) {
        listenStage(false);
        if (movedArr_.empty()) sideCheck();
    }
}

void PersonPanel::slideRow(double d) {
    if (persons_.empty()) return;
    // A shift that would open a gap at either screen edge is scaled by OVERSHOOT_FACTOR.
    // sideCheck() brings the row back after the release.
    if (leftEnd() + d > 0 || rightEnd() + d < screenWidth_) d *= OVERSHOOT_FACTOR;
    for (HolderVo& h : persons_) {
        h.view->setX(h.view->x() + d);
        h.targetX = h.view->x();
    }
}

// --- re-packing the row

void PersonPanel::addMove(const rt::NodePtr& person, double dx) { movedArr_.push_back({person, dx}); }

// Replacing moves in progress loses nothing, since each new distance is measured from where the
// character stands now. personWidths_ must already count the change; both callers see to that.
void PersonPanel::recentre() {
    movedArr_.clear();
    for (std::size_t i = 0; i < persons_.size(); ++i) {
        persons_[i].targetX = slotX(i);
        addMove(persons_[i].view, persons_[i].targetX - persons_[i].view->x());
    }
}

void PersonPanel::removeSlot(std::size_t k) {
    rt::NodePtr person = persons_[k].view;
    // A pending move would otherwise go on shifting the character after it has left the row.
    std::erase_if(movedArr_, [&](const Move& m) { return m.person == person; });
    persons_.erase(persons_.begin() + static_cast<std::ptrdiff_t>(k));
    personWidths_ -= SLOT;
    if (persons_.empty()) {
        personWidths_ = 0;
        return;
    }
    if (personWidths_ <= screenWidth_) {
        recentre();
    } else {
        // How far the row still reaches past the left and the right margin.
        double w = SLOT, left = MARGIN - leftEnd(), right = rightEnd() + MARGIN - screenWidth_;
        // The gap of one slot is closed from both sides, and the two shares add up to w in each
        // case. With only w/4 hidden on the left, the left part moves right by w/4 and the right
        // part left by 3w/4, so the left end stops at its margin.
        double toRight, toLeft;
        if (left >= w / 2 && right >= w / 2) toRight = toLeft = w / 2;
        else if (left < w / 2) toRight = left, toLeft = w - left;
        else toRight = w - right, toLeft = right;
        // The slot is already erased, so indexes from k on are its former right-hand neighbours.
        // These moves are added to those still running, and onTick works off both.
        for (std::size_t i = 0; i < persons_.size(); ++i) {
            double d = i < k ? toRight : -toLeft;
            addMove(persons_[i].view, d);
            persons_[i].targetX += d;
        }
    }
    startRepack();
}

// Returns whether the row has the character now; on false it stays where it was. Unless forced,
// the panel must be open and the drop no higher than DROP_ABOVE above the panel's origin.
bool PersonPanel::handlePerson(const rt::NodePtr& person, bool forced) {
    if (!person) return false;
    prune();
    if (!forced && !isOpen()) return false;
    // The position is converted while the character still has its old parent, whose coordinates it
    // is given in.
    rt::Point at{person->x(), person->y()};
    if (rt::DisplayObjectContainer* from = person->parent()) at = globalToLocal(from->localToGlobal(at));
    if (!forced && at.y < -DROP_ABOVE) return false;
    double x = personList_->globalToLocal(localToGlobal(at)).x;
    if (person->parent() == personList_.get()) {
        // Already in the row (a forced re-add): leave it where it stands.
        return true;
    }
    // Comparing with the targets rather than the present positions gives the right slot even while
    // the row is moving. A drop beyond the last target goes to the end.
    auto pos = std::find_if(persons_.begin(), persons_.end(), [x](const HolderVo& h) { return h.targetX > x; });
    std::size_t index = static_cast<std::size_t>(pos - persons_.begin());
    tell(person, "InPanel");
    person->removeFromParent();
    rt::Tween::killTweensOf(person, {"y"});
    person->setPosition(x, ROW_Y);
    personList_->addChild(person);
    persons_.insert(persons_.begin() + static_cast<std::ptrdiff_t>(index), HolderVo{person, 120, 120, x});
    if (persons_.size() == 1) {
        personWidths_ = SLOT;
        movedArr_.clear();
        // The only character in the row goes to the middle of the screen.
        persons_[0].targetX = screenWidth_ / 2;
        addMove(person, persons_[0].targetX - x);
    } else {
        personWidths_ += SLOT;
        if (personWidths_ <= screenWidth_) {
            recentre();
        } else {
            for (std::size_t i = 0; i < persons_.size(); ++i) {
                if (i == index) continue;
                // The neighbours part by half a slot each. With targets 0 and S they go to -S/2
                // and 3S/2, and the newcomer, one slot before its right neighbour, gets S/2. The
                // last in the row takes its place from the left neighbour, which exists because
                // there are at least two.
                double d = i < index ? -SLOT / 2 : SLOT / 2;
                addMove(persons_[i].view, d);
                persons_[i].targetX += d;
            }
            HolderVo& h = persons_[index];
            if (index + 1 < persons_.size()) h.targetX = persons_[index + 1].targetX - SLOT;
            else h.targetX = persons_[index - 1].targetX + SLOT;
            addMove(person, h.targetX - x);
        }
    }
    startRepack();
    return true;
}

void PersonPanel::startRepack() {
    // A repack already running picks up moves added to the list, so a second listener is never
    // needed.
    if (ticking_) return;
    ticking_ = true;
    core::Ticker::getInstance().addListener(tickListener_);
}

void PersonPanel::onTick(const rt::RecordPtr& tick) {
    // Each tick covers a fixed distance per whole unit of dt, and the last step takes exactly what
    // is left, so dx reaches 0 without rounding and can be compared with it. At 40 per tick a move
    // of -100 goes -40, -40, -20.
    double step = vo::Constant::PERSON_ALIGN_SPEED * std::floor(tick ? tick->number("dt") : 0);
    for (Move& m : movedArr_) {
        double dir = m.dx < 0 ? -1 : 1;
        double by = std::abs(m.dx) <= step ? m.dx : dir * step;
        m.person->setX(m.person->x() + by);
        m.dx -= by;
    }
    std::erase_if(movedArr_, [](const Move& m) { return m.dx == 0; });
    if (!movedArr_.empty()) return;
    core::Ticker::getInstance().removeListener(tickListener_);
    ticking_ = false;
    // The listener is off and the flag cleared by now, so sideCheck() can start a repack of its
    // own. That one ends without another check, because autoAdjusted_ is then set.
    if (!autoAdjusted_) sideCheck();
}

void PersonPanel::sideCheck() {
    autoAdjusted_ = true;
    prune();
    if (persons_.empty()) return;
    double shift = 0;
    // A row narrower than the screen is centred: on a screen of 1000, a row 600 wide starting at
    // 50 gets 500 - (50 + 300) = 150. A wider one is pulled back only when an end has come inside
    // its margin.
    if (personWidths_ < screenWidth_) shift = screenWidth_ / 2 - (leftEnd() + personWidths_ / 2);
    else if (leftEnd() > MARGIN) shift = MARGIN - leftEnd();
    else if (rightEnd() + MARGIN < screenWidth_) shift = screenWidth_ - MARGIN - rightEnd();
    // Shifts up to MARGIN are let be; the targets are then set to where the characters stand, so
    // later inserts compare with real positions.
    if (std::abs(shift) > MARGIN) {
        movedArr_.clear();
        for (HolderVo& h : persons_) {
            h.targetX = h.view->x() + shift;
            addMove(h.view, shift);
        }
        startRepack();
    } else {
        for (HolderVo& h : persons_) h.targetX = h.view->x();
    }
}

// --- the button

void PersonPanel::onButton(rt::Event&) {
    rt::Tween::killTweensOf(self(), {"y"});
    markActive();
    LogApp::getInstance().logEvent("人物按钮");
    // The count restarts at each advert, so one comes with every TAPS_PER_ADVERT-th press, whether
    // it opens or closes the panel.
    if (++clickCount_ >= TAPS_PER_ADVERT) {
        clickCount_ = 0;
        controller::GDTController::getInstance().showInterstitial();
    }
    if (isOpen()) closePanel();
    else openPanel();
}

void PersonPanel::sinkPersons(bool open) {
    for (const HolderVo& h : persons_) {
        // Only the y tweens are replaced. Sideways moves of a repack run through onTick and go on
        // undisturbed.
        rt::Tween::killTweensOf(h.view, {"y"});
        double y = open ? ROW_Y : ROW_Y + heightOf(h.view);
        rt::Tween::to(h.view, PERSON_SECONDS, {{"y", y}}, {.delay = rt::random::next() * PERSON_MAX_DELAY});
    }
}

void PersonPanel::slidePanel(double y, double seconds) {
    rt::Tween::killTweensOf(self(), {"y"});
    // The tween may outlive the panel, so its end tests the weak pointer before touching any
    // member.
    std::weak_ptr<rt::DisplayObject> weak = self();
    rt::Tween::to(self(), seconds, {{"y", y}}, {.onComplete = [this, weak] {
                      if (weak.expired() || !btn_) return;
                      // Swaps frames 1 and 2: 3 - 1 is 2 and 3 - 2 is 1, so the same code serves
                      // opening and closing.
                      btn_->gotoAndStop(3 - btn_->currentFrame());
                  }});
}

void PersonPanel::openPanel() {
    controller::sound::SoundCtrller::getInstance().showFx("FX_OPEN_PANEL");
    sinkPersons(true);
    // Listeners get -1 when the panel opens and 1 when it closes.
    events::ExEvent event(PERSON_PANEL_MOVE, rt::Value(-1));
    dispatchEvent(event);
    slidePanel(SHOW_Y, OPEN_SECONDS);
}

void PersonPanel::closePanel() {
    controller::sound::SoundCtrller::getInstance().showFx("FX_CLOSE_PANEL");
    sinkPersons(false);
    slidePanel(HIDE_Y, CLOSE_SECONDS);
    events::ExEvent event(PERSON_PANEL_MOVE, rt::Value(1));
    dispatchEvent(event);
}

// --- the per-place records

rt::RecordPtr PersonPanel::saveInfo() {
    // Saving also changes the scene: characters outside the row are taken out of their parents, to
    // be put back by initWithInfo() with the same record. Those in the row stay in it.
    auto cur = std::make_shared<rt::Array>();
    for (int i = 0; i < personList_->numChildren(); ++i) {
        rt::NodePtr view = personList_->getChildAt(i);
        cur->push_back(rt::Record::make({{"view", view}, {"x", view->x()}, {"y", view->y()}}));
    }
    auto others = std::make_shared<rt::Array>();
    for (const rt::NodePtr& view : personRefs_) {
        rt::DisplayObjectContainer* from = view->parent();
        if (from == personList_.get()) continue;
        auto* person = dynamic_cast<Person*>(view.get());
        rt::Value holder;
        if (from) {
            auto placeholder = std::make_shared<rt::Sprite>();
            placeholder->setPosition(view->x(), view->y());
            // The placeholder takes the character's own child index before the character leaves,
            // which keeps its depth among its siblings.
            from->addChildAt(placeholder, from->getChildIndex(view.get()));
            view->removeFromParent();
            holder = rt::Value(rt::NodePtr(placeholder));
        }
        others->push_back(rt::Record::make({{"view", view},
                                            {"visible", view->visible()},
                                            {"status", person ? person->status() : Person::NORMAL},
                                            {"holder", holder}}));
    }
    return rt::Record::make({{"cur", rt::Value(cur)}, {"others", rt::Value(others)}});
}

void PersonPanel::initWithInfo(const rt::RecordPtr& record, const std::vector<rt::NodePtr>& excluded) {
    // The panel is closed and all touches and moves are dropped before the row is refilled, so
    // nothing from the previous place acts on the new row. Without a record every character not
    // excluded goes into the row. Entries of a record are placed even if excluded;
    // dropFromRecord() takes them out beforehand.
    rt::Tween::killTweensOf(self(), {"y"});
    if (btn_) btn_->gotoAndStop(1);
    setY(HIDE_Y);
    // Moves still in progress belong to the place left.
    movedArr_.clear();
    core::Ticker::getInstance().removeListener(tickListener_);
    ticking_ = false;
    touchedArr_.clear();
    slideItem_ = nullptr;
    listenStage(false);
    personList_->removeChildren();
    persons_.clear();
    auto intoRow = [this](const rt::NodePtr& view) {
        tell(view, "InPanel");
        view->removeFromParent();
        personList_->addChild(view);
    };
    if (!record) {
        for (const rt::NodePtr& view : personRefs_) {
            if (std::find(excluded.begin(), excluded.end(), view) != excluded.end()) continue;
            view->setVisible(true);
            intoRow(view);
        }
    } else {
        if (rt::ArrayPtr cur = record->get("cur").asArray())
            for (const rt::Value& v : *cur) {
                rt::RecordPtr e = entry(v);
                rt::NodePtr view = e ? e->get("view").asNode() : nullptr;
                if (!view) continue;
                view->setPosition(e->number("x"), e->number("y"));
                view->setVisible(true);
                if (auto* p = dynamic_cast<Person*>(view.get())) p->setStatus(Person::NORMAL);
                intoRow(view);
            }
        if (rt::ArrayPtr others = record->get("others").asArray())
            for (const rt::Value& v : *others) {
                rt::RecordPtr e = entry(v);
                rt::NodePtr view = e ? e->get("view").asNode() : nullptr;
                if (!view) continue;
                auto* p = dynamic_cast<Person*>(view.get());
                // A character that is sad now stays sad. For the others a saved sleep comes back,
                // and any other saved status becomes normal.
                if (p && p->status() != Person::SAD)
                    p->setStatus(e->number("status") == Person::SLEEP ? Person::SLEEP : Person::NORMAL);
                view->setVisible(e->get("visible").asBool());
                rt::NodePtr holder = e->get("holder").asNode();
                rt::DisplayObjectContainer* into = holder ? holder->parent() : nullptr;
                if (!into) {
                    // Nowhere to go back to: the row keeps it.
                    if (!view->parent()) {
                        view->setVisible(true);
                        intoRow(view);
                    }
                } else if (view->parent() == nullptr) {
                    view->setPosition(holder->x(), holder->y());
                    // The character goes in at the placeholder's index, and the placeholder is
                    // removed only afterwards, so the depth is the one saved.
                    into->addChildAt(view, into->getChildIndex(holder.get()));
                }
                if (holder) holder->removeFromParent();
                // The placeholder is used up, so the entry must not point to it if the record is
                // read again.
                e->set("holder", rt::Value());
            }
    }
    // No character may be left out of the scene.
    for (const rt::NodePtr& view : personRefs_)
        if (!view->parent() && std::find(excluded.begin(), excluded.end(), view) == excluded.end()) {
            view->setVisible(true);
            intoRow(view);
        }
    // Before the screen is measured its width is unknown and an immediate layout would have
    // nothing to go by; the one asked for next runs on the following tick in either case.
    if (measured_) layout();
    askLayout();
}

void PersonPanel::dropFromRecord(const rt::RecordPtr& record, const rt::NodePtr& person) {
    if (!record || !person) return;
    auto drop = [&](const char* key) {
        rt::ArrayPtr list = record->get(key).asArray();
        if (!list) return;
        // The record's own list is edited in place, and an erased entry's placeholder leaves the
        // scene with it, since no later restore would remove it.
        std::erase_if(*list, [&](const rt::Value& v) {
            rt::RecordPtr e = entry(v);
            if (!e || e->get("view").asNode() != person) return false;
            if (rt::NodePtr holder = e->get("holder").asNode()) holder->removeFromParent();
            return true;
        });
    };
    drop("cur");
    drop("others");
}

bool PersonPanel::isInArea(const rt::DisplayObject& container, const rt::Rect& rect) const {
    for (const rt::NodePtr& view : personRefs_) {
        auto* obj = dynamic_cast<InteractiveObj*>(view.get());
        // Characters off the stage are passed over, so those taken out by saveInfo() do not count;
        // the ones in the row do. The search ends at the first overlap.
        if (obj && view->stage() && obj->getValidRect(container).intersects(rect)) return true;
    }
    return false;
}

}  // namespace hospital::ui

// Writes a seeded random input script: after pressing play, a restless child's fingers and mouse,
// the application sent away and back, the window resized (also to extreme
// sizes), visits to the floors, the rooms, the panel and the germ game, and
// memory probes.
//   random_input FRAMES SEED FILE
// Before the random part the child tours the building once (every floor and
// room, the germ game), so that everything the game builds once and keeps for
// its life is there when the warm-up ends. The stage stands at 1280 x 720 for
// the first probe, after a quarter of the run (at the earliest after the
// tour), and for the last one, on the last frame, so that a run's memory at
// its end can be held against its memory after the warm-up; more probes
// follow every kProbeEvery frames in between.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

namespace {

struct Size {
    int width, height;
};

constexpr Size kHome{1280, 720};
constexpr Size kUsual[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2340, 1080}, {800, 600}, {720, 1280}};
constexpr Size kExtreme[] = {{10000, 10}, {10, 10000}, {1, 1}, {0, 0}, {3, 2000}, {4000, 1}};
constexpr int kFingers = 3;
constexpr int kProbeEvery = 1000;
constexpr int kSettle = 10;  // frames at 1280 x 720 before the first and the last probe
// The child first presses play (the start screen's button at 1280 x 720, once
// its intro has ended) and waits for the game screen; the rest is random.
constexpr int kPlayAt = 200;
constexpr double kPlayX = 1450 * 720 / 1080.0, kPlayY = 790 * 720 / 1080.0;
constexpr int kCalmUntil = 260;
// The tour: one visit every kTourStep frames from kTourStart on, no other input meanwhile.
constexpr const char* kTour[] = {"floor2", "door1", "hall", "door2", "hall", "floor3", "door1", "hall", "door2",
                                 "hall",   "floor4", "door1", "hall", "door2", "hall", "floor1", "germs"};
constexpr int kTourStep = 60;
constexpr int kTourStart = 300;  // the game screen is up
constexpr int kTourEnd = kTourStart + kTourStep * static_cast<int>(std::size(kTour));
// Where the child goes now and then (what cannot be reached from where the game stands is skipped).
constexpr const char* kPlaces[] = {"floor1", "floor2", "floor3", "floor4", "door1", "door2", "door3",
                                   "door1",  "door2",  "hall",   "hall",   "panel", "germs"};
constexpr double kVisitChance = 0.005;

class Script {
public:
    Script(int frames, std::uint64_t seed, std::ostream& out) : frames_(frames), rng_(seed), out_(out) {}

    void write() {
        out_ << "# " << frames_ << " random frames\n";
        for (int f = 1; f <= frames_; ++f) frame(f);
    }

private:
    struct Pointer {
        bool down = false;
        double x = 0, y = 0;
    };

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Mostly on the stage, now and then beyond its edges.
    void place(Pointer& p) {
        const double w = std::max(size_.width, 1), h = std::max(size_.height, 1);
        if (chance(0.05)) {
            p.x = std::uniform_real_distribution<double>(-0.5 * w, 1.5 * w)(rng_);
            p.y = std::uniform_real_distribution<double>(-0.5 * h, 1.5 * h)(rng_);
        } else if (p.down && chance(0.9)) {  // a drag: a step from where it is
            p.x = std::clamp(p.x + std::normal_distribution<double>(0, 40)(rng_), 0.0, w);
            p.y = std::clamp(p.y + std::normal_distribution<double>(0, 40)(rng_), 0.0, h);
        } else {
            p.x = std::uniform_real_distribution<double>(0, w)(rng_);
            p.y = std::uniform_real_distribution<double>(0, h)(rng_);
        }
    }

    void pointer(int f, Pointer& p, const std::string& id) {
        if (!p.down) {
            if (!chance(0.006)) return;
            place(p);
            p.down = true;
            event(f, "down", p, id);
        } else if (chance(0.04)) {
            place(p);
            p.down = false;
            event(f, "up", p, id);
        } else if (chance(0.3)) {
            place(p);
            event(f, "move", p, id);
        }
    }

    void event(int f, const char* kind, const Pointer& p, const std::string& id) {
        char line[128];
        std::snprintf(line, sizeof line, "%d %s %.1f %.1f %s\n", f, kind, p.x, p.y, id.c_str());
        out_ << line;
    }

    // A finger on the panel's row that moves straight up (out of the row as a
    // drag), wanders with the character for a while and lets it go.
    void pullCharacter(int f) {
        const double w = std::max(size_.width, 1), h = std::max(size_.height, 1);
        if (f == pullAt_) {
            pull_ = {true, std::uniform_real_distribution<double>(0, w)(rng_), h * 0.88};
            pullSteps_ = kPullSteps;
            wander_ = between(20, 120);
            event(f, "down", pull_, kPullFinger);
        } else if (pull_.down && pullSteps_ > 0) {
            --pullSteps_;
            pull_.y = std::max(pull_.y - h * 0.04, 0.0);
            event(f, "move", pull_, kPullFinger);
        } else if (pull_.down && wander_-- > 0) {
            if (chance(0.5)) {
                place(pull_);
                event(f, "move", pull_, kPullFinger);
            }
        } else if (pull_.down) {
            pull_.down = false;
            event(f, "up", pull_, kPullFinger);
        }
    }

    void resize(int f, Size s) {
        size_ = s;
        out_ << f << " resize " << s.width << " " << s.height << "\n";
    }

    void frame(int f) {
        const int warm = std::max(frames_ / 4, std::min(kTourEnd + 2 * kSettle, frames_ - 1));
        const bool last = f == frames_;
        const bool settling = (f > warm - kSettle && f <= warm) || f > frames_ - kSettle;
        if (f == 1 || f == warm - kSettle || f == frames_ - kSettle) resize(f, kHome);
        if (f == warm || last || (f > warm && (f - warm) % kProbeEvery == 0)) out_ << f << " memory\n";
        if (last) return;
        if (f < kCalmUntil) {
            const Pointer play{true, kPlayX, kPlayY};
            if (f == kPlayAt) event(f, "down", play, "0");  // a finger: the run plays a touch device
            if (f == kPlayAt + 1) event(f, "up", play, "0");
            return;
        }
        if (f < kTourEnd) {
            if (f >= kTourStart && (f - kTourStart) % kTourStep == 0)
                out_ << f << " visit " << kTour[(f - kTourStart) / kTourStep] << "\n";
            return;
        }
        // The back or home key asks whether to leave; the child answers with the back key again (the
        // dialog's "no"), fingers still meanwhile, so a long run is not ended by a stray tap on "yes".
        if (f == keyAnswerAt_) out_ << f << " key back\n";
        if (f <= keyAnswerAt_) return;
        if (chance(0.0005)) {
            out_ << f << (chance(0.5) ? " key back\n" : " key home\n");
            keyAnswerAt_ = f + between(20, 60);
            return;
        }
        // The mouse mostly moves unpressed, as a mouse does.
        if (chance(0.03) && !mouse_.down) {
            place(mouse_);
            event(f, "move", mouse_, "mouse");
        }
        pointer(f, mouse_, "mouse");
        for (int i = 0; i < kFingers; ++i) pointer(f, fingers_[i], std::to_string(i));
        if (active_ ? chance(0.002) : chance(0.05)) {
            active_ = !active_;
            out_ << f << (active_ ? " activate\n" : " deactivate\n");
        }
        if (!settling && chance(kVisitChance)) {
            const std::string place = kPlaces[between(0, std::size(kPlaces) - 1)];
            out_ << f << " visit " << place << "\n";
            // Once the panel has slid open, a finger pulls a character up out of its row.
            if (place == "panel" && !pull_.down) pullAt_ = f + kPullAfter;
        }
        pullCharacter(f);
        if (!settling && chance(0.004)) {
            if (chance(0.3))
                resize(f, kExtreme[between(0, std::size(kExtreme) - 1)]);
            else
                resize(f, kUsual[between(0, std::size(kUsual) - 1)]);
        }
    }

    int frames_;
    std::mt19937_64 rng_;
    std::ostream& out_;
    Size size_ = kHome;
    Pointer mouse_;
    Pointer fingers_[kFingers];
    bool active_ = true;
    static constexpr int kPullAfter = 12;  // frames for the panel to slide open
    static constexpr int kPullSteps = 6;
    static inline const std::string kPullFinger = "3";
    Pointer pull_;
    int pullAt_ = -1, pullSteps_ = 0, wander_ = 0;
    int keyAnswerAt_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: random_input FRAMES SEED FILE\n";
        return 2;
    }
    const int frames = std::stoi(argv[1]);
    const std::uint64_t seed = std::stoull(argv[2]);
    std::ofstream out(argv[3]);
    if (frames < 1 || !out) {
        std::cerr << "random_input: needs a positive frame count and a writable file\n";
        return 2;
    }
    Script(frames, seed, out).write();
    return out.good() ? 0 : 1;
}

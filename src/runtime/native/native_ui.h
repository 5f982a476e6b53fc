#pragma once
// What a phone's native side shows above the application: an alert dialog
// (a title, a message, two buttons; the first runs an action, the second only
// closes) and a short toast. The running game draws them as overlays above
// the stage (OverlayUi); tests use FakeNativeUi.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct AlertSpec {
    std::string title;
    std::string message;
    std::string firstButton;
    std::string secondButton;
    std::function<void()> onFirst;  // after the dialog has closed
};

class NativeUi {
public:
    virtual ~NativeUi() = default;
    // Opens the dialog (a second one replaces the first, which runs nothing).
    virtual void alert(AlertSpec spec) = 0;
    // Shows the text for about two seconds; `longer` is the platform's length flag.
    virtual void toast(std::string text, int longer = 1) = 0;
};

// The active one: the overlays of the running stage, else one that only
// traces. A host installs its own for its lifetime.
NativeUi& nativeUi();
void setNativeUi(std::shared_ptr<NativeUi> ui);
const std::shared_ptr<NativeUi>& currentNativeUi();

// Records every dialog and toast; a test presses the buttons.
class FakeNativeUi final : public NativeUi {
public:
    void alert(AlertSpec spec) override {
        alerts_.push_back(std::move(spec));
        open_ = true;
    }
    void toast(std::string text, int) override { toasts_.push_back(std::move(text)); }

    const std::vector<AlertSpec>& alerts() const { return alerts_; }
    const std::vector<std::string>& toasts() const { return toasts_; }
    bool alertOpen() const { return open_; }
    // Presses button 1 or 2 of the open dialog.
    void press(int button);

private:
    std::vector<AlertSpec> alerts_;
    std::vector<std::string> toasts_;
    bool open_ = false;
};

// Leaving the application: the frame loop ends after the current frame.
void leaveApplication();
bool leaveRequested();
void resetLeaveRequest();  // tests

}  // namespace rt

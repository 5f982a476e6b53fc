/*
 * Keeps two process-wide states: the installed NativeUi, with a tracing fallback while there is
 * none, and the request to leave the application, which stays set until resetLeaveRequest().
 */
#include "runtime/native/native_ui.h"

#include "runtime/base/trace.h"

namespace rt {
namespace {

// Before any host: what would be shown goes to the trace.
class TracingUi final : public NativeUi {
public:
    void alert(AlertSpec spec) override { trace("[native] alert " + spec.title + " (no screen to show it on)"); }
    void toast(std::string text, int) override { trace("[native] toast " + text + " (no screen to show it on)"); }
};

std::shared_ptr<NativeUi>& active() {
    static std::shared_ptr<NativeUi> ui;
    return ui;
}

bool& leaving() {
    static bool l = false;
    return l;
}

}  // namespace

NativeUi& nativeUi() {
    static TracingUi fallback;
    // Looked up on each call, so a reference kept by a caller does not follow a later
    // setNativeUi().
    return active() ? *active() : fallback;
}

void setNativeUi(std::shared_ptr<NativeUi> ui) {
    active() = std::move(ui);
}

const std::shared_ptr<NativeUi>& currentNativeUi() {
    return active();
}

void FakeNativeUi::press(int button) {
    if (!open_) return;
    // Cleared first, so the action already finds the dialog closed; a second press does nothing.
    open_ = false;
    if (button == 1 && alerts_.back().onFirst) alerts_.back().onFirst();
}

void leaveApplication() {
    if (!leaving()) trace("[native] leave the application");
    leaving() = true;
}

bool leaveRequested() {
    return leaving();
}

void resetLeaveRequest() {
    leaving() = false;
}

}  // namespace rt

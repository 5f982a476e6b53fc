/*
 * Passes analytics calls to the extension when one is set, and traces events and timers whether or
 * not it is.
 */
#include "game/LogApp.h"

#include "runtime/base/trace.h"

namespace hospital {

LogApp& LogApp::getInstance() {
    static LogApp instance;
    return instance;
}

const char* LogApp::appKey() { return HOSPITAL_ANALYTICS_KEY; }

// setExtension has to come first: this is the only place in the class that starts the extension.
void LogApp::init() {
    if (extension_) extension_->start(appKey(), VERSION);
}

void LogApp::logEvent(const std::string& name, const rt::RecordPtr& parameters) {
    if (extension_) extension_->logEvent(name, parameters);
    rt::trace("[LOG]" + name);
}

void LogApp::startTimer(const std::string& name) {
    rt::trace("[LOG]开始计时事件" + name);
    if (extension_) extension_->beginTimedEvent(name);
}

void LogApp::stopTimer(const std::string& name) {
    rt::trace("[LOG]停止计时事件" + name);
    if (extension_) extension_->endTimedEvent(name);
}

}  // namespace hospital

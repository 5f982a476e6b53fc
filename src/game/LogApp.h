#pragma once
// Analytics events and timed events. Every call is written to the trace
// ("[LOG]" + name); where the device has the analytics extension the call is
// also sent to it. A desktop has none: there LogApp only traces.
#include <memory>
#include <string>

#include "runtime/base/value.h"

namespace hospital {

// The analytics service's native extension, as a device would provide it.
class AnalyticsExtension {
public:
    virtual ~AnalyticsExtension() = default;
    virtual void start(const std::string& appKey, const std::string& version) = 0;
    virtual void logEvent(const std::string& name, const rt::RecordPtr& parameters) = 0;
    virtual void beginTimedEvent(const std::string& name) = 0;
    virtual void endTimedEvent(const std::string& name) = 0;
};

class LogApp {
public:
    static constexpr const char* VERSION = "1.0.0";

    static LogApp& getInstance();

    // Starts the extension, where there is one, with the build's application key.
    void init();
    void logEvent(const std::string& name, const rt::RecordPtr& parameters = nullptr);
    void startTimer(const std::string& name);
    void stopTimer(const std::string& name);

    // The device's extension; none (not supported) unless a platform sets one.
    void setExtension(std::unique_ptr<AnalyticsExtension> extension) { extension_ = std::move(extension); }
    bool isSupported() const { return extension_ != nullptr; }

    // The build setting HOSPITAL_ANALYTICS_KEY (empty unless configured).
    static const char* appKey();

private:
    std::unique_ptr<AnalyticsExtension> extension_;
};

}  // namespace hospital

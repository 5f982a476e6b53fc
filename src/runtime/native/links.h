#pragma once
// Opening a link outside the application (the desktop's browser or store).
// Only http and https addresses are opened; anything else is refused with a
// trace line. The address goes to the opener as one argument, never through a
// shell.
#include <memory>
#include <string>
#include <vector>

namespace rt {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // `url` has passed the check; false when it could not be handed on.
    virtual bool open(const std::string& url) = 0;
};

// xdg-open, started directly with the address as its one argument.
class DesktopLinkOpener final : public LinkOpener {
public:
    ~DesktopLinkOpener() override;
    bool open(const std::string& url) override;

private:
    void reap();
    std::vector<int> children_;
};

// Records what would be opened and traces "[link] open URL" (tests, headless runs).
class RecordingLinkOpener final : public LinkOpener {
public:
    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

// The active opener (the desktop's, made on first use) and its replacement.
LinkOpener& links();
void setLinks(std::unique_ptr<LinkOpener> opener);

// Checks and opens; false for a refused link or one the opener could not take.
bool openLink(const std::string& url);

}  // namespace rt

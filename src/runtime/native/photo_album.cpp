/*
 * Turns a finished picture into a PNG in a folder, or merely notes its name when the recording
 * album is in place. One album at a time lives in active(); photoAlbum() makes the folder album
 * when the slot is empty, and setPhotoAlbum() swaps in another. The folder is worked out when that
 * album is made, so later changes to the environment don't move it.
 */
#include "runtime/native/photo_album.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/base/trace.h"

namespace rt {
namespace {

// Names tried for one picture: "wechat.png", then "wechat-1.png" up to "wechat-999.png". With all
// of them taken, add() gives nothing.
constexpr int kMaxNames = 1000;

std::unique_ptr<PhotoAlbum>& active() {
    static std::unique_ptr<PhotoAlbum> album;
    return album;
}

// A write may take only part of the chunk, so the loop goes on from where it stopped. An
// interrupted write is tried again; one that takes nothing counts as an error, so the loop can't
// spin.
cairo_status_t writeFd(void* closure, const unsigned char* data, unsigned int length) {
    const int fd = *static_cast<int*>(closure);
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

// A line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::string picturesFromUserDirs(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file = (config && *config ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The key test comes first, so back() isn't reached on an empty line.
        if (!line.starts_with(key) || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With home "/home/u", "$HOME/Pictures" loses its first 5 characters and becomes
        // "/home/u/Pictures".
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        if (value.starts_with("/")) return value;
    }
    return "";
}

}  // namespace

FolderAlbum::FolderAlbum(std::string folder) : folder_(std::move(folder)) {}

std::string FolderAlbum::picturesFolder() {
    const char* home = std::getenv("HOME");
    // An empty folder makes acceptsPictures() false.
    if (!home || !*home) return "";
    const std::string fromDirs = picturesFromUserDirs(home);
    return fromDirs.empty() ? std::string(home) + "/Pictures" : fromDirs;
}

std::optional<std::string> FolderAlbum::add(cairo_surface_t* picture, const std::string& name) {
    std::error_code ec;
    // A failure here isn't checked: the open below then fails and ends in the trace.
    std::filesystem::create_directories(folder_, ec);
    for (int i = 0; i < kMaxNames; ++i) {
        const std::string path = folder_ + "/" + name + (i ? "-" + std::to_string(i) : "") + ".png";
        // O_EXCL: a file already there is never written over.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        const bool written = cairo_surface_write_to_png_stream(picture, writeFd, &fd) == CAIRO_STATUS_SUCCESS;
        // A write error may show only at close, so both results must be good; otherwise the
        // partial file is removed.
        const bool closed = ::close(fd) == 0;
        if (written && closed) return path;
        ::unlink(path.c_str());
        break;
    }
    trace("[album] cannot add " + name + " to " + folder_);
    return std::nullopt;
}

std::optional<std::string> RecordingAlbum::add(cairo_surface_t*, const std::string& name) {
    added_.push_back(name);
    trace("[album] add " + name);
    return name;
}

PhotoAlbum& photoAlbum() {
    if (!active()) active() = std::make_unique<FolderAlbum>(FolderAlbum::picturesFolder());
    return *active();
}

// Destroys the album before it, so references from photoAlbum() end here. Null brings the folder
// album back on the next use.
void setPhotoAlbum(std::unique_ptr<PhotoAlbum> album) {
    active() = std::move(album);
}

}  // namespace rt

#pragma once
// The photo album: where a picture the child keeps goes. On the desktop it is
// the user's pictures folder (XDG_PICTURES_DIR, else ~/Pictures); a picture
// is written under a new file name, never over an existing file.
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class PhotoAlbum {
public:
    virtual ~PhotoAlbum() = default;
    virtual bool acceptsPictures() const = 0;
    // Adds an ARGB32 picture named after `name` ("wechat" gives wechat.png, then
    // wechat-1.png, ...); the file written, or nothing.
    virtual std::optional<std::string> add(cairo_surface_t* picture, const std::string& name) = 0;
};

// A folder on disk (the desktop's pictures folder by default).
class FolderAlbum final : public PhotoAlbum {
public:
    explicit FolderAlbum(std::string folder);
    // The user's pictures folder, from the XDG user directories.
    static std::string picturesFolder();

    bool acceptsPictures() const override { return !folder_.empty(); }
    std::optional<std::string> add(cairo_surface_t* picture, const std::string& name) override;

private:
    std::string folder_;
};

// Remembers the names it was given and traces "[album] add NAME" (headless runs, tests).
class RecordingAlbum final : public PhotoAlbum {
public:
    bool acceptsPictures() const override { return accepts_; }
    std::optional<std::string> add(cairo_surface_t* picture, const std::string& name) override;
    void setAccepts(bool accepts) { accepts_ = accepts; }
    const std::vector<std::string>& added() const { return added_; }

private:
    bool accepts_ = true;
    std::vector<std::string> added_;
};

// The active album (the desktop's pictures folder, made on first use) and its replacement.
PhotoAlbum& photoAlbum();
void setPhotoAlbum(std::unique_ptr<PhotoAlbum> album);

}  // namespace rt

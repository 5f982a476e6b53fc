#pragma once
// A throw-away asset folder for the tests of the asset library, and the text of an art file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace rt::test {

// An art file whose <defs> hold `symbols`, which start on its third line.
inline std::string artFileText(const std::string& symbols) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<defs>\n" + symbols + "\n</defs>\n</svg>\n";
}

class ArtFolder {
public:
    ArtFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::path(::testing::TempDir()) / ("assets-" + std::to_string(::getpid()) + "-" +
                                                               info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ArtFolder() { std::filesystem::remove_all(root_); }
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    std::string root() const { return root_.string(); }
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    // An art file whose <defs> hold `symbols`.
    void writeArt(const std::string& relative, const std::string& symbols) const {
        write("art/" + relative, artFileText(symbols));
    }

private:
    std::filesystem::path root_;
};

}  // namespace rt::test

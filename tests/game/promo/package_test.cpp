// The promotion package: what it accepts, what it refuses before decoding
// anything, and pictures decoded once and shared.
#include <gtest/gtest.h>

#include "game/controller/ResourcePackage.h"
#include "promo_fixture.h"
#include "runtime/display/bitmap.h"

namespace hospital::test {
namespace {

using controller::ResourcePackage;

// The pixel in the middle has the default colour of pngOf(), which shows that the right bytes were
// decoded with their channels in order. The second request is compared by pointer: an equal but
// separate picture would fail.
TEST(Package, PicturesComeOutByNameDecodedOnceAndShared) {
    std::optional<ResourcePackage> package = ResourcePackage::parse(packageOf({"cp_a1", "cp_a2"}, 120));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->names(), (std::vector<std::string>{"cp_a1", "cp_a2"}));
    std::shared_ptr<rt::BitmapData> picture = package->picture("cp_a2");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 120);
    EXPECT_EQ(picture->getPixel32(60, 60), 0xFF6EC6F5u);
    EXPECT_EQ(package->picture("cp_a2"), picture) << "one picture object per name";
    std::string why;
    EXPECT_FALSE(package->picture("cp_a3", &why));
    EXPECT_NE(why.find("no picture"), std::string::npos);
}

// Packages that are refused as a whole.
TEST(Package, BrokenOrHostilePackagesAreRefused) {
    const std::string png = pngOf(4, 4);
    // Frames an index and its data correctly: the magic, the index's length in decimal, a newline,
    // the index, the data. Cases built with it are wrong only in what the index says or in their
    // total size.
    auto with = [](const std::string& index, const std::string& data) {
        return std::string(ResourcePackage::MAGIC) + std::to_string(index.size()) + "\n" + index + data;
    };
    // The cases go from the outer frame inwards: magic, index length, JSON, names, spans, size. In
    // the last one the data alone is as large as the cap, so the header in front pushes the whole
    // over it.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no magic", "PK\x03\x04" + png},
        {"empty", ""},
        {"no index length", std::string(ResourcePackage::MAGIC) + "\n{}"},
        {"index length not a number", std::string(ResourcePackage::MAGIC) + "12x\n{}"},
        {"index past the end", std::string(ResourcePackage::MAGIC) + "9999\n{}"},
        {"index not JSON", with("{pictures", png)},
        {"pictures not an object", with(R"({"pictures":[1,2]})", png)},
        {"a name that is a path", with(R"({"pictures":{"../../etc/passwd":[0,10]}})", png)},
        {"a name with a slash", with(R"({"pictures":{"a/b":[0,10]}})", png)},
        {"a span past the end", with(R"({"pictures":{"a":[0,99999]}})", png)},
        {"a negative offset", with(R"({"pictures":{"a":[-1,10]}})", png)},
        {"a span of three", with(R"({"pictures":{"a":[0,1,2]}})", png)},
        {"larger than the cap", with(R"({"pictures":{}})", std::string(ResourcePackage::MAX_BYTES, 'x'))},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ResourcePackage::parse(c.bytes, &why)) << c.what;
        // A refusal must also give a reason; one without it would leave nothing to trace.
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// Entries whose bytes are no acceptable picture: the package stands, the picture is refused.
TEST(Package, PicturesTooLargeOrNotPngAreRefusedBeforeDecoding) {
    // A PNG keeps its width in bytes 16 to 19, high byte first, after the 8-byte signature and the
    // length and type of the first chunk. The bytes written below are 0x00001388 = 5000.
    std::string huge = pngOf(4, 4);
    // The header claims 5000 × 4 pixels: refused from the header, never decoded.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x13, huge[19] = static_cast<char>(0x88);
    // write() takes any bytes, so the faults show only when a picture is asked for. "text" has no
    // PNG header at all. "cut" keeps its first 40 bytes: the header of 33 is whole and gives a
    // size, but the pixel data breaks off.
    std::optional<ResourcePackage> package = ResourcePackage::parse(
        ResourcePackage::write({{"huge", huge}, {"text", "<svg/>"}, {"cut", pngOf(8, 8).substr(0, 40)}}));
    ASSERT_TRUE(package);
    for (const char* name : {"huge", "text", "cut"}) {
        std::string why;
        EXPECT_FALSE(package->picture(name, &why)) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
    // Reads the changed header directly, to prove that the claimed width and not some other damage
    // made the picture unacceptable.
    EXPECT_EQ(controller::pngSize(huge)->first, 5000u);
}

}  // namespace
}  // namespace hospital::test

// The follow-us panel: a press held on the code saves the picture once it has
// been held past 1500 ms, a shorter one saves nothing; the album never
// writes over a file.
#include <filesystem>
#include <fstream>

#include "game/Linkage.h"
#include "game/ui/WechatInfo.h"
#include "promo_fixture.h"
#include "runtime/base/file.h"
#include "runtime/display/bitmap.h"
#include "runtime/native/photo_album.h"

namespace hospital::test {
namespace {

using ui::WechatInfo;

// Tests drive the panel with an input injector and 100 ms frames, then read a recording album to
// see what was saved. The fixture installs that album before it builds and shows the panel, and
// its destructor clears the installed album again. A press aimed at `code` starts the hold, the
// frames carry it past the limit or not, and the release ends it. The last test needs no panel: it
// writes real files through a folder album.
class Wechat : public PromoTest {
protected:
    Wechat() {
        auto recording = std::make_unique<rt::RecordingAlbum>();
        // The raw pointer has to be taken before the move, which leaves `recording` empty. The
        // tests read through it while the installed album lives.
        album = recording.get();
        rt::setPhotoAlbum(std::move(recording));
        panel = makeLinked<WechatInfo>(WechatInfo::CLASS_NAME);
        stage->addChild(panel);
        panel->show();
        code = panel->getChildByName("wechat")->localToGlobal({0, 0});
    }
    ~Wechat() override { rt::setPhotoAlbum(nullptr); }
    // Frames of 100 ms until `ms` have passed.
    void hold(int ms) { frames(ms / 100, 100); }

    rt::RecordingAlbum* album = nullptr;
    std::shared_ptr<WechatInfo> panel;
    rt::Point code;
};

TEST_F(Wechat, APressReleasedBeforeTheTimeSavesNothing) {
    ASSERT_TRUE(panel->pictureLoaded());
    rt::InputInjector input(*stage);
    input.down(code.x, code.y);
    EXPECT_TRUE(panel->visible()) << "a press on the code keeps the panel open";
    hold(1400);
    input.up(code.x, code.y);
    // Together with the 1400 ms before the release this passes 1500 ms, so a count that ran on
    // after the release would show up as a saved picture.
    hold(1000);
    EXPECT_TRUE(album->added().empty());
    EXPECT_FALSE(panel->holding());
}

TEST_F(Wechat, APressHeldPastTheTimeSavesOnceAtTheFirstFrameBeyondIt) {
    rt::InputInjector input(*stage);
    input.down(code.x, code.y);
    hold(1500);
    EXPECT_TRUE(album->added().empty()) << "1500 ms is not yet more than 1500 ms";
    // The sixteenth frame brings the hold to 1600 ms, the first value above the limit.
    frames(1, 100);
    EXPECT_EQ(album->added(), (std::vector<std::string>{"wechat"}));
    // Long enough for two more periods of 1500 ms, so a timer that started over after saving would
    // add a second picture.
    hold(3000);
    input.up(code.x, code.y);
    EXPECT_EQ(album->added().size(), 1u);
    EXPECT_TRUE(panel->visible());
}

TEST_F(Wechat, AnAlbumThatTakesNoPicturesSavesNothingAndAPressBesideTheCodeCloses) {
    album->setAccepts(false);
    rt::InputInjector input(*stage);
    input.down(code.x, code.y);
    hold(2000);
    input.up(code.x, code.y);
    EXPECT_TRUE(album->added().empty());
    input.tap(960, 1000);
    EXPECT_FALSE(panel->visible());
}

TEST(FolderAlbum, APictureNeverReplacesAFileAlreadyThere) {
    // The process id keeps test processes running side by side out of one another's folder.
    const std::string folder = ::testing::TempDir() + "album-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    { std::ofstream(folder + "/wechat.png") << "mine"; }
    rt::BitmapData picture(8, 8, 0xFF4A3428);
    rt::FolderAlbum album(folder);
    // The plain name is taken, so a number is added; the second save finds -1 taken as well and
    // moves on to -2.
    EXPECT_EQ(album.add(picture.surface(), "wechat"), folder + "/wechat-1.png");
    EXPECT_EQ(album.add(picture.surface(), "wechat"), folder + "/wechat-2.png");
    EXPECT_EQ(rt::readFile(folder + "/wechat.png"), "mine");
    const std::optional<std::string> saved = rt::readFile(folder + "/wechat-1.png");
    ASSERT_TRUE(saved);
    // A PNG file begins with one non-letter byte and then these three letters, hence the offset of
    // 1.
    EXPECT_EQ(saved->substr(1, 3), "PNG");
    EXPECT_FALSE(rt::FolderAlbum("").acceptsPictures());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hospital::test

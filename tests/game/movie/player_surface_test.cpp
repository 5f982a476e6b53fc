// The cartoon player puts its stream where the pictures show: on the plane
// when the device offers one, else in its plain view inside the skin.
#include <gtest/gtest.h>

#include "game/ui/movie/VPlayerAndroid.h"
#include "runtime/video/fake_video.h"

namespace hospital::test {
namespace {

using ui::movie::VPlayerAndroid;

TEST(PlayerSurface, TheStreamShowsOnThePlaneOrInThePlainView) {
    for (bool plane : {true, false}) {
        auto system = std::make_unique<rt::FakeVideoSystem>(plane);
        rt::FakeVideoSystem* video = system.get();
        rt::setVideo(std::move(system));
        auto skin = std::make_shared<rt::MovieClip>();  // a backdrop and the bar's place
        skin->addChild(std::make_shared<rt::Sprite>());
        skin->addChild(std::make_shared<rt::MovieClip>());
        {
            VPlayerAndroid player(skin);
            rt::pumpVideo();
            ASSERT_EQ(video->streams.size(), 1u);
            auto stream = video->streams[0];
            if (plane) {
                EXPECT_EQ(player.normalVideo, nullptr);
                EXPECT_EQ(video->plane()->stream(), stream);
            } else {
                ASSERT_NE(player.normalVideo, nullptr);
                EXPECT_EQ(skin->getChildIndex(player.normalVideo.get()), 1);
                EXPECT_EQ(player.normalVideo->stream(), stream);
                auto picture = std::make_shared<rt::BitmapData>(16, 9, 0xffff0000);
                stream->setPicture(picture);
                rt::pumpVideo();
                EXPECT_EQ(player.normalVideo->pictureNode()->bitmapData(), picture);
                EXPECT_DOUBLE_EQ(player.normalVideo->pictureNode()->scaleX(), VPlayerAndroid::VIDEO_W / 16);
            }
        }
        rt::pumpVideo();
        rt::setVideo(nullptr);
    }
}

}  // namespace
}  // namespace hospital::test

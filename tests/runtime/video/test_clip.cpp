/*
 * Runs one mpv handle as an encoder: options first, then start, load, and wait for the source to
 * end. The first failure is kept in `why`, which skips the later steps but still reaches the
 * shared teardown.
 */
#include "test_clip.h"

#include <mpv/client.h>

#include <filesystem>

namespace rt::test {

std::string makeTestClip(const std::string& path, double seconds, int width, int height) {
    mpv_handle* mpv = mpv_create();
    if (!mpv) return "mpv cannot be made";
    // With 3, 640 and 360 this ends in duration=3.000000:size=640x360:rate=24, which is 72 frames.
    const std::string source = "av://lavfi:testsrc2=duration=" + std::to_string(seconds) + ":size=" +
                               std::to_string(width) + "x" + std::to_string(height) + ":rate=24";
    const char* const options[][2] = {{"config", "no"},      {"load-scripts", "no"}, {"terminal", "no"},
                                      {"o", path.c_str()},   {"of", "webm"},         {"ovc", "libvpx"},
                                      {"ovcopts", "deadline=realtime,cpu-used=8"}};
    for (const auto& option : options) mpv_set_option_string(mpv, option[0], option[1]);
    std::string why;
    if (int err = mpv_initialize(mpv); err < 0) why = std::string("mpv cannot start: ") + mpv_error_string(err);
    const char* load[] = {"loadfile", source.c_str(), nullptr};
    if (why.empty() && mpv_command(mpv, load) < 0) why = "the encoder refuses the synthetic source";
    while (why.empty()) {
        // Events other than the two handled below just go round again, so the 30 seconds bound
        // each wait, not the whole encode.
        mpv_event* event = mpv_wait_event(mpv, 30);
        if (event->event_id == MPV_EVENT_NONE) {
            why = "the encoder took too long";
        } else if (event->event_id == MPV_EVENT_END_FILE) {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            if (end->reason != MPV_END_FILE_REASON_EOF)
                why = std::string("encoding failed: ") + mpv_error_string(end->error);
            break;
        }
    }
    // Must come before the size check, and runs after a failure too, since the handle is owned
    // here.
    mpv_terminate_destroy(mpv);  // writes the file's end
    std::error_code ec;
    if (why.empty() && std::filesystem::file_size(path, ec) == 0) why = "the encoder wrote nothing";
    return why;
}

}  // namespace rt::test

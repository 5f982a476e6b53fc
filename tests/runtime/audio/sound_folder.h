#pragma once
// Sound files for the mixer's tests in a throw-away folder, played on SDL's
// dummy audio driver (real time, no device): while the folder lives, a
// sound's name stands for the folder's file of that name, if there is one.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/audio/audio_backend.h"
#include "support/temp_folder.h"

namespace audio_test {

class SoundFolder : public testsupport::TempFolder {
public:
    explicit SoundFolder(std::string extension) : TempFolder("sounds"), extension_(std::move(extension)) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::setSoundResolver([this](const std::string& name) { return find(name); });
    }
    ~SoundFolder() { rt::setSoundResolver({}); }

    std::filesystem::path file(const std::string& name) const { return dir() / (name + extension_); }
    // The file of a sound, or "" where the folder has none.
    std::string find(const std::string& name) const {
        const std::filesystem::path p = file(name);
        return std::filesystem::exists(p) ? p.string() : std::string();
    }

    // A mono 16-bit 22.05 kHz tone of the given length as a WAV file, whatever the extension.
    void tone(const std::string& name, int ms) const {
        const std::uint32_t rate = 22050, samples = rate * ms / 1000, bytes = samples * 2;
        std::ofstream out(file(name), std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8);
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        out.write("data", 4), u32(bytes);
        for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25 % 2) ? 3000 : -3000));
    }

private:
    std::string extension_;
};

}  // namespace audio_test

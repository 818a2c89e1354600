// The generated sounds, music, fonts and banner pages are where the game looks for them
// and in the form it can play and show.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path res(const std::string& rel) { return fs::path(POMVALE_TEST_RES_DIR) / rel; }

// A file that can't be opened reads as an empty string, not an error, so the callers check the
// size or search the contents to notice it is missing.
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first. Each goes through uint8_t because a plain char may be signed,
// and a byte of 0x80 or more would otherwise smear ones over the higher bits. The caller must make
// sure o + 3 is inside the string.
uint32_t le32(const std::string& s, std::size_t o)
{
    return uint32_t(uint8_t(s[o])) | uint32_t(uint8_t(s[o + 1])) << 8 | uint32_t(uint8_t(s[o + 2])) << 16 |
           uint32_t(uint8_t(s[o + 3])) << 24;
}
// For example the bytes 0x22 0x56 give 34 + 86 * 256 = 22050.
uint16_t le16(const std::string& s, std::size_t o) { return uint16_t(uint8_t(s[o]) | uint8_t(s[o + 1]) << 8); }

}  // namespace

const char* const kEffects[] = {"worm_spawn", "worm_die", "meenworm_spawn", "fruit_spawn", "fruit_die",
                                "fly_spawn",  "fly_die",  "win",            "lose",        "crack",
                                "menu_click", "level_start", "mallet_die",  "bottle"};

TEST(Sounds, EveryEffectIsAShortMonoWavAt22050Hz)
{
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const std::string w = readAll(res("sounds/" + std::string(name) + ".wav"));
        // The fixed offsets below reach up to byte 43, and the size minus 44 would wrap round on a
        // shorter file, so this has to stop the test.
        ASSERT_GE(w.size(), 44u) << "missing or truncated";
        EXPECT_EQ(w.substr(0, 4), "RIFF");
        EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(w, 20), 1);      // PCM
        EXPECT_EQ(le16(w, 22), 1);      // mono
        EXPECT_EQ(le32(w, 24), 22050u);
        EXPECT_EQ(le16(w, 34), 16);
        EXPECT_EQ(w.substr(36, 4), "data");
        const uint32_t bytes = le32(w, 40);
        // The samples must run to the end of the file: a further chunk after them would make the
        // sizes differ.
        EXPECT_EQ(bytes, w.size() - 44);
        // Two bytes a sample on one channel is 44100 bytes a second, so the limits below allow
        // from 1323 to 88200 bytes.
        const double seconds = bytes / 2.0 / 22050.0;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 2.0);
        // Not silent, and never at full scale (no clipping).
        int peak = 0;
        // The sample is widened to int before abs, so -32768 counts as 32768 and fails the upper
        // limit instead of overflowing.
        for (std::size_t i = 44; i + 1 < w.size(); i += 2) peak = std::max(peak, std::abs(int(int16_t(le16(w, i)))));
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 32767);
    }
}

TEST(Sounds, MusicIsAnMp3OfAboutHalfAMinute)
{
    const std::string m = readAll(res("sounds/mus.mp3"));
    ASSERT_GT(m.size(), 100000u);  // 30 s at 64 kbit/s is about 240 kB
    // Starts on an MPEG audio frame (no tag): sync bits, layer III.
    EXPECT_EQ(uint8_t(m[0]), 0xFF);
    // The mask keeps three sync bits and the two layer bits, and ignores the version and checksum
    // bits: 0xFB and 0xF3 both give 0xE2.
    EXPECT_EQ(uint8_t(m[1]) & 0xE6, 0xE2);
    // Its first frame is the encoder's Info tag (delay and padding), so it loops without a gap.
    EXPECT_NE(m.substr(0, 64).find("Info"), std::string::npos);
}

TEST(Sounds, FontsAndTheirLicenceAreInPlace)
{
    for (const char* font : {"fonts/rolina.ttf", "fonts/DejaVuSans.ttf"}) {
        const std::string f = readAll(res(font));
        ASSERT_GT(f.size(), 10000u) << font;
        // The length is given because the literal starts with a zero byte, where a plain C string
        // would end.
        EXPECT_EQ(f.substr(0, 4), std::string("\0\1\0\0", 4)) << font << " is not a TrueType font";
    }
    EXPECT_NE(readAll(res("fonts/OFL.txt")).find("SIL Open Font License"), std::string::npos);
}

TEST(Sounds, BannerPagesAreLocalWithOneLink)
{
    for (const char* page : {"leadbolt.html", "ileadbolt.html"}) {
        SCOPED_TRACE(page);
        const std::string p = readAll(res(page));
        ASSERT_FALSE(p.empty());
        EXPECT_NE(p.find("<title>"), std::string::npos);
        const std::size_t link = p.find("<a href=\"");
        // Both checks below do arithmetic on this position, which would wrap round if nothing was
        // found.
        ASSERT_NE(link, std::string::npos);
        EXPECT_EQ(p.find("<a href=", link + 1), std::string::npos) << "more than one link";
        // The opening text of the link is 9 characters long, so the address starts at link + 9.
        EXPECT_EQ(p.compare(link + 9, 17, "http://127.0.0.1/"), 0) << "the link leaves the machine";
    }
}

// The platform's mixer, as the game opens it, decodes every effect and the music.
TEST(Sounds, TheMixerDecodesEveryEffectAndTheMusic)
{
    // The last 0 keeps a driver already chosen in the environment. It must be set before the audio
    // subsystem starts.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio device: " << Mix_GetError();
    }
    for (const char* name : kEffects) {
        Mix_Chunk* c = Mix_LoadWAV(res("sounds/" + std::string(name) + ".wav").c_str());
        // A failed load is only recorded, so the loop goes on to the other effects and the
        // clean-up at the end is still reached.
        EXPECT_NE(c, nullptr) << name << ": " << Mix_GetError();
        if (c) {
            EXPECT_GT(c->alen, 0u) << name;
            Mix_FreeChunk(c);
        }
    }
    Mix_Music* m = Mix_LoadMUS(res("sounds/mus.mp3").c_str());
    EXPECT_NE(m, nullptr) << Mix_GetError();
    if (m) {
        const double seconds = Mix_MusicDuration(m);
        EXPECT_GT(seconds, 28.0);
        EXPECT_LT(seconds, 32.0);
        Mix_FreeMusic(m);
    }
    // Chunks and music are already freed by now; the rest is shut down in the reverse order of its
    // opening.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

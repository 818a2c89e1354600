// soundgen: synthesises the game's sound effects and its music into <res>/sounds/.
//
//   soundgen <res> [stamp]
//
// Effects: mono 16-bit WAV files at 22050 Hz, short and soft-edged. Music: "mus.mp3",
// a cheerful 30-second loop (128 beats a minute, C G Am F), rendered so that its tails
// wrap round to its start and the loop has no seam, then encoded with LAME. The game
// plays it up to 1.8 times faster, so it stays sparse and bright rather than busy.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

double midiHz(double n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

// Attack-decay envelope: rises over `a` seconds, then decays exponentially with time constant `d`.
double env(double t, double a, double d)
{
    if (t < 0) return 0;
    if (t < a) return t / a;
    return std::exp(-(t - a) / d);
}

// A tone whose frequency glides from f0 to f1 over its length; `shape` 0 sine, 1 triangle,
// 2 soft square (odd harmonics), 3 buzzy (a few saw harmonics).
void tone(Buffer& b, double start, double len, double f0, double f1, double amp, double a, double d, int shape,
          bool wrap = false)
{
    const int s0 = int(start * kRate), n = int(len * kRate);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double f = f0 + (f1 - f0) * (double(i) / n);
        phase += 2 * kPi * f / kRate;
        double v;
        switch (shape) {
        case 1: v = (2 / kPi) * std::asin(std::sin(phase)); break;
        case 2: v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 6; break;
        case 3: v = std::sin(phase) + std::sin(2 * phase) / 2 + std::sin(3 * phase) / 3 + std::sin(4 * phase) / 5; break;
        default: v = std::sin(phase);
        }
        // Fade the last few milliseconds so nothing clicks.
        const double tail = std::min(1.0, double(n - i) / (0.004 * kRate));
        int idx = s0 + i;
        if (wrap) idx %= int(b.size());
        if (idx >= 0 && idx < int(b.size())) b[idx] += float(amp * v * env(t, a, d) * tail);
    }
}

// Filtered noise: a one-pole low-pass with its cutoff gliding from c0 to c1 Hz; `high`
// takes what the filter removes instead (a crisp, glassy hiss).
void noise(Buffer& b, double start, double len, double c0, double c1, double amp, double a, double d, bool high,
           unsigned seed, bool wrap = false)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    const int s0 = int(start * kRate), n = int(len * kRate);
    double lp = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double c = c0 + (c1 - c0) * (double(i) / n);
        const double k = 1 - std::exp(-2 * kPi * c / kRate);
        const double x = u(rng);
        lp += k * (x - lp);
        const double v = high ? x - lp : lp;
        const double tail = std::min(1.0, double(n - i) / (0.004 * kRate));
        int idx = s0 + i;
        if (wrap) idx %= int(b.size());
        if (idx >= 0 && idx < int(b.size())) b[idx] += float(amp * v * env(t, a, d) * tail);
    }
}

// A bell-like note: a sine with a soft octave and fifth above.
void bell(Buffer& b, double start, double len, double note, double amp, bool wrap = false)
{
    const double f = midiHz(note);
    tone(b, start, len, f, f, amp, 0.005, len * 0.35, 0, wrap);
    tone(b, start, len * 0.6, 2 * f, 2 * f, amp * 0.25, 0.003, len * 0.15, 0, wrap);
    tone(b, start, len * 0.4, 3 * f, 3 * f, amp * 0.08, 0.002, len * 0.08, 0, wrap);
}

void normalise(Buffer& b, double peak)
{
    float m = 0;
    for (float v : b) m = std::max(m, std::abs(v));
    if (m > 0)
        for (float& v : b) v = float(v * peak / m);
}

std::vector<int16_t> pcm(const Buffer& b)
{
    std::vector<int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767));
    return out;
}

bool writeWav(const std::filesystem::path& path, const Buffer& b)
{
    const std::vector<int16_t> s = pcm(b);
    const uint32_t dataBytes = uint32_t(s.size() * 2);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(s.data()), std::streamsize(dataBytes));
    return bool(out);
}

bool writeMp3(const std::filesystem::path& path, const Buffer& b)
{
    std::vector<int16_t> s = pcm(b);
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 64);
    lame_set_quality(gf, 5);
    // The Info tag carries the encoder delay and padding, so a gapless decoder loops the
    // music without a pause at the seam.
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    std::vector<unsigned char> mp3(s.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer(gf, s.data(), nullptr, int(s.size()), mp3.data(), int(mp3.size()));
    bool ok = n >= 0;
    int total = std::max(n, 0);
    if (ok) {
        const int m = lame_encode_flush(gf, mp3.data() + total, int(mp3.size()) - total);
        ok = m >= 0;
        total += std::max(m, 0);
    }
    if (ok) {
        // The first frame was kept free for the tag; fill it in now that the counts are known.
        unsigned char tag[2880];
        const std::size_t n = lame_get_lametag_frame(gf, tag, sizeof tag);
        if (n > 0 && n <= std::size_t(total)) std::copy(tag, tag + n, mp3.begin());
    }
    lame_close(gf);
    if (!ok) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mp3.data()), total);
    return bool(out);
}

Buffer seconds(double s) { return Buffer(std::size_t(s * kRate), 0.0f); }

// ---------------------------------------------------------------- the effects

struct Effect {
    const char* file;
    std::function<Buffer()> make;
};

const Effect kEffects[] = {
    {"worm_spawn.wav",  // a wet little rising blip
     [] {
         Buffer b = seconds(0.22);
         tone(b, 0, 0.2, 280, 720, 0.8, 0.01, 0.08, 0);
         tone(b, 0.02, 0.15, 560, 1200, 0.2, 0.01, 0.05, 0);
         noise(b, 0, 0.05, 2500, 800, 0.15, 0.002, 0.02, false, 1);
         return b;
     }},
    {"worm_die.wav",  // a squelch
     [] {
         Buffer b = seconds(0.32);
         noise(b, 0, 0.3, 2200, 250, 0.9, 0.003, 0.09, false, 2);
         tone(b, 0, 0.25, 190, 70, 0.6, 0.005, 0.07, 0);
         tone(b, 0.05, 0.12, 420, 260, 0.2, 0.005, 0.04, 1);
         return b;
     }},
    {"meenworm_spawn.wav",  // something meaner hatches: a low growl rising
     [] {
         Buffer b = seconds(0.42);
         tone(b, 0, 0.4, 110, 250, 0.5, 0.03, 0.2, 2);
         tone(b, 0, 0.4, 113, 255, 0.3, 0.03, 0.2, 3);
         noise(b, 0.05, 0.3, 600, 1500, 0.12, 0.05, 0.1, false, 3);
         return b;
     }},
    {"fruit_spawn.wav",  // a pop
     [] {
         Buffer b = seconds(0.14);
         tone(b, 0, 0.1, 720, 300, 0.9, 0.002, 0.03, 0);
         noise(b, 0, 0.03, 5000, 2000, 0.2, 0.001, 0.008, false, 4);
         return b;
     }},
    {"fruit_die.wav",  // a juicy splat
     [] {
         Buffer b = seconds(0.3);
         noise(b, 0, 0.28, 3500, 400, 0.8, 0.002, 0.07, false, 5);
         tone(b, 0, 0.2, 160, 55, 0.7, 0.003, 0.06, 0);
         noise(b, 0.06, 0.12, 6000, 3000, 0.15, 0.005, 0.03, true, 6);
         return b;
     }},
    {"fly_spawn.wav",  // a buzz that swells and fades
     [] {
         Buffer b = seconds(0.45);
         for (int i = 0; i < 12; ++i) tone(b, i * 0.034, 0.05, 190, 200, 0.45, 0.01, 0.03, 3);
         tone(b, 0, 0.44, 195, 215, 0.25, 0.12, 0.2, 3);
         return b;
     }},
    {"fly_die.wav",  // the buzz drops away, then a tiny splat
     [] {
         Buffer b = seconds(0.4);
         tone(b, 0, 0.3, 230, 70, 0.45, 0.005, 0.12, 3);
         noise(b, 0.22, 0.16, 2500, 300, 0.6, 0.002, 0.05, false, 7);
         return b;
     }},
    {"win.wav",  // a happy jingle
     [] {
         Buffer b = seconds(1.1);
         const double notes[] = {72, 76, 79, 84};
         for (int i = 0; i < 4; ++i) bell(b, i * 0.11, i == 3 ? 0.9 : 0.3, notes[i], 0.45);
         bell(b, 0.33, 0.75, 79, 0.25);
         bell(b, 0.33, 0.75, 76, 0.2);
         return b;
     }},
    {"lose.wav",  // a sad fall
     [] {
         Buffer b = seconds(1.25);
         const double notes[] = {67, 66, 65};
         for (int i = 0; i < 3; ++i)
             tone(b, i * 0.28, 0.3, midiHz(notes[i]), midiHz(notes[i]) * 0.985, 0.45, 0.02, 0.2, 1);
         tone(b, 0.84, 0.4, midiHz(64), midiHz(58), 0.5, 0.02, 0.25, 1);
         return b;
     }},
    {"crack.wav",  // glass cracking: a crisp snap with ringing splinters
     [] {
         Buffer b = seconds(0.42);
         noise(b, 0, 0.08, 4000, 4000, 0.7, 0.0005, 0.015, true, 8);
         noise(b, 0.03, 0.25, 5000, 5000, 0.25, 0.002, 0.05, true, 9);
         const double ring[] = {2790, 4130, 5320, 3470};
         for (int i = 0; i < 4; ++i) tone(b, 0.005 * i, 0.38, ring[i], ring[i] * 0.995, 0.18, 0.001, 0.07, 0);
         return b;
     }},
    {"menu_click.wav",  // a soft click
     [] {
         Buffer b = seconds(0.06);
         tone(b, 0, 0.05, 1500, 1100, 0.6, 0.0008, 0.01, 0);
         noise(b, 0, 0.01, 6000, 3000, 0.2, 0.0005, 0.003, false, 10);
         return b;
     }},
    {"level_start.wav",  // a bright rising chime
     [] {
         Buffer b = seconds(0.8);
         const double notes[] = {67, 72, 76, 79};
         for (int i = 0; i < 4; ++i) bell(b, i * 0.08, 0.55, notes[i], 0.4);
         return b;
     }},
    {"mallet_die.wav",  // a wooden thwack
     [] {
         Buffer b = seconds(0.28);
         tone(b, 0, 0.25, 190, 150, 0.7, 0.001, 0.05, 0);
         tone(b, 0, 0.15, 430, 400, 0.35, 0.001, 0.025, 0);
         noise(b, 0, 0.06, 3000, 900, 0.5, 0.0005, 0.012, false, 11);
         return b;
     }},
    {"bottle.wav",  // a cork pop and a clink of glass
     [] {
         Buffer b = seconds(0.4);
         tone(b, 0, 0.06, 900, 350, 0.6, 0.001, 0.015, 0);
         noise(b, 0, 0.03, 4000, 1500, 0.3, 0.0005, 0.008, false, 12);
         tone(b, 0.09, 0.3, 1870, 1865, 0.3, 0.001, 0.08, 0);
         tone(b, 0.09, 0.3, 2690, 2685, 0.15, 0.001, 0.05, 0);
         return b;
     }},
};

// ---------------------------------------------------------------- the music

Buffer music()
{
    constexpr double bpm = 128, beat = 60.0 / bpm, eighth = beat / 2, bar = beat * 4;
    constexpr int bars = 16;
    Buffer b = seconds(bar * bars);  // 30 s
    const int chordRoot[4] = {48, 43, 45, 41};  // C G Am F
    const int chordThird[4] = {4, 4, 3, 4};

    // Melody, eighth notes: a note number, -2 holds the previous one, -1 is a rest.
    const int a[4][8] = {{76, 79, 84, 79, 76, -2, 74, 76},
                         {74, 79, 83, 79, 74, -2, 71, 74},
                         {72, 76, 81, 76, 72, -2, 71, 72},
                         {69, 72, 77, 81, 79, -2, -2, -1}};
    const int bA[4][8] = {{79, -2, 76, 79, 84, -2, 83, 81},
                          {79, -2, 74, 79, 83, -2, 81, 79},
                          {76, -2, 72, 76, 81, -2, 79, 76},
                          {77, 76, 74, 72, 74, -2, -2, -1}};
    const int bEnd[8] = {77, 76, 74, 71, 74, -2, 67, -2};  // leads back into the top

    for (int bi = 0; bi < bars; ++bi) {
        const double t0 = bi * bar;
        const int c = bi % 4;
        const int* mel = (bi / 4) % 2 == 0 ? a[c] : (bi == bars - 1 ? bEnd : bA[c]);
        // Melody (the second time round an octave pair joins in).
        for (int e = 0; e < 8; ++e) {
            if (mel[e] < 0) continue;
            int len = 1;
            while (e + len < 8 && mel[e + len] == -2) ++len;
            bell(b, t0 + e * eighth, eighth * len + 0.08, mel[e], 0.2, true);
            if (bi >= 8) bell(b, t0 + e * eighth, eighth * len, mel[e] - 12, 0.07, true);
        }
        // Bass on the beats: root, fifth.
        const int root = chordRoot[c] - 12;
        const int bassNotes[4] = {root, root + 7, root + 12, root + 7};
        for (int k = 0; k < 4; ++k)
            tone(b, t0 + k * beat, beat * 0.9, midiHz(bassNotes[k]), midiHz(bassNotes[k]), 0.32, 0.005, 0.18, 1, true);
        // Chord plucks on the off-beats.
        for (int k = 0; k < 4; ++k) {
            const double t = t0 + k * beat + eighth;
            for (int iv : {0, chordThird[c], 7})
                tone(b, t, eighth * 0.9, midiHz(chordRoot[c] + 12 + iv), midiHz(chordRoot[c] + 12 + iv), 0.07, 0.004,
                     0.07, 2, true);
        }
        // Drums: kick on 1 and 3, a light snare on 2 and 4, soft hats on the eighths.
        for (int k = 0; k < 4; ++k) {
            const double t = t0 + k * beat;
            if (k % 2 == 0)
                tone(b, t, 0.18, 120, 45, 0.5, 0.001, 0.06, 0, true);
            else
                noise(b, t, 0.15, 3500, 1800, 0.22, 0.001, 0.04, false, unsigned(100 + bi * 4 + k), true);
        }
        for (int e = 0; e < 8; ++e)
            noise(b, t0 + e * eighth, 0.04, 7000, 7000, e % 2 ? 0.05 : 0.08, 0.0005, 0.012, true,
                  unsigned(500 + bi * 8 + e), true);
    }
    normalise(b, 0.85);
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen <res> [stamp]\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    bool ok = true;
    std::thread mus([&] {
        if (!writeMp3(dir / "mus.mp3", music())) {
            std::fprintf(stderr, "soundgen: cannot encode %s\n", (dir / "mus.mp3").c_str());
            ok = false;
        }
    });
    bool effectsOk = true;
    for (const Effect& e : kEffects) {
        Buffer b = e.make();
        normalise(b, 0.7);
        if (!writeWav(dir / e.file, b)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / e.file).c_str());
            effectsOk = false;
        }
    }
    mus.join();
    if (!ok || !effectsOk) return 1;
    if (argc > 2) std::ofstream(argv[2]) << "sounds\n";
    return 0;
}

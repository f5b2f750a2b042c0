#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace AudioTest {

// A mono 16-bit PCM WAV file of the given length: a quiet 440 Hz tone.
inline std::string MakeWav(double seconds, unsigned rate = 8000) {
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataBytes = frames * 2;
    std::string out;
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(rate);
    u32(rate * 2);  // byte rate
    u16(2);         // block align
    u16(16);        // bits per sample
    out += "data";
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        double s = std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        u16(static_cast<uint16_t>(static_cast<int16_t>(s * 3000.0)));
    }
    return out;
}

}  // namespace AudioTest

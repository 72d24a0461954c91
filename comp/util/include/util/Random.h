// A pseudo-random generator (the standard 32-bit Mersenne Twister) that draws integers and
// short identifiers over "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ" (no '0', no 'O'). Drawing
// changes the state: one object is used by one thread at a time. Two generators with the
// same seed give the same sequence.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace quba::util {

class Random {
public:
    // What the default seed is made of: the current local time as QubaDate's millisecond
    // count, the process id and the processor clock's tick count.
    struct SeedInputs {
        std::int64_t milliseconds = 0;
        std::int32_t processId = 0;
        std::int32_t clockTicks = 0;
    };

    explicit Random(std::uint32_t seed);
    // Seeded with makeSeed().
    Random();

    // The inputs now: the time from currentClock() (Clock.h), getpid() and clock().
    static SeedInputs currentSeedInputs();
    // The first four bytes, little-endian, of one MD5 fed with digest() of the 8 bytes of the
    // milliseconds, digest() of the 4 bytes of the process id, digest() of the 4 bytes of the
    // ticks (all little-endian) and then final() once more.
    static std::uint32_t makeSeed(const SeedInputs& inputs);
    static std::uint32_t makeSeed() { return makeSeed(currentSeedInputs()); }

    // Uniform in 0 to 2147483647.
    std::int32_t nextInt();
    // Uniform in min to max - 1. Throws std::range_error, drawing nothing, when min is not
    // less than max.
    std::int32_t nextInt(std::int32_t min, std::int32_t max);

    // An identifier of `length` characters of the alphabet that contains none of the
    // `excluded` texts; "" for length 0. Throws std::invalid_argument, before drawing, when no
    // identifier of that length avoids them all.
    std::string nextString(std::uint32_t length);
    std::string nextString(std::uint32_t length, const std::set<std::string>& excluded);

private:
    // Uniform in [low, high] by rejection from the raw engine output.
    std::int32_t inClosedRange(std::int32_t low, std::int32_t high);

    std::mt19937 engine_;
};

}  // namespace quba::util

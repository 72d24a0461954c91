// Mersenne Twister draws, identifiers and the MD5-made seed (Random.h).
#include "util/Random.h"

#include <unistd.h>

#include <array>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "util/MD5.h"
#include "util/QubaDate.h"
#include "util/StringUtil.h"

namespace quba::util {
namespace {

constexpr char kAlphabet[] = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
constexpr std::size_t kAlphabetSize = sizeof(kAlphabet) - 1;

// Whether some text of `length` alphabet characters contains none of `excluded`. An automaton
// of the excluded texts (Aho-Corasick) walks all texts at once: a state is the longest suffix
// read so far that begins an excluded text, and a state whose suffix ends with one is dead.
// A text longer than the number of states repeats a state, so a live text of any length
// exists once one of that many characters plus one does.
bool someIdentifierAvoids(const std::set<std::string>& excluded, std::uint32_t length) {
    std::array<int, 256> index;
    index.fill(-1);
    for (std::size_t i = 0; i < kAlphabetSize; ++i) {
        index[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    struct Node {
        std::array<int, kAlphabetSize> next;
        int fail = 0;
        bool dead = false;
        Node() { next.fill(-1); }
    };
    std::vector<Node> nodes(1);
    for (const std::string& text : excluded) {
        bool inAlphabet = !text.empty();  // an empty text removes nothing
        for (char c : text) inAlphabet = inAlphabet && index[static_cast<unsigned char>(c)] >= 0;
        if (!inAlphabet) continue;  // a text with another character never occurs
        int node = 0;
        for (char c : text) {
            const int symbol = index[static_cast<unsigned char>(c)];
            if (nodes[node].next[symbol] < 0) {
                nodes[node].next[symbol] = static_cast<int>(nodes.size());
                nodes.emplace_back();
            }
            node = nodes[node].next[symbol];
        }
        nodes[node].dead = true;
    }
    // Breadth first: failure links, inherited deadness and the complete transition table.
    std::vector<int> queue;
    for (int& child : nodes[0].next) {
        if (child < 0) {
            child = 0;
        } else {
            queue.push_back(child);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int node = queue[head];
        nodes[node].dead = nodes[node].dead || nodes[nodes[node].fail].dead;
        for (std::size_t symbol = 0; symbol < kAlphabetSize; ++symbol) {
            int& child = nodes[node].next[symbol];
            const int viaFail = nodes[nodes[node].fail].next[symbol];
            if (child < 0) {
                child = viaFail;
            } else {
                nodes[child].fail = viaFail;
                queue.push_back(child);
            }
        }
    }
    const std::size_t steps = std::min<std::size_t>(length, nodes.size() + 1);
    std::vector<char> live(nodes.size(), 0);
    live[0] = 1;
    for (std::size_t step = 0; step < steps; ++step) {
        std::vector<char> reached(nodes.size(), 0);
        bool any = false;
        for (std::size_t node = 0; node < nodes.size(); ++node) {
            if (!live[node]) continue;
            for (int child : nodes[node].next) {
                if (!nodes[child].dead) reached[child] = any = true;
            }
        }
        if (!any) return false;
        live.swap(reached);
    }
    return true;
}

template <typename T>
void appendLittleEndian(std::vector<std::uint8_t>& bytes, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    }
}

}  // namespace

Random::Random(std::uint32_t seed) : engine_(seed) {}

Random::Random() : Random(makeSeed()) {}

Random::SeedInputs Random::currentSeedInputs() {
    SeedInputs inputs;
    inputs.milliseconds = QubaDate().totalMilliseconds();
    inputs.processId = static_cast<std::int32_t>(getpid());
    inputs.clockTicks = static_cast<std::int32_t>(std::clock());
    return inputs;
}

std::uint32_t Random::makeSeed(const SeedInputs& inputs) {
    std::vector<std::uint8_t> bytes;
    appendLittleEndian(bytes, inputs.milliseconds);
    appendLittleEndian(bytes, inputs.processId);
    appendLittleEndian(bytes, inputs.clockTicks);
    quba::digest::MD5 md5;
    md5.digest(bytes.data(), 0, 8);
    md5.digest(bytes.data(), 8, 4);
    md5.digest(bytes.data(), 12, 4);
    const quba::digest::MD5::Digest digest = md5.final();
    return std::uint32_t{digest[0]} | std::uint32_t{digest[1]} << 8 | std::uint32_t{digest[2]} << 16 |
           std::uint32_t{digest[3]} << 24;
}

std::int32_t Random::inClosedRange(std::int32_t low, std::int32_t high) {
    if (low == high) return low;
    const std::uint32_t range = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    if (range == 0xFFFFFFFFu) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + engine_());
    }
    std::uint32_t bucket = 0xFFFFFFFFu / (range + 1);
    if (0xFFFFFFFFu % (range + 1) == range) ++bucket;
    std::uint32_t quotient;
    do {
        quotient = static_cast<std::uint32_t>(engine_()) / bucket;
    } while (quotient > range);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + quotient);
}

std::int32_t Random::nextInt() { return inClosedRange(0, 2147483647); }

std::int32_t Random::nextInt(std::int32_t min, std::int32_t max) {
    if (!(min < max)) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    return inClosedRange(min, max - 1);
}

std::string Random::nextString(std::uint32_t length) { return nextString(length, {}); }

std::string Random::nextString(std::uint32_t length, const std::set<std::string>& excluded) {
    if (length == 0) return std::string();
    // Checked first: with no identifier left the draw below would never end.
    if (!someIdentifierAvoids(excluded, length)) {
        throw std::invalid_argument("Keine Kennung dieser Laenge enthaelt keinen der ausgeschlossenen Texte");
    }
    std::string text;
    for (;;) {
        text += kAlphabet[inClosedRange(0, static_cast<std::int32_t>(kAlphabetSize) - 1)];
        if (text.size() < length) continue;
        for (const std::string& part : excluded) text = removeAll(text, part);
        if (text.size() == length) return text;
    }
}

}  // namespace quba::util

// Deflate (RFC 1951) in a zlib wrapper (RFC 1950), as much of it as the icons
// need to come out small: greedy LZ77 matches found through hash chains, then
// one dynamic-Huffman block over the whole input. Everything is chosen by fixed
// rules with ties broken by symbol number, so the bytes never vary.
#include "tools/artgen/deflate.h"

#include <algorithm>
#include <array>
#include <queue>
#include <utility>

namespace art {
namespace {

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
// How many earlier places with the same three bytes are tried: past this the
// icons shrink by well under a percent while the generator slows down.
constexpr int kChainLimit = 128;
constexpr int kHashBits = 15;
constexpr int kEndOfBlock = 256;

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the code-length code's own lengths are written.
constexpr std::array<int, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                  11, 4,  12, 3, 13, 2, 14, 1, 15};

// A literal byte (length 0) or a match of `length` bytes `value` bytes back.
struct Token {
    std::uint16_t length;
    std::uint16_t value;
};

// A symbol of one alphabet with the extra bits that follow its code.
struct Coded {
    int symbol;
    int extra;
    int extraBits;
};

template <std::size_t N>
Coded Bucket(const std::array<int, N>& base, const std::array<int, N>& extraBits, int v,
             int firstSymbol) {
    int i = int(N) - 1;
    while (base[std::size_t(i)] > v) --i;
    return {firstSymbol + i, v - base[std::size_t(i)], extraBits[std::size_t(i)]};
}

std::vector<Token> Matches(const std::vector<std::uint8_t>& raw) {
    const int n = int(raw.size());
    std::vector<int> head(std::size_t(1) << kHashBits, -1);
    std::vector<int> previous(kWindow, -1);
    auto hash = [&](int at) {
        const auto* p = raw.data() + at;
        return ((p[0] << 10) ^ (p[1] << 5) ^ p[2]) & ((1 << kHashBits) - 1);
    };
    auto insert = [&](int at) {
        if (at + kMinMatch > n) return;
        const int h = hash(at);
        previous[std::size_t(at % kWindow)] = head[std::size_t(h)];
        head[std::size_t(h)] = at;
    };

    std::vector<Token> tokens;
    int at = 0;
    while (at < n) {
        int bestLength = 0, bestDistance = 0;
        if (at + kMinMatch <= n) {
            const int longest = std::min(kMaxMatch, n - at);
            int candidate = head[std::size_t(hash(at))];
            for (int tries = 0; candidate >= 0 && at - candidate <= kWindow && tries < kChainLimit;
                 ++tries) {
                int length = 0;
                while (length < longest &&
                       raw[std::size_t(candidate + length)] == raw[std::size_t(at + length)]) {
                    ++length;
                }
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = at - candidate;
                    if (length == longest) break;
                }
                const int next = previous[std::size_t(candidate % kWindow)];
                // A slot reused by a later place would lead forward: the chain ends.
                if (next >= candidate) break;
                candidate = next;
            }
        }
        if (bestLength >= kMinMatch) {
            tokens.push_back({std::uint16_t(bestLength), std::uint16_t(bestDistance)});
            for (int i = 0; i < bestLength; ++i) insert(at + i);
            at += bestLength;
        } else {
            tokens.push_back({0, raw[std::size_t(at)]});
            insert(at);
            ++at;
        }
    }
    return tokens;
}

// Huffman code lengths for these frequencies, none longer than maxBits. Should a
// code come out longer, the frequencies are halved (keeping every used symbol)
// and the code made again: flatter counts give a shallower tree.
std::vector<int> CodeLengths(std::vector<std::uint32_t> frequency, int maxBits) {
    const int n = int(frequency.size());
    // A lone code would have no sibling; inflaters want two.
    int used = int(std::count_if(frequency.begin(), frequency.end(), [](auto f) { return f > 0; }));
    for (int s = 0; used < 2 && s < n; ++s) {
        if (frequency[std::size_t(s)] == 0) {
            frequency[std::size_t(s)] = 1;
            ++used;
        }
    }
    for (;;) {
        // Nodes 0..n-1 are the symbols; merged nodes follow. Ties go to the lower
        // node number, so the tree is the same on every machine.
        using Entry = std::pair<std::uint64_t, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
        std::vector<int> parent(std::size_t(n), -1);
        for (int s = 0; s < n; ++s) {
            if (frequency[std::size_t(s)] > 0) queue.push({frequency[std::size_t(s)], s});
        }
        while (queue.size() > 1) {
            const Entry a = queue.top();
            queue.pop();
            const Entry b = queue.top();
            queue.pop();
            const int node = int(parent.size());
            parent.push_back(-1);
            parent[std::size_t(a.second)] = node;
            parent[std::size_t(b.second)] = node;
            queue.push({a.first + b.first, node});
        }
        std::vector<int> depth(parent.size(), 0);
        for (int node = int(parent.size()) - 2; node >= 0; --node) {
            if (parent[std::size_t(node)] >= 0) {
                depth[std::size_t(node)] = depth[std::size_t(parent[std::size_t(node)])] + 1;
            }
        }
        std::vector<int> lengths(std::size_t(n), 0);
        bool fits = true;
        for (int s = 0; s < n; ++s) {
            if (frequency[std::size_t(s)] > 0) lengths[std::size_t(s)] = depth[std::size_t(s)];
            fits = fits && lengths[std::size_t(s)] <= maxBits;
        }
        if (fits) return lengths;
        for (auto& f : frequency) f = f > 0 ? (f + 1) / 2 : 0;
    }
}

// The canonical code of every symbol (RFC 1951 3.2.2), from its length.
std::vector<int> Codes(const std::vector<int>& lengths) {
    std::array<int, 16> count{}, next{};
    for (int length : lengths) ++count[std::size_t(length)];
    count[0] = 0;
    for (int bits = 1, code = 0; bits < 16; ++bits) {
        code = (code + count[std::size_t(bits - 1)]) << 1;
        next[std::size_t(bits)] = code;
    }
    std::vector<int> codes(lengths.size(), 0);
    for (std::size_t s = 0; s < lengths.size(); ++s) {
        if (lengths[s] > 0) codes[s] = next[std::size_t(lengths[s])]++;
    }
    return codes;
}

struct BitWriter {
    std::vector<std::uint8_t>& out;
    std::uint32_t bits = 0;
    int count = 0;

    void Put(std::uint32_t value, int n) {
        bits |= value << count;
        count += n;
        while (count >= 8) {
            out.push_back(std::uint8_t(bits));
            bits >>= 8;
            count -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void PutCode(int code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= std::uint32_t((code >> i) & 1) << (length - 1 - i);
        Put(reversed, length);
    }
    void Flush() {
        if (count > 0) out.push_back(std::uint8_t(bits));
        bits = 0;
        count = 0;
    }
};

// The two tables' code lengths as the code-length alphabet: 0-15 as they are,
// 16 repeats the last length 3-6 times, 17 and 18 write runs of zeros.
std::vector<Coded> RunLengths(const std::vector<int>& lengths) {
    std::vector<Coded> out;
    for (std::size_t i = 0; i < lengths.size();) {
        const int length = lengths[i];
        std::size_t run = 1;
        while (i + run < lengths.size() && lengths[i + run] == length) ++run;
        if (length == 0 && run >= 11) {
            run = std::min<std::size_t>(run, 138);
            out.push_back({18, int(run) - 11, 7});
        } else if (length == 0 && run >= 3) {
            out.push_back({17, int(run) - 3, 3});
        } else if (length != 0 && run >= 4) {
            run = std::min<std::size_t>(run, 7);
            out.push_back({length, 0, 0});
            out.push_back({16, int(run) - 4, 2});
        } else {
            run = 1;
            out.push_back({length, 0, 0});
        }
        i += run;
    }
    return out;
}

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

}  // namespace

std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& raw) {
    const std::vector<Token> tokens = Matches(raw);
    std::vector<std::uint32_t> literalCount(286, 0), distanceCount(30, 0);
    for (const Token& t : tokens) {
        if (t.length == 0) {
            ++literalCount[t.value];
        } else {
            ++literalCount[std::size_t(Bucket(kLengthBase, kLengthExtra, t.length, 257).symbol)];
            ++distanceCount[std::size_t(Bucket(kDistanceBase, kDistanceExtra, t.value, 0).symbol)];
        }
    }
    literalCount[kEndOfBlock] = 1;
    std::vector<int> literalLengths = CodeLengths(literalCount, 15);
    std::vector<int> distanceLengths = CodeLengths(distanceCount, 15);
    while (literalLengths.size() > 257 && literalLengths.back() == 0) literalLengths.pop_back();
    while (distanceLengths.size() > 1 && distanceLengths.back() == 0) distanceLengths.pop_back();
    const std::vector<int> literalCodes = Codes(literalLengths);
    const std::vector<int> distanceCodes = Codes(distanceLengths);

    std::vector<int> both = literalLengths;
    both.insert(both.end(), distanceLengths.begin(), distanceLengths.end());
    const std::vector<Coded> runs = RunLengths(both);
    std::vector<std::uint32_t> runCount(19, 0);
    for (const Coded& r : runs) ++runCount[std::size_t(r.symbol)];
    const std::vector<int> runLengths = CodeLengths(runCount, 7);
    const std::vector<int> runCodes = Codes(runLengths);
    int written = 19;
    while (written > 4 &&
           runLengths[std::size_t(kCodeLengthOrder[std::size_t(written - 1)])] == 0) {
        --written;
    }

    std::vector<std::uint8_t> out = {0x78, 0xDA};  // deflate, 32 KiB window, best compression
    BitWriter w{out};
    w.Put(1, 1);  // the last block
    w.Put(2, 2);  // dynamic Huffman codes
    w.Put(std::uint32_t(literalLengths.size() - 257), 5);
    w.Put(std::uint32_t(distanceLengths.size() - 1), 5);
    w.Put(std::uint32_t(written - 4), 4);
    for (int i = 0; i < written; ++i) {
        w.Put(std::uint32_t(runLengths[std::size_t(kCodeLengthOrder[std::size_t(i)])]), 3);
    }
    for (const Coded& r : runs) {
        w.PutCode(runCodes[std::size_t(r.symbol)], runLengths[std::size_t(r.symbol)]);
        w.Put(std::uint32_t(r.extra), r.extraBits);
    }
    for (const Token& t : tokens) {
        if (t.length == 0) {
            w.PutCode(literalCodes[t.value], literalLengths[t.value]);
            continue;
        }
        const Coded length = Bucket(kLengthBase, kLengthExtra, t.length, 257);
        w.PutCode(literalCodes[std::size_t(length.symbol)],
                  literalLengths[std::size_t(length.symbol)]);
        w.Put(std::uint32_t(length.extra), length.extraBits);
        const Coded distance = Bucket(kDistanceBase, kDistanceExtra, t.value, 0);
        w.PutCode(distanceCodes[std::size_t(distance.symbol)],
                  distanceLengths[std::size_t(distance.symbol)]);
        w.Put(std::uint32_t(distance.extra), distance.extraBits);
    }
    w.PutCode(literalCodes[kEndOfBlock], literalLengths[kEndOfBlock]);
    w.Flush();
    const std::uint32_t adler = Adler32(raw);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(adler >> shift));
    return out;
}

}  // namespace art

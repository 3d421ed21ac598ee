// A stand-in for libFuzzer where it is not built: runs every seed file, then
// simple mutations of them (byte changes, cuts, splices) in a fixed order until the
// time is up, so every build exercises the targets on inputs near the valid ones.
//   fuzz_<name> [--seconds N] <seed folder or file>...
// The input being run is kept in fuzz_<name>.last beside the program. As with
// libFuzzer, an input that takes the process past 2 GB of resident memory stops
// the run: no reader may size that much from what a small file claims.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string lastPath;
constexpr long kRssLimitKb = 2048L * 1024;  // libFuzzer's default -rss_limit_mb

// The input goes to a file first, so the one a crash stopped at can be run again.
void Run(const Bytes& b) {
    std::ofstream(lastPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    LLVMFuzzerTestOneInput(b.data(), b.size());
    rusage use{};
    if (getrusage(RUSAGE_SELF, &use) == 0 && use.ru_maxrss > kRssLimitKb) {
        std::fprintf(stderr, "peak resident memory %ld MB, past the limit; the input is in %s\n",
                     use.ru_maxrss / 1024, lastPath.c_str());
        std::exit(1);
    }
}

Bytes Mutate(const std::vector<Bytes>& seeds, std::mt19937& rng) {
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
    Bytes b = seeds[pick(seeds.size())];
    static const uint8_t kSpecial[] = {0, 0xff, 0x7f, 0x80, '|', '\n', '\r', '=', '[', '"', '-', '9'};
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        switch (rng() % 6) {
            case 0:  // flip bits
                if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << (rng() % 8));
                break;
            case 1:  // a byte that readers treat specially
                if (!b.empty()) b[pick(b.size())] = kSpecial[pick(std::size(kSpecial))];
                break;
            case 2:  // cut the end off
                b.resize(pick(b.size() + 1));
                break;
            case 3: {  // splice: the head of this one and the tail of another
                const Bytes& other = seeds[pick(seeds.size())];
                b.resize(pick(b.size() + 1));
                b.insert(b.end(), other.begin() + static_cast<long>(pick(other.size() + 1)), other.end());
                break;
            }
            case 4: {  // repeat a stretch
                if (b.empty()) break;
                const size_t at = pick(b.size()), len = std::min<size_t>(1 + pick(64), b.size() - at);
                const Bytes part(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + len));
                b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), part.begin(), part.end());
                break;
            }
            default:  // a run of random bytes
                for (size_t n = 1 + pick(8); n > 0; --n)
                    b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), static_cast<uint8_t>(rng()));
        }
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    lastPath = std::string(argv[0]) + ".last";
    double seconds = 0;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (std::filesystem::is_directory(a)) {
            for (const auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.push_back(a);
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<Bytes> seeds;
    for (const auto& f : files) {
        seeds.push_back(ReadAll(f));
        Run(seeds.back());
    }
    if (seeds.empty()) seeds.emplace_back();
    std::mt19937 rng(20240);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        Run(Mutate(seeds, rng));
        ++runs;
    }
    std::printf("%zu seeds, %ld mutated inputs\n", files.size(), runs);
    return 0;
}

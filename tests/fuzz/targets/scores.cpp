// "scores.dat" of any content: read, ranked, written and read back gives the same records.
#include <vector>

#include "../fuzz_support.h"
#include "framework/globals.h"
#include "framework/scores.h"

namespace {
// One record reduced to plain values, so whole tables compare with the defaulted ==.
struct Row {
    int64_t score, stamp;
    std::string name;
    int badges, level, mode, flags, quit;
    std::vector<int> best;
    bool operator==(const Row&) const = default;
};
std::vector<Row> Rows() {
    std::vector<Row> out;
    for (const auto& r : hv::Highscores)
        out.push_back({r->Score, r->Timestamp, hv::ScoreName(r->Name), r->Badges, r->Level, r->GameMode,
                       r->GameFlags, r->Quit, std::vector<int>(r->Best + 1, r->Best + 31)});
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Root();
    fuzz::Put("Files/117/scores.dat", data, size);
    hv::Highscores.Clear();
    hv::LoadScores();
    // Ranking with the first record's mode, level and flags runs RankScores on the read data
    // before the round trip.
    if (hv::Highscores.Count() > 0) {
        const std::shared_ptr<hv::Scores> r = *hv::Highscores.begin();
        hv::RankScores(r->GameMode, r->Level, r->GameFlags);
    }
    const std::vector<Row> before = Rows();
    hv::SaveScores();
    hv::Highscores.Clear();
    hv::LoadScores();
    fuzz::Check(Rows() == before, "records survive a save");
    // HighTable slots are reset along with the list so the next run starts empty.
    for (auto& slot : hv::HighTable) slot.reset();
    hv::Highscores.Clear();
    return 0;
}

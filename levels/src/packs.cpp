#include "levels/packs.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/globals.h"
#include "framework/scores.h"
#include "lvtext.h"
#include "platform/files.h"
#include "platform/system.h"

namespace hv {

pf::List<ck> packs;
std::shared_ptr<ck> playlevel;
int TotLevs = 0;
int PreMany = 16;

namespace {

const char* const kIndexName = "Available Levels.dat";

// Checksum weights. The index stores these sums, so changing any of them makes
// every pack count as changed once.
constexpr int32_t kEmptyLine = 7;
constexpr int32_t kHeaderAddend = 1009;
constexpr int32_t kPackedAddend = 2003;

// The slot of an AUTHORSUBA .. AUTHORSUBP key, -1 for any other key.
int SubKey(std::string_view key) {
    if (key.size() != 10 || !lv::SameUpper(key.substr(0, 9), "AUTHORSUB")) return -1;
    const char c = key[9];
    const char u = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return u >= 'A' && u <= 'P' ? u - 'A' : -1;
}

int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

int32_t LineTerm(std::string_view raw) {
    // Every level header counts as the "[Level]" the writer emits, so rewriting a
    // header in that form never changes the sum.
    const std::string_view line = lv::IsLevelHeader(raw) ? std::string_view("[Level]") : raw;
    if (line.empty()) return kEmptyLine;
    auto at = [&](size_t i) { return static_cast<int64_t>(static_cast<unsigned char>(line[i])); };
    int64_t t = static_cast<int64_t>(line.size()) * 31 + at(0) * 3;
    if (line.size() > 2) t += at(2) * 5;
    if (line.size() > 5) t += at(5) * 7;
    if (line.size() > 9) t += at(9) * 11;
    if (line.size() > 14) t += at(14) * 13;
    return Wrap(t);
}

int32_t DataLineTerm(std::string_view line) {
    int64_t t = 0;
    for (unsigned char c : line) t += c;
    return Wrap(t);
}

void Add(int32_t& sum, int32_t term) { sum = Wrap(static_cast<int64_t>(sum) + term); }

// Buffers of the long texts of records that a rescan drops and nothing else
// holds. The rescan writes its long texts into them: fresh memory costs a page
// fault per page, and a pack of megabyte texts is scanned twice at start-up. A
// buffer goes only to a text of at least half its size.
class TextPool {
public:
    void Keep(ck& p) {
        for (std::string* s : {&p.Name, &p.Author, &p.Desc}) Keep(*s);
        for (std::string& s : p.Sub) Keep(s);
        for (int k = 0; k < LevelTableSize; ++k)
            for (std::string* s : {&p.LevName[k], &p.LevDesc[k], &p.LevAuthor[k]}) Keep(*s);
    }
    void Set(std::string& to, std::string_view value) {
        if (value.size() >= kLong) {
            size_t best = spare_.size();
            for (size_t i = 0; i < spare_.size(); ++i)
                if (spare_[i].capacity() >= value.size() && spare_[i].capacity() / 2 <= value.size() &&
                    (best == spare_.size() || spare_[i].capacity() < spare_[best].capacity()))
                    best = i;
            if (best < spare_.size()) {
                to = std::move(spare_[best]);
                spare_[best] = std::move(spare_.back());
                spare_.pop_back();
                to.assign(value.data(), value.size());
                return;
            }
        }
        to = value;
    }
    void Clear() { spare_.clear(); }

private:
    static constexpr size_t kLong = size_t{1} << 16;
    void Keep(std::string& s) {
        if (s.capacity() >= kLong) spare_.push_back(std::move(s));
    }
    std::vector<std::string> spare_;
};

TextPool pool;

// Reads one pack file into a new record, a line at a time as the file is read;
// checksum walk included. Only the texts the record keeps are copied.
class PackScan {
public:
    explicit PackScan(const std::string& name) : p_(std::make_shared<ck>()) { p_->filename = name; }

    void Line(const std::string& line) {
        any_ = true;
        if (packedNext_) {
            // The packed line stands in for the marker before it.
            packedNext_ = false;
            Add(sum_, DataLineTerm(line));
            LevelKey(line);
            return;
        }
        Add(sum_, LineTerm(line));
        if (k_ == 0) {
            const lv::KeyValue kv = lv::SplitKey(line);
            const int sub = SubKey(kv.key);
            if (kv.Is("NAME")) pool.Set(p_->Name, kv.value);
            else if (kv.Is("DESCRIPTION")) pool.Set(p_->Desc, kv.value);
            else if (kv.Is("AUTHOR")) pool.Set(p_->Author, kv.value);
            else if (sub >= 0) pool.Set(p_->Sub[sub], kv.value);
            else if (kv.Is("DIFFICULTY")) p_->Hard = lv::ToInt(kv.value);
        }
        if (lv::IsMidpoint(line)) {
            if (k_ < LevelTableMax) p_->MidPoint[k_ + 1] = 1;
        } else if (lv::IsLevelHeader(line)) {
            p_->Levels = ++k_;
            Add(sum_, kHeaderAddend);
        } else if (lv::IsPackedMarker(line)) {
            ++p_->RealLevels;
            ++TotLevs;
            Add(sum_, kPackedAddend);
            if (k_ > 0 && k_ <= LevelTableMax) p_->LevKey[k_] = 1;
            packedNext_ = true;
            return;
        }
        LevelKey(line);
    }

    // A marker on the last line is followed by an empty packed line, which adds
    // nothing; an empty file counts as one empty line.
    std::shared_ptr<ck> Finish() {
        if (!any_) Line(std::string());
        p_->Checksum = sum_;
        return p_;
    }

private:
    void LevelKey(const std::string& line) {
        if (k_ <= 0 || k_ > LevelTableMax) return;
        const lv::KeyValue kv = lv::SplitKey(line);
        if (kv.Is("NAME")) pool.Set(p_->LevName[k_], kv.value);
        else if (kv.Is("DESCRIPTION")) pool.Set(p_->LevDesc[k_], kv.value);
        else if (kv.Is("AUTHOR")) pool.Set(p_->LevAuthor[k_], kv.value);
        else if (kv.Is("DIFFICULTY")) p_->LevHard[k_] = lv::ToInt(kv.value);
        else if (kv.Is("TIMER")) p_->LevClock[k_] = lv::ToInt(kv.value);
        else if (kv.Is("ZOOM")) p_->LevZoom[k_] = lv::ToInt(kv.value);
    }

    std::shared_ptr<ck> p_;
    int k_ = 0;
    int32_t sum_ = 0;
    bool packedNext_ = false;
    bool any_ = false;
};

// The record of a pack file; none when the file cannot be opened.
std::shared_ptr<ck> ScanPack(const std::string& name, const std::string& path) {
    PackScan scan(name);
    if (!pf::ForEachLine(path, [&](std::string& line) {
            scan.Line(line);
            return true;
        }))
        return nullptr;
    return scan.Finish();
}

bool FolderReadable(const std::string& path) {
    std::error_code ec;
    std::filesystem::directory_iterator it(path, ec);
    return !ec;
}

std::string BuiltIn(int n) { return n >= 1 && n < 30 ? PreLevel[n] : std::string(); }

bool WriteIndex() {
    return lv::ReplaceFile(kIndexName, [](int f) {
        int64_t n = 0;
        for (const auto& p : packs) {
            n += lv::PutLine(f, p->Name);
            pf::WriteInt(f, p->Checksum);
            pf::WriteInt(f, p->GameMode);
            pf::WriteInt(f, p->TopLev);
            n += 12;
        }
        return n;
    });
}

struct IndexRecord {
    std::string name;
    int32_t checksum, id, top;
};

// Ids an index record may hold; anything else is a damaged record.
bool SaneId(int32_t id) { return id >= 1; }

// Whole records with a sane id only: a record cut short by the end of the file is
// dropped, and so is one whose id no pack can have.
std::vector<IndexRecord> ReadIndex(const std::string& path) {
    std::vector<IndexRecord> out;
    const int f = pf::ReadFile(path);
    if (!f) return out;
    while (!pf::Eof(f)) {
        IndexRecord r;
        r.name = pf::ReadLine(f);
        if (pf::StreamSize(f) - pf::StreamPos(f) < 12) break;
        r.checksum = pf::ReadInt(f);
        r.id = pf::ReadInt(f);
        r.top = pf::ReadInt(f);
        if (!SaneId(r.id)) {
            pf::Trace("Damaged index record : " + r.name);
            continue;
        }
        out.push_back(std::move(r));
    }
    pf::CloseFile(f);
    return out;
}

// The next id above `last` that no pack holds. Past the largest int it goes on
// from `floor` + 1, so handing out ids never overflows.
int NextFreeId(int last, int floor, const std::set<int>& used) {
    int id = last;
    for (;;) {
        id = id < std::numeric_limits<int>::max() ? id + 1 : floor + 1;
        if (!used.count(id)) return id;
    }
}

// A record's pack: one of its name not yet taken, with the stored checksum when
// `sameSum`, with a changed one otherwise.
std::shared_ptr<ck> Claim(std::vector<std::shared_ptr<ck>>& list, std::vector<bool>& taken, const IndexRecord& r,
                          bool sameSum) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (taken[i] || list[i]->Name != r.name || (list[i]->Checksum == r.checksum) != sameSum) continue;
        taken[i] = true;
        return list[i];
    }
    return nullptr;
}

void Merge(std::vector<std::shared_ptr<ck>>& list) {
    const std::string indexPath = Paths.levels + kIndexName;
    const bool haveIndex = pf::FileType(indexPath) == pf::FILETYPE_FILE;
    int maxid = 0;
    if (haveIndex) {
        std::vector<IndexRecord> records = ReadIndex(indexPath);
        for (IndexRecord& r : records) {
            for (int n = 1; n <= PreMany; ++n) {
                const std::string b = BuiltIn(n);
                if (b.empty()) continue;
                if (r.id == n && r.name != b) r.id = 0;
                if (r.id != n && r.name == b) r.id = n;
            }
            maxid = std::max(maxid, r.id);
        }
        // A record belongs to one pack only. Unchanged packs claim their records
        // first, so a same-named copy listed earlier never takes the original's
        // id (and with it the original's scores and progress).
        std::vector<bool> taken(list.size(), false);
        std::vector<const IndexRecord*> left;
        for (const IndexRecord& r : records) {
            if (auto p = Claim(list, taken, r, true)) {
                p->GameMode = r.id;
                p->TopLev = r.top;
            } else {
                left.push_back(&r);
            }
        }
        for (const IndexRecord* r : left) {
            if (auto p = Claim(list, taken, *r, false)) {
                p->GameMode = r->id;
                p->TopLev = 0;
                DeleteScores(r->id);
            }
        }
        for (int n = 1; n <= PreMany; ++n) {
            const std::string b = BuiltIn(n);
            if (b.empty()) continue;
            for (auto& p : list)
                if (p->Name == b) {
                    p->GameMode = n;
                    break;
                }
        }
    }
    // An id belongs to one pack; a later pack holding it again takes a new one.
    std::set<int> seen;
    for (auto& p : list)
        if (p->GameMode != 0 && !seen.insert(p->GameMode).second) p->GameMode = 0;
    // Once an index exists, new ids start above the built-in ones: a pack numbered
    // inside 1..16 would be unnumbered again at every scan and lose its high scores
    // each time. The very first scan (no index, no scores yet) numbers from 1.
    const int floor = haveIndex ? PreMany : 0;
    maxid = std::max(maxid, floor);
    std::set<int> used;
    for (auto& p : list) used.insert(p->GameMode);
    for (auto& p : list) {
        if (p->GameMode != 0) continue;
        maxid = NextFreeId(maxid, floor, used);
        p->GameMode = maxid;
        used.insert(maxid);
    }
    // High scores of ids that no pack holds, once every pack has its id. Without an
    // index the ids are provisional until the next scan, so nothing goes then.
    if (haveIndex) {
        std::set<int> held, gone;
        for (const auto& p : list) held.insert(p->GameMode);
        for (int id : ScoreIds())
            if (!held.count(id)) gone.insert(id);
        for (int id : gone) DeleteScores(id);
    }
}

}  // namespace

int32_t PackChecksum(const std::string& path) {
    const int keep = TotLevs;
    const std::shared_ptr<ck> p = ScanPack(path, path);
    TotLevs = keep;
    return p ? p->Checksum : PackScan(path).Finish()->Checksum;
}

int GetLevs() {
    TotLevs = 0;
    std::vector<std::shared_ptr<ck>> dropped;
    for (const auto& p : packs) dropped.push_back(p);
    packs.Clear();
    for (auto& p : dropped)
        if (p.use_count() == 1) pool.Keep(*p);
    dropped.clear();
    const std::string folder = Paths.levels;
    if (pf::FileType(folder) != pf::FILETYPE_DIR) pf::CreateDir(folder, true);
    // A folder that cannot be listed must not pass for an empty one: that would
    // drop every index record and every high score.
    if (pf::FileType(folder) != pf::FILETYPE_DIR || !FolderReadable(folder)) {
        pf::Trace("Levels folder cannot be listed : " + folder);
        pool.Clear();
        playlevel.reset();
        return 0;
    }
    // A write killed before its rename leaves its temporary behind; every pack and
    // the index are whole all the same.
    lv::ClearTemporaries();
    std::vector<std::shared_ptr<ck>> list;
    for (const auto& name : pf::ReadDir(folder)) {
        if (name.size() < 4 || lv::Upper(name.substr(name.size() - 4)) != ".LEV") continue;
        if (pf::FileType(folder + name) != pf::FILETYPE_FILE) continue;
        std::shared_ptr<ck> p = ScanPack(name, folder + name);
        if (!p) continue;
        pf::Trace("Found Level : " + name);
        list.push_back(std::move(p));
    }
    Merge(list);
    std::stable_sort(list.begin(), list.end(),
                     [](const std::shared_ptr<ck>& a, const std::shared_ptr<ck>& b) { return a->Compare(b.get()) < 0; });
    pool.Clear();
    for (auto& p : list) packs.AddLast(p);
    if (!WriteIndex()) pf::Trace("Could not write " + std::string(kIndexName));
    // Progress raised later must reach the record that the index is written from.
    if (playlevel) {
        std::shared_ptr<ck> same;
        for (const auto& p : packs)
            if (p->GameMode == playlevel->GameMode) {
                same = p;
                break;
            }
        playlevel = same;
    }
    return 0;
}

int SavePoints() {
    if (!WriteIndex()) pf::Trace("Could not write " + std::string(kIndexName));
    return 0;
}

}  // namespace hv

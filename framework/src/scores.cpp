/*
 * Keeps the list of finished runs, reads and writes it as a text file, and draws the score panel
 * with graph, ranking table and detail box. Highscores is kept newest first by SortScores;
 * RankScores and Graph rebuild HighTable from the records matching one game mode, level and flags.
 * Graph also removes matching records past the 50 newest that are outside the ranking, so the next
 * SaveScores leaves them out. HoldMe, fscroll and drawscore carry the panel's selection and scroll
 * between frames.
 */
#include "framework/scores.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/sound.h"
#include "framework/text.h"
#include "platform/platform.h"

namespace hv {

pf::List<Scores> Highscores;
// The shown code uses slots 1 to 25 only.
std::shared_ptr<Scores> HighTable[50];
std::shared_ptr<Scores> drawscore;
// 0 for nothing held, n for the nth matching record in the graph counting from the newest, 1000 +
// row for a table row.
int HoldMe = 0;
// Pixels the graph is shifted right, 0 to 1000 in steps of 8.
int fscroll = 0;
int Mybadges = 0;
int GameLevel = 0;
int GameFlags = 0;
int BadgeGet = 0;

// A newer record compares as smaller, so sorting on Compare < 0 puts the newest first; equal
// timestamps compare equal.
int Scores::Compare(const Scores& other) const {
    if (Timestamp > other.Timestamp) return -1;
    if (Timestamp < other.Timestamp) return 1;
    return 0;
}

namespace {

const char* const kScoreFile = "scores.dat";
const char* const kScoreTemp = "scores.tmp";

// Characters first..first + count - 1 (counted from 1) of a text, as far as it has them.
std::string Mid(const std::string& text, size_t first, size_t count) {
    // Position 0 or past the end gives an empty text; substr cuts count at the end, so Mid("abc",
    // 2, 5) is "bc".
    if (first < 1 || first > text.size()) return std::string();
    return text.substr(first - 1, count);
}

std::string Right(const std::string& text, size_t count) {
    return text.size() <= count ? text : text.substr(text.size() - count);
}

// The last two characters after padding: 5 gives "05", 123 gives "23".
std::string TwoDigits(int64_t n) { return Right("00" + std::to_string(n), 2); }

// Absolute value of a 32-bit field; a number beyond the field reads as the
// largest it holds.
int AbsField(const std::string& text) {
    const int64_t v = TextInt64Saturated(text);
    // Negating through uint64_t keeps the most negative int64 defined; its magnitude is then
    // capped at INT32_MAX like any large value, and "-7" gives 7.
    const uint64_t size = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return static_cast<int>(std::min<uint64_t>(size, INT32_MAX));
}

bool Counts(const Scores& r, int gameMode, int level, int flags) {
    return r.GameMode == gameMode && r.Level == level && r.GameFlags == flags;
}

bool InTable(const Scores* r) {
    for (int s = 1; s <= 25; ++s)
        if (HighTable[s].get() == r) return true;
    return false;
}

void Place(const std::shared_ptr<Scores>& r) {
    int target = 0;
    for (int s = 1; s <= 25 && target == 0; ++s)
        if (HighTable[s] && HighTable[s]->Score < r->Score) target = s;
    for (int s = 1; s <= 25 && target == 0; ++s)
        if (!HighTable[s]) target = s;
    if (target == 0) return;
    // Shifting from the bottom up drops whatever held slot 25.
    for (int s = 25; s > target; --s) HighTable[s] = std::move(HighTable[s - 1]);
    HighTable[target] = r;
}

// Score * 150 / best as 64-bit integers that wrap, so that no file can make it overflow.
int64_t GraphHeight(int64_t points, int32_t best) {
    const int64_t product = static_cast<int64_t>(static_cast<uint64_t>(points) * 150u);
    // Dividing by -1 could overflow on the most negative product, so that case negates by wrapping
    // instead. Example: 500 points with a best of 1000 gives 75; the best score itself gives 150.
    if (best == -1) return static_cast<int64_t>(0 - static_cast<uint64_t>(product));
    return product / best;
}

// A screen coordinate far outside the screen stands in for one that an int cannot hold.
int ScreenCoord(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1000000, 1000000)); }

// The point's y, B - h, for any height a file can give: cutting h first changes no
// coordinate that ScreenCoord keeps, and the subtraction can no longer overflow.
int PointY(int B, int64_t h) { return ScreenCoord(B - std::clamp<int64_t>(h, -2000000, 2000000)); }

}  // namespace

// Badges and flag bits -------------------------------------------------------------

int GetFlag(int value, int k) {
    if (k < 1 || k > 32) return 0;
    // Bit k - 1 of the value: k = 3 reads the bit worth 4; k outside 1 to 32 reads as 0.
    return (static_cast<uint32_t>(value) >> (k - 1)) & 1u ? 1 : 0;
}

int SetFlag(int value, int k, int on) {
    if (k < 1 || k > 30) return value;
    const int bit = 1 << (k - 1);
    // The mask clears bit k and also the two top bits, so only the low 30 bits survive. Example:
    // value 5, k = 2, on = 1 gives 5 + 2 = 7; with on = 0 the result is 5.
    return (value & ((1 << 30) - 1 - bit)) + on * bit;
}

int GiveBadge(int k) {
    Mybadges = SetFlag(Mybadges, k, 1);
    AddComment("Badge " + std::to_string(k) + " : Earned", 1);
    // Badge sounds take channel slots 20 to 255 in turn, wrapping back to 20.
    LChan = LChan + 1;
    if (LChan >= 256 || LChan < 20) LChan = 20;
    // No badge sound is loaded: the slot is taken all the same, and nothing plays.
    if (BadgeGet == 0) return 0;
    int& ch = Channel[LChan];
    // A channel still playing in this slot is stopped; a slot without one gets a new channel, and
    // if none can be had the badge stays silent.
    if (ch != 0 && pf::ChannelPlaying(ch)) pf::StopChannel(ch);
    if (ch == 0) ch = pf::AllocChannel();
    if (ch == 0) return 0;
    pf::CueSound(BadgeGet, ch);
    // Two percentages multiplied: sound 50 and master 50 give 2500 / 100 / 100 = 0.25.
    pf::SetChannelVolume(ch, static_cast<float>(Options[OptSound] * Options[OptMaster]) / 100 / 100);
    pf::SetChannelPan(ch, 0);
    pf::SetChannelRate(ch, 1);
    // Volume, pan and rate are set on the cued sound before it resumes, so it starts with them.
    pf::ResumeChannel(ch);
    return 0;
}

// Timestamps and calendar texts ------------------------------------------------------

int64_t Timestamp(const std::string& date) {
    // An empty date takes today's; the time always comes from the clock, even for a given date.
    // Fields are read by position: day 1-2, month name 4-6, year 8-11, and hours, minutes, seconds
    // at 1-2, 4-5, 7-8 of the time.
    const std::string d = Upper(date.empty() ? pf::CurrentDate() : date);
    const std::string t = pf::CurrentTime();
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const int64_t year = AbsField(Mid(d, 8, 4));
    int64_t month = 0;
    const std::string mon = Mid(d, 4, 3);
    for (int m = 0; m < 12; ++m)
        if (mon == kMonths[m]) month = m + 1;
    const int64_t day = AbsField(Mid(d, 1, 2));
    const int64_t hour = AbsField(Mid(t, 1, 2));
    const int64_t minute = AbsField(Mid(t, 4, 2));
    const int64_t second = AbsField(Mid(t, 7, 2));
    // Every month counts as 31 days and every year as 12 such months, so stamps sort in time order
    // and StampDate can unpack them, though a difference of stamps is not a true duration.
    return ((((year * 12 + month) * 31 + day) * 24 + hour) * 60 + minute) * 60 + second;
}

std::string StampTime(int64_t stamp) {
    // Example: 3725 gives 01:02:05; hours wrap at 24.
    const int64_t second = stamp % 60;
    stamp /= 60;
    const int64_t minute = stamp % 60;
    stamp /= 60;
    const int64_t hour = stamp % 24;
    return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

std::string StampDate(int64_t stamp) {
    const int64_t days = stamp / 86400;
    // The -1 turns the day and month counted from 1 back into remainders from 0. Example: year 5,
    // month 3, day 7 pack to (5 * 12 + 3) * 31 + 7 = 1960 days; 1959 / 31 is 63 months rest 6, so
    // day 7, month 62 % 12 + 1 = 3, year 62 / 12 = 5, written 07-03-0005.
    const int64_t day = (days - 1) % 31 + 1;
    const int64_t months = (days - 1) / 31;
    const int64_t month = (months - 1) % 12 + 1;
    const int64_t year = (months - 1) / 12;
    return TwoDigits(day) + "-" + TwoDigits(month) + "-" + Right("0000" + std::to_string(year), 4);
}

std::string MillstoTime(int millis, int seconds, int minutes, int hours) {
    // Only whole seconds count. Example: 3,723,000 ms with every part on gives 3723 s and
    // "01:02:03".
    int t = millis / 1000;
    std::string text;
    if (seconds == 1) text = TwoDigits(t % 60);
    t /= 60;
    // A colon joins two parts only when both of them are shown.
    if (seconds == 1 && minutes == 1) text = ":" + text;
    if (minutes == 1) text = TwoDigits(t % 60) + text;
    t /= 60;
    if (minutes == 1 && hours == 1) text = ":" + text;
    if (hours == 1) text = TwoDigits(t % 24) + text;
    return text;
}

int CalenderDay(const std::string& date) {
    const int d = TextInt(Mid(date, 1, 2));
    const int mo = TextInt(Mid(date, 4, 2));
    int y = TextInt(Mid(date, 7, 4));
    int m = mo - 2;
    // January and February count as months 11 and 12 of the year before, so the leap day falls at
    // the end of the counted year.
    if (m < 1) {
        m += 12;
        y -= 1;
    }
    const int K = y % 100;
    const int J = (y - K) / 100;
    // The well-known weekday formula over day, shifted month, year within century K and century J;
    // K / 4 and J / 4 are integer divisions.
    const double w = d + std::floor((13.0 * m - 1) / 5) + K + K / 4 + J / 4 - 2.0 * J;
    int r = static_cast<int>(std::fmod(w, 7.0));
    // fmod keeps the sign of a negative sum, so 7 is added to land in 0 to 6, where 0 is Sunday.
    if (r < 0) r += 7;
    return r;
}

int CalenderDays(const std::string& date) {
    const int mo = TextInt(Mid(date, 4, 2));
    const int y = TextInt(Mid(date, 7, 4));
    if (mo == 4 || mo == 6 || mo == 9 || mo == 11) return 30;
    // Every year divisible by 4 counts as a leap year.
    if (mo == 2) return y % 4 == 0 ? 29 : 28;
    return 31;
}

std::string MonthName(int month, int full) {
    static const char* const kShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const kFull[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) return std::string();
    // full = 0 gives the three-letter name, 1 the whole name; any other value, or a month outside
    // 1 to 12, gives an empty text.
    if (full == 0) return kShort[month - 1];
    if (full == 1) return kFull[month - 1];
    return std::string();
}

// The score file --------------------------------------------------------------------

void SortScores() {
    // Timestamps compare as whole numbers, a strict ordering whatever a file held.
    Highscores.Sort([](const Scores& a, const Scores& b) { return a.Compare(b) < 0; });
}

std::string ScoreName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Control characters and '|' are dropped so a name can split neither the record's line nor
        // its fields; all other bytes pass unchanged.
        if (u < 32 || c == '|') continue;
        out += c;
    }
    return out;
}

void LoadScores() {
    // A save killed before its rename leaves the temporary; the file itself is whole.
    pf::DeleteFile(Paths.game + kScoreTemp);
    // A file that cannot be opened returns before the list is cleared, so the records in memory
    // stay.
    const int f = pf::ReadFile(Paths.game + kScoreFile);
    if (f == 0) return;
    Highscores.Clear();
    int count = 0;
    while (!pf::Eof(f)) {
        const std::string line = pf::ReadLine(f);
        // Each record is two lines: fields holding at least one '|', then 30 bests; lines without
        // '|' are skipped and do not shift the pairing.
        if (line.find('|') == std::string::npos) continue;
        ++count;
        auto r = std::make_shared<Scores>();
        // Score and Timestamp keep their sign; the other fields are read as absolute values capped
        // at INT32_MAX.
        r->Score = TextInt64Saturated(SplitText(line, "|", 1, 0));
        r->Name = Trim(SplitText(line, "|", 2, 0));
        // The first record in the file sets MyName; SaveScores writes the newest first.
        if (count == 1) MyName = r->Name;
        r->Badges = AbsField(SplitText(line, "|", 3, 0));
        r->Timestamp = TextInt64Saturated(SplitText(line, "|", 4, 0));
        r->Level = AbsField(SplitText(line, "|", 5, 0));
        r->GameMode = AbsField(SplitText(line, "|", 6, 0));
        r->GameFlags = AbsField(SplitText(line, "|", 7, 0));
        r->Quit = AbsField(SplitText(line, "|", 8, 0));
        const std::string bests = pf::Eof(f) ? std::string() : pf::ReadLine(f);
        for (int k = 1; k <= 30; ++k) r->Best[k] = AbsField(SplitText(bests, "|", k, 0));
        Highscores.AddLast(r);
    }
    pf::CloseFile(f);
    SortScores();
}

void SaveScores() {
    SortScores();
    std::string text;
    for (const auto& r : Highscores) {
        // Field order matches LoadScores: score, name, badges, timestamp, level, mode, flags,
        // quit.
        text += std::to_string(r->Score) + "|" + ScoreName(r->Name) + "|" + std::to_string(r->Badges) + "|" +
                std::to_string(r->Timestamp) + "|" + std::to_string(r->Level) + "|" + std::to_string(r->GameMode) +
                "|" + std::to_string(r->GameFlags) + "|" + std::to_string(r->Quit) + "\r\n";
        // The second line holds Best[1] to Best[30] joined by '|'.
        for (int k = 1; k <= 30; ++k) text += (k > 1 ? "|" : "") + std::to_string(r->Best[k]);
        text += "\r\n";
    }
    // A short write (a full disk) keeps the earlier file rather than a cut one.
    if (!pf::ReplaceText(Paths.game + kScoreFile, Paths.game + kScoreTemp, text))
        pf::Trace("Could not write " + std::string(kScoreFile));
}

std::shared_ptr<Scores> AddScore(int64_t points, const std::string& name, const int (&best)[31], int gameMode,
                                 int quit) {
    auto r = std::make_shared<Scores>();
    r->Score = points;
    // Badges, level and flags come from Mybadges, GameLevel and GameFlags; best[0] is not copied.
    r->Timestamp = Timestamp();
    r->Badges = Mybadges;
    r->Name = name;
    for (int k = 1; k <= 30; ++k) r->Best[k] = best[k];
    r->Level = GameLevel;
    r->GameMode = gameMode;
    r->GameFlags = GameFlags;
    r->Quit = quit;
    Highscores.AddLast(r);
    SortScores();
    return r;
}

std::vector<int> ScoreIds() {
    std::vector<int> ids;
    ids.reserve(static_cast<size_t>(Highscores.Count()));
    // One entry per record in list order, so a mode appears once for each of its records.
    for (const auto& r : Highscores) ids.push_back(r->GameMode);
    return ids;
}

void DeleteScores(int gameMode) {
    for (const auto& r : Highscores)
        if (r->GameMode == gameMode) Highscores.Remove(r.get());
}

// The score panel -------------------------------------------------------------------

void RankScores(int gameMode, int level, int flags) {
    // Records come newest first and ties go below, so among equal scores the newer ranks higher.
    for (int s = 1; s <= 25; ++s) HighTable[s].reset();
    for (const auto& r : Highscores)
        if (Counts(*r, gameMode, level, flags)) Place(r);
}

void Graph(int slideX, int gameMode, int level, int flags) {
    // 1. Ranking, and the best score as the game keeps it: its low 32 bits.
    int32_t best = 0;
    for (int s = 1; s <= 25; ++s) HighTable[s].reset();
    for (const auto& r : Highscores) {
        if (!Counts(*r, gameMode, level, flags)) continue;
        // best rises only on a strictly higher score; with no positive score it stays 0 and
        // becomes 1 below, so GraphHeight never divides by zero.
        if (r->Score > best) best = static_cast<int32_t>(r->Score);
        Place(r);
    }
    if (best == 0) best = 1;

    // L is the panel's left edge, moved left by slideX; B is its bottom, with the graph in the
    // lowest 150 pixels, the table from B - 426 and the detail box above that.
    const int L = JScrw - 8 - slideX;
    const int B = JScrh - 10;

    // 2. Panel and separator.
    SetSize(1);
    ResetDraw();
    SetCol(0, 0, 0, 0.6f);
    pf::DrawRect(static_cast<float>(L), static_cast<float>(B - 422), 322, 422);
    SetCol(0, 0, 80, 1);
    pf::DrawLine(static_cast<float>(L), static_cast<float>(B - 150), static_cast<float>(JScrw - 8),
                 static_cast<float>(B - 150));

    // 3. Graph, newest at the right, with the pointer's choice and the pruning.
    drawscore.reset();
    int n = 0;
    // The newest point starts 314 pixels into the panel plus the scroll; each drawn point is 18
    // pixels left of the one before.
    int x = L + 314 + fscroll;
    bool havePrev = false;
    int px = 0, py = 0;
    for (const auto& r : Highscores) {
        if (!Counts(*r, gameMode, level, flags)) continue;
        ++n;
        // A held graph index picks its record even when that point is scrolled out of view.
        if (n == HoldMe && !drawscore) drawscore = r;
        // The ranking was filled above, so pruning never takes a ranked record; the record is
        // removed only after this pass has used it.
        const bool prune = n > 50 && !InTable(r.get());
        // Once x passes the panel's left edge it stops moving, so every older record is skipped as
        // well.
        if (x > L - 6) {
            const int64_t h = GraphHeight(r->Score, best);
            const int y = PointY(B, h);
            const float hf = static_cast<float>(h);
            // Colour follows height: the best score (h = 150) draws with red 105, a zero score
            // with red 255; the joining line gains green the same way.
            SetCol(255 - hf, 255, 80, 1);
            drawimg(CommonIconsF, x - 8, y - 8, 7, 1);
            SetCol(255, 80 + hf, 80, 1);
            if (havePrev)
                pf::DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(px),
                             static_cast<float>(py));
            SetCol(0, 0, 0, 0.3f);
            pf::DrawLine(static_cast<float>(x - 9), static_cast<float>(B - 150), static_cast<float>(x - 9),
                         static_cast<float>(B - 1));
            px = x;
            py = y;
            havePrev = true;
            // Hovering a column shows its record; clicking holds it in HoldMe across frames.
            if (Mousein(x - 9, B - 150, 19, 150)) {
                drawscore = r;
                if (pf::MouseDown(1)) HoldMe = n;
            }
            if (drawscore == r) {
                SetCol(255, 255, 255, 0.3f);
                pf::DrawRect(static_cast<float>(x - 9), static_cast<float>(B - 150), 19, 150);
            }
            x -= 18;
        }
        if (prune) Highscores.Remove(r.get());
    }

    // 4. Scroll strips at either end of the graph.
    if (Mousein(L - 4, B - 150, 32, 150) && fscroll < 1000) fscroll += 8;
    if (Mousein(L + 278, B - 150, 62, 150) && fscroll > 0) fscroll -= 8;

    // 5. Table of the best 16.
    pf::SetImageFont(Font[3]);
    for (int row = 1; row <= 16; ++row) {
        const std::shared_ptr<Scores> r = HighTable[row];
        if (!r) continue;
        const int y = B - 426 + 17 * (row - 1);
        // A held row shows only when no graph point set drawscore this frame; hovering a row
        // overrides either.
        if (HoldMe == 1000 + row && !drawscore) drawscore = r;
        SetCol(255, 255, 255, 1);
        if (Mousein(L + 2, y, 320, 18)) {
            drawscore = r;
            if (pf::MouseDown(1)) HoldMe = 1000 + row;
        }
        Text(L + 2, y, r->Name.substr(0, 24), 0, 0);
        // Zero-padded to 12 digits and right-aligned at the panel's edge; a longer score keeps
        // only its last 12 digits.
        Text(L + 322, y, Right("000000000000" + std::to_string(r->Score), 12), 2, 0);
        if (r == drawscore) {
            SetCol(255, 255, 255, 0.3f);
            pf::DrawRect(static_cast<float>(L + 2), static_cast<float>(y), 320, 17);
        }
    }

    // 6. Detail box of the hovered or held record.
    if (drawscore) {
        const std::shared_ptr<Scores> r = drawscore;
        SetCol(255, 255, 255, 0.6f);
        pf::DrawRect(static_cast<float>(L - 4), static_cast<float>(B - 566), 330, 140);
        pf::SetImageFont(Font[1]);
        SetCol(80, 80, 0, 1);
        Text(L + 2, B - 562, r->Name, 0, 0);
        SetCol(0, 0, 80);
        Text(L + 322, B - 551, std::to_string(r->Score), 2, 0);
        SetCol(0, 0, 0);
        pf::SetImageFont(Font[3]);
        Text(L + 2, B - 430, StampDate(r->Timestamp) + ", " + StampTime(r->Timestamp), 0, 2);
        SetCol(255, 255, 255, 1);
        for (int b = 1; b <= GameBadges && b <= 32; ++b) {
            // Size and alpha are reset before the skip, so a tooltip's SetSize(1) does not carry
            // to the next badge.
            SetSize(0.28f);
            pf::SetAlpha(1);
            if (GetFlag(r->Badges, b) != 1) continue;
            // Set badges are drawn 20 pixels apart by number, at most GameBadges and at most 32.
            const int bx = L + 4 + 20 * (b - 1);
            drawimg(BadgeIcons, bx, B - 476, b - 1, 1);
            if (Mousein(bx, B - 476, 20, 20)) {
                SetSize(1);
                SetCol(255, 255, 255, 0.6f);
                pf::DrawRect(static_cast<float>(L - 4), static_cast<float>(B - 666), 330, 100);
                SetCol(255, 255, 255, 1);
                drawimg(BadgeIcons, JScrw - 74, B - 662, b - 1, 1);
                // The badges carry no texts: both lines of the tooltip stay empty.
                pf::SetImageFont(Font[1]);
                SetCol(80, 80, 0, 1);
                pf::SetImageFont(Font[3]);
                SetCol(255, 255, 255, 1);
            }
        }
        SetSize(1);
    }
}

}  // namespace hv

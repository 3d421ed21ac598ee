// The title screen's score panel: ranking, pruning, the graph, the table, the
// detail box and the pointer.
#include "test_scores_support.h"

using namespace scorestest;
using frametest::TextCalls;

namespace {

// The screen size the panel positions below are worked out from: with the panel 320 wide and an
// 8-pixel margin, L = 1280 - 8 - 320 = 952 and B = 960 - 10 = 950.
constexpr int kW = 1280, kH = 960;
constexpr int L = kW - 8 - 320;  // the panel's left edge at rest
constexpr int B = kH - 10;       // its bottom edge

// Collects the scores of table slots 1 to 25 in rank order, skipping empty slots, so the vector's
// length also shows how many slots are filled.
std::vector<int64_t> TableScores() {
    std::vector<int64_t> out;
    for (int s = 1; s <= 25; ++s)
        if (hv::HighTable[s]) out.push_back(hv::HighTable[s]->Score);
    return out;
}

// A record is still listed when pruning has not removed it from Highscores.
bool Listed(const hv::Scores* r) { return hv::Highscores.Contains(r); }

// Moves the pointer that Graph reads; SetUp parks it at -100, -100, off the panel, so no row,
// column or badge is hovered unless a test points at one.
void PointAt(float x, float y) {
    hv::mx = x;
    hv::my = y;
}

class Panel : public ScoresTest {
protected:
    void SetUp() override {
        ScoresTest::SetUp();
        // The badge image has 16 frames of 64 by 64 with its handle in the middle; the badge tests
        // pick out its draws by comparing against this handle.
        frametest::MakeIcons();
        hv::BadgeIcons = pf::CreateImage(64, 64, 16);
        pf::MidHandleImage(hv::BadgeIcons);
        PointAt(-100, -100);
    }
    const std::vector<pf::DrawCall>& Drawn() const { return h->Pending(); }
    // One call is one frame: the log is cleared first, so Drawn() holds only this frame's draws,
    // and tests that need several frames of scrolling or a press then a release call it again.
    void Call(int gameMode = 1) {
        h->ClearLog();
        hv::CLS3d(1);
        hv::Graph(320, gameMode, 0, 0);
    }
    // The graph's column markers are the draws of CommonIconsF, kept in draw order, which the
    // graph tests show runs from the newest record leftwards.
    std::vector<pf::DrawCall> Icons() const {
        std::vector<pf::DrawCall> out;
        for (const auto& c : Drawn())
            if (c.kind == pf::DrawKind::Image && c.image == hv::CommonIconsF) out.push_back(c);
        return out;
    }
};

TEST_F(Panel, EqualScoresRankNewestFirstAndNoneOfThirtyIsPruned) {
    std::vector<std::shared_ptr<hv::Scores>> recs;
    // Thirty equal scores with timestamps 30 down to 1, so ties can only be broken by age.
    for (int i = 30; i >= 1; --i) recs.push_back(Add(100, i, 1, "R" + std::to_string(i)));
    Call();
    for (int s = 1; s <= 25; ++s) {
        ASSERT_TRUE(hv::HighTable[s]) << s;
        // Newest first among ties: slot 1 holds timestamp 30, slot 25 holds 6, so slot s holds 31
        // - s.
        EXPECT_EQ(hv::HighTable[s]->Timestamp, 31 - s) << s;
    }
    EXPECT_FALSE(hv::HighTable[26]);
    // Thirty records is under the fifty newest that pruning keeps, as the sixty-record test shows,
    // so all thirty remain.
    EXPECT_EQ(hv::Highscores.Count(), 30);
}

TEST_F(Panel, AFullTableKeepsOutAnOlderEqualScoreButTakesAHigherOne) {
    for (int i = 100; i > 75; --i) Add(50, i, 1);  // 25 records, timestamps 100..76
    auto equal = Add(50, 10, 1, "equal");
    hv::RankScores(1, 0, 0);
    // The older equal score ranks below all 25 ties and so finds no slot.
    for (int s = 1; s <= 25; ++s) EXPECT_NE(hv::HighTable[s].get(), equal.get());
    auto slot25 = hv::HighTable[25];
    auto higher = Add(51, 5, 1, "higher");
    hv::RankScores(1, 0, 0);
    EXPECT_EQ(hv::HighTable[1].get(), higher.get());
    // The higher score takes slot 1 and pushes the record that was in slot 25, timestamp 76, out
    // of the table.
    for (int s = 1; s <= 25; ++s) EXPECT_NE(hv::HighTable[s].get(), slot25.get());
}

TEST_F(Panel, RankingOrdersByScoreAcrossTheWholeRange) {
    // Both 64-bit extremes, a value above 32 bits and a duplicate 70; the expected list shows the
    // whole 64-bit value is compared and both 70s are kept.
    const int64_t scores[] = {5, INT64_MIN, 70, -3, INT64_MAX, 70, 0, 4000000000};
    int64_t ts = 100;
    for (int64_t s : scores) Add(s, ts--, 1);
    hv::RankScores(1, 0, 0);
    EXPECT_EQ(TableScores(), (std::vector<int64_t>{INT64_MAX, 4000000000, 70, 70, 5, 0, -3, INT64_MIN}));
}

TEST_F(Panel, SixtyRecordsLoseTheOldTenExceptThoseRankedInTheTopTwentyFive) {
    std::vector<std::shared_ptr<hv::Scores>> byAge(61);
    for (int i = 60; i >= 1; --i) {
        // byAge[i] has timestamp i, so index 1 is the oldest; the five oldest score 1001 to 1005
        // and rank first.
        const int64_t score = i <= 5 ? 1000 + i : i;  // the five oldest are the best
        byAge[i] = Add(score, i, 1);
    }
    // These three differ in pack, level or flags from the rest and are older than all of them, yet
    // survive: pruning counts only the records of the category being ranked.
    auto otherPack = Add(1, 0, 2);
    auto otherLevel = Add(1, 0, 1, "L", 1);
    auto otherFlags = Add(1, 0, 1, "F", 0, 4);
    Call();
    // The newest fifty (timestamps 11 to 60) stay, the oldest ten lose all but the five in the
    // table: 60 - 5 + 3 = 58.
    EXPECT_EQ(hv::Highscores.Count(), 55 + 3);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Listed(byAge[i].get())) << i;
    for (int i = 6; i <= 10; ++i) EXPECT_FALSE(Listed(byAge[i].get())) << i;
    for (int i = 11; i <= 60; ++i) EXPECT_TRUE(Listed(byAge[i].get())) << i;
    EXPECT_TRUE(Listed(otherPack.get()));
    EXPECT_TRUE(Listed(otherLevel.get()));
    EXPECT_TRUE(Listed(otherFlags.get()));
    // A second call finds nothing more to prune.
    Call();
    EXPECT_EQ(hv::Highscores.Count(), 58);
}

TEST_F(Panel, RecordsBeyondRowSixteenStillShieldFromPruning) {
    // 70 records; the 20 oldest have the best scores, so rows 17 to 20 hold old ones.
    std::vector<std::shared_ptr<hv::Scores>> byAge(71);
    // The twenty oldest score 999 down to 980 and take rows 1 to 20, so every old record is
    // shielded and 50 + 20 = 70 remain.
    for (int i = 70; i >= 1; --i) byAge[i] = Add(i <= 20 ? 1000 - i : i, i, 1);
    Call();
    for (int i = 1; i <= 20; ++i) EXPECT_TRUE(Listed(byAge[i].get())) << i;
    EXPECT_EQ(hv::Highscores.Count(), 50 + 20);
    // Only 16 rows are drawn.
    int rows = 0;
    for (const auto& c : Drawn())
        if (c.kind == pf::DrawKind::Text && c.x > L + 100 && c.text.size() == 12) ++rows;
    EXPECT_EQ(rows, 16);
}

TEST_F(Panel, ARecordThePackScanRemovedStaysValidInTheTable) {
    Add(77, 1, 3, "Kept");
    hv::RankScores(3, 0, 0);
    // The table holds shared pointers, so deleting the pack's records from the list leaves the
    // ranked row readable.
    hv::DeleteScores(3);
    EXPECT_EQ(hv::Highscores.Count(), 0);
    ASSERT_TRUE(hv::HighTable[1]);
    EXPECT_EQ(hv::HighTable[1]->Name, "Kept");
    EXPECT_EQ(hv::HighTable[1]->Score, 77);
}

TEST_F(Panel, NoRecordsDrawOnlyThePanelAndItsSeparator) {
    // HoldMe is set beforehand to show that with no records Graph leaves it as it was.
    hv::HoldMe = 3;
    Call();
    int rects = 0, lines = 0, texts = 0;
    for (const auto& c : Drawn()) {
        if (c.kind == pf::DrawKind::Rect) {
            ++rects;
            EXPECT_EQ(c.x, L);
            // One black box, 322 by 422, whose bottom sits on B, drawn at alpha 0.6.
            EXPECT_EQ(c.y, B - 422);
            EXPECT_EQ(c.w, 322);
            EXPECT_EQ(c.h, 422);
            EXPECT_EQ(c.r + c.g + c.b, 0);
            EXPECT_FLOAT_EQ(c.alpha, 0.6f);
        }
        if (c.kind == pf::DrawKind::Line) ++lines;
        if (c.kind == pf::DrawKind::Text) ++texts;
    }
    EXPECT_EQ(rects, 1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(texts, 0);
    EXPECT_EQ(hv::HoldMe, 3);
    EXPECT_FALSE(hv::drawscore);
}

TEST_F(Panel, GraphPlotsEighteenColumnsScaledToTheBest) {
    for (int i = 30; i >= 1; --i) Add(i * 10, i, 1);  // newest has the best score, 300
    Call();
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 18u);
    // Newest at L + 314, 150 above the baseline; the next 18 to the left with h = 290 * 150 / 300.
    EXPECT_FLOAT_EQ(icons[0].x, L + 314);
    EXPECT_FLOAT_EQ(icons[0].y, B - 150);
    EXPECT_FLOAT_EQ(icons[1].x, L + 296);
    EXPECT_FLOAT_EQ(icons[1].y, B - 145);
    EXPECT_EQ(icons[0].frame, 7);
}

TEST_F(Panel, ZeroAndNegativeScoresPlotOnAndBelowTheBaseline) {
    Add(0, 2, 1);
    Add(-100, 1, 1);
    Call();
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    // With a best of 0 the divisor becomes 1, so a zero score sits on B and -100 gives -100 * 150
    // = -15000, plotted at B + 15000.
    EXPECT_FLOAT_EQ(icons[0].y, B);              // best is 1 when nothing scored
    EXPECT_FLOAT_EQ(icons[1].y, B + 100 * 150);  // and a negative score plots far below
}

TEST_F(Panel, HugeScoresFromAFileDrawWithoutOverflow) {
    // Heights from both 64-bit extremes; the test asks only that all three columns are drawn.
    Add(INT64_MAX, 3, 1);
    Add(INT64_MIN, 2, 1);
    Add(4294967296, 1, 1);  // low 32 bits 0
    Call();
    EXPECT_EQ(Icons().size(), 3u);
}

TEST_F(Panel, AScoreWhoseHeightWrapsToTheLowestNumberDrawsFarBelow) {
    // 2^62 * 150 wraps to INT64_MIN, and the best is 1 (its low 32 bits are 0).
    Add(int64_t{1} << 62, 2, 1);
    Add(0, 1, 1);
    Call();
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_GT(icons[0].y, B + 100000);  // a negative height lies below the baseline
    EXPECT_FLOAT_EQ(icons[1].y, B);
}

TEST_F(Panel, TableRowsCutTheNameAndPadTheScore) {
    // Names are cut to 24 characters and scores drawn as 12 digits: 1234 gains leading zeros, and
    // the 14-digit score keeps its last 12.
    Add(1234, 2, 1, "An extremely long player name indeed");
    Add(12345678901234, 1, 1, "Big");
    Call();
    EXPECT_EQ(TextCalls(Drawn(), "An extremely long player").size(), 1u);
    EXPECT_EQ(TextCalls(Drawn(), "000000001234").size(), 1u);
    EXPECT_EQ(TextCalls(Drawn(), "345678901234").size(), 1u);
    auto rows = TextCalls(Drawn(), "Big");
    ASSERT_EQ(rows.size(), 1u);
    // Rows are ranked by score, 17 pixels apart, starting at B - 426.
    EXPECT_FLOAT_EQ(rows[0].y, B - 426);  // the higher score takes the first row
    auto second = TextCalls(Drawn(), "An extremely long player");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0].y, B - 426 + 17);
}

TEST_F(Panel, PointerOnARowShowsTheDetailBoxAndAClickHoldsIt) {
    auto r = Add(900, Stamp(2026, 12, 13, 9, 5, 7), 1, "Holder");
    Add(100, 1, 1, "Other");
    // Five pixels below the top of row 1, at B - 426.
    PointAt(L + 50, B - 426 + 5);  // row 1
    Call();
    EXPECT_EQ(hv::drawscore.get(), r.get());
    EXPECT_EQ(TextCalls(Drawn(), "13-12-2026, 09:05:07").size(), 1u);
    EXPECT_EQ(TextCalls(Drawn(), "900").size(), 1u);
    // Merely hovering shows the box without holding anything.
    EXPECT_EQ(hv::HoldMe, 0);  // no button held

    frametest::Event(*h, 0, pf::InputKind::MouseDown, 1);
    Call();
    // A press on a row holds it as 1000 + row, here 1001; a press on a column holds the column
    // number, as the next test shows.
    EXPECT_EQ(hv::HoldMe, 1001);
    frametest::Event(*h, 0, pf::InputKind::MouseUp, 1);
    PointAt(10, 10);
    Call();
    // After release and with the pointer away, the held value keeps the record in drawscore.
    EXPECT_EQ(hv::drawscore.get(), r.get());  // held: the box stays
    EXPECT_EQ(hv::HoldMe, 1001);
}

TEST_F(Panel, ClickOnAColumnHoldsItsPosition) {
    Add(10, 3, 1, "third newest");
    Add(20, 2, 1, "second newest");
    auto oldest = Add(30, 1, 1, "oldest");
    // Columns at L + 314, 296, 278: the third is the oldest record.
    PointAt(L + 278, B - 50);
    frametest::Event(*h, 0, pf::InputKind::MouseDown, 1);
    Call();
    EXPECT_EQ(hv::HoldMe, 3);
    EXPECT_EQ(hv::drawscore.get(), oldest.get());
    frametest::Event(*h, 0, pf::InputKind::MouseUp, 1);
    PointAt(-50, -50);
    Call();
    EXPECT_EQ(hv::drawscore.get(), oldest.get());
    EXPECT_EQ(TextCalls(Drawn(), "oldest").size(), 2u);  // the table row and the detail box
}

TEST_F(Panel, ButtonHeldOffEveryColumnAndRowChangesNothing) {
    Add(10, 1, 1);
    // A held column 7 with only one record shows nothing, and a press that hits no column or row
    // leaves HoldMe at 7.
    hv::HoldMe = 7;
    PointAt(L + 150, B - 300);  // in the panel, below the table's one row
    frametest::Event(*h, 0, pf::InputKind::MouseDown, 1);
    Call();
    EXPECT_EQ(hv::HoldMe, 7);
    EXPECT_FALSE(hv::drawscore);
}

TEST_F(Panel, ScrollStripsMoveTheGraphWithinItsRange) {
    Add(1, 1, 1);
    PointAt(L + 5, B - 50);
    // The left strip raises fscroll each frame until it stops at 1000; 130 frames are enough to
    // reach it.
    for (int i = 0; i < 130; ++i) Call();
    EXPECT_EQ(hv::fscroll, 1000);
    PointAt(L + 300, B - 50);
    Call();
    // The right strip lowers it by 8 a frame: 1000 to 992, and 124 more frames take it to 0, where
    // it stays.
    EXPECT_EQ(hv::fscroll, 992);
    for (int i = 0; i < 130; ++i) Call();
    EXPECT_EQ(hv::fscroll, 0);
}

TEST_F(Panel, EarnedBadgesShowAndPointingAtOneOpensItsTooltip) {
    auto r = Add(5, 1, 1, "B");
    // HoldMe = 1 holds the newest column, so this record's badges are shown.
    r->Badges = 0b101;  // badges 1 and 3
    hv::HoldMe = 1;
    Call();
    std::vector<int> frames;
    for (const auto& c : Drawn())
        if (c.kind == pf::DrawKind::Image && c.image == hv::BadgeIcons) {
            frames.push_back(c.frame);
            EXPECT_FLOAT_EQ(c.scaleX, 0.28f);
        }
    // Bit k gives frame k, drawn at scale 0.28, so bits 0 and 2 give frames 0 and 2.
    EXPECT_EQ(frames, (std::vector<int>{0, 2}));

    // Badge slots lie 20 pixels apart from L + 4 on the line B - 476, so L + 44 is the third;
    // pointing at an earned one draws it at full scale with a tooltip box at B - 666.
    PointAt(L + 4 + 40 + 5, B - 476 + 5);  // badge 3
    Call();
    int full = 0;
    bool tooltipBox = false;
    for (const auto& c : Drawn()) {
        if (c.kind == pf::DrawKind::Image && c.image == hv::BadgeIcons && c.scaleX == 1.0f) {
            ++full;
            EXPECT_EQ(c.frame, 2);
        }
        if (c.kind == pf::DrawKind::Rect && c.y == B - 666) tooltipBox = true;
    }
    EXPECT_EQ(full, 1);
    EXPECT_TRUE(tooltipBox);

    // The second badge is not earned, so pointing at its slot opens no tooltip.
    PointAt(L + 4 + 20 + 5, B - 476 + 5);  // badge 2, not earned
    Call();
    for (const auto& c : Drawn()) EXPECT_FALSE(c.kind == pf::DrawKind::Rect && c.y == B - 666);
}

TEST_F(Panel, LeavesScaleOneRotationZeroAndAlphaBlending) {
    auto r = Add(5, 1, 1);
    r->Badges = 1;
    hv::HoldMe = 1;
    // The rotation is set first to show that Graph resets scale, rotation and blend for whatever
    // draws after it.
    pf::SetRotation(30);
    Call();
    float sx, sy;
    pf::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
    EXPECT_FLOAT_EQ(sy, 1);
    EXPECT_FLOAT_EQ(pf::GetRotation(), 0);
    EXPECT_EQ(pf::GetBlend(), pf::ALPHABLEND);
}

}  // namespace

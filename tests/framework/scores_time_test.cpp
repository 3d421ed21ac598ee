// Flag bits and badges, record timestamps, calendar and duration texts.
#include "framework/comments.h"
#include "framework/sound.h"
#include "platform/system.h"
#include "test_scores_support.h"

using namespace scorestest;

namespace {

TEST_F(ScoresTest, FlagBits) {
    struct Get {
        int value, k, want;
    } gets[] = {{5, 1, 1}, {5, 2, 0}, {5, 3, 1}, {INT32_MIN, 32, 1}, {INT32_MIN, 31, 0}, {INT32_MIN, 1, 0}, {-1, 17, 1}};
    for (const Get& g : gets) EXPECT_EQ(hv::GetFlag(g.value, g.k), g.want) << g.value << " flag " << g.k;
    struct Set {
        int value, k, on, want;
    } sets[] = {{0, 3, 1, 4}, {7, 2, 0, 5}, {4, 3, 1, 4}, {(1 << 30) + 1, 1, 0, 0}, {-1, 30, 0, (1 << 29) - 1},
                {INT32_MIN | 2, 2, 1, 2}};
    for (const Set& s : sets) EXPECT_EQ(hv::SetFlag(s.value, s.k, s.on), s.want) << s.value << " flag " << s.k;
}

TEST_F(ScoresTest, GiveBadgeSetsTheFlagPostsAndTakesASoundSlot) {
    hv::comments.Clear();
    hv::LChan = 255;
    // Badge 3 is bit 2, so Mybadges becomes 4.
    hv::GiveBadge(3);
    EXPECT_EQ(hv::Mybadges, 4);
    // LChan goes from 255 to 20 on the first award and to 21 on the next, so each award takes the
    // next sound slot.
    EXPECT_EQ(hv::LChan, 20);
    hv::GiveBadge(3);  // a second award keeps the flag once but posts again
    EXPECT_EQ(hv::Mybadges, 4);
    EXPECT_EQ(hv::LChan, 21);
    EXPECT_EQ(hv::comments.Count(), 2);
    // The posted comment contains " : ".
    EXPECT_NE(hv::comments.First()->txt.find(" : "), std::string::npos);
    hv::comments.Clear();
}

TEST_F(ScoresTest, StampTextsOfFixedMoments) {
    struct Case {
        int64_t stamp;
        const char* date;
        const char* time;
    } cases[] = {
        {Stamp(2026, 12, 13, 9, 5, 7), "13-12-2026", "09:05:07"},
        {Stamp(2026, 1, 31, 23, 59, 59), "31-01-2026", "23:59:59"},
        {Stamp(2026, 2, 1, 0, 0, 0), "01-02-2026", "00:00:00"},
        {Stamp(2026, 12, 31, 23, 59, 59), "31-12-2026", "23:59:59"},
        {Stamp(2027, 1, 1), "01-01-2027", "00:00:00"},
        {Stamp(999, 7, 4, 12, 0, 30), "04-07-0999", "12:00:30"},
        {0, "00-00-0000", "00:00:00"},
    };
    // Dates come back as day-month-year and times as hours:minutes:seconds, each zero-padded, with
    // years under 1000 padded to four digits; stamp 0 gives all-zero fields, month and day
    // included.
    for (const Case& c : cases) {
        EXPECT_EQ(hv::StampDate(c.stamp), c.date) << c.stamp;
        EXPECT_EQ(hv::StampTime(c.stamp), c.time) << c.stamp;
    }
    // Month and year ends are consecutive values.
    EXPECT_EQ(Stamp(2026, 2, 1) - Stamp(2026, 1, 31, 23, 59, 59), 1);
    EXPECT_EQ(Stamp(2027, 1, 1) - Stamp(2026, 12, 31, 23, 59, 59), 1);
}

TEST_F(ScoresTest, EveryMonthAndDayComesBack) {
    // Every month has 31 day slots, so day 31 of every month, the short ones included, comes back
    // unchanged.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
            const std::string date = hv::StampDate(Stamp(2026, m, d, 13, 14, 15));
            char want[16];
            std::snprintf(want, sizeof want, "%02d-%02d-2026", d, m);
            ASSERT_EQ(date, want);
        }
}

// The date part of a timestamp: the count of days (year * 12 + month) * 31 + day.
int64_t Days(int64_t stamp) { return stamp / 86400; }

TEST_F(ScoresTest, TimestampOfAGivenDate) {
    struct Case {
        const char* date;
        int64_t year, month, day;
    } cases[] = {
        {"05 Mar 2010", 2010, 3, 5},  {"05 mar 2010", 2010, 3, 5}, {"05 MAR 2010", 2010, 3, 5},
        {"31 Dec 1999", 1999, 12, 31}, {"01 Jan 2000", 2000, 1, 1}, {"17 Xyz 2026", 2026, 0, 17},
    };
    for (const Case& c : cases) {
        const int64_t t = hv::Timestamp(c.date);
        EXPECT_EQ(Days(t), (c.year * 12 + c.month) * 31 + c.day) << c.date;
        // The time of day must fall inside one day whatever time the stamp was taken.
        const int64_t secondOfDay = t % 86400;
        EXPECT_GE(secondOfDay, 0) << c.date;
        EXPECT_LT(secondOfDay, 86400) << c.date;
    }
    const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        const int64_t t = hv::Timestamp(std::string("09 ") + months[m - 1] + " 2026");
        EXPECT_EQ(Days(t), (2026 * 12 + m) * 31 + 9) << months[m - 1];
    }
}

TEST_F(ScoresTest, TimestampNowFollowsTheLocalDateAndTime) {
    const int64_t t = hv::Timestamp();
    const std::string date = pf::CurrentDate();  // "05 Mar 2026"
    // A midnight between the two readings would move the date on by one.
    EXPECT_EQ(hv::StampDate(t).substr(0, 2), date.substr(0, 2));
    EXPECT_EQ(hv::StampDate(t).substr(6, 4), date.substr(7, 4));
    EXPECT_GT(t, Stamp(2000, 1, 1));
}

TEST_F(ScoresTest, DurationTexts) {
    struct Case {
        int millis, s, m, h;
        const char* text;
    } cases[] = {
        {3723000, 1, 1, 1, "01:02:03"}, {3723000, 1, 1, 0, "02:03"}, {3723000, 0, 1, 1, "01:02"},
        {3723000, 1, 0, 1, "0103"},     {3723000, 0, 0, 0, ""},      {0, 1, 1, 1, "00:00:00"},
        {90000000, 1, 1, 1, "01:00:00"}, {59999, 1, 0, 0, "59"},     {3723000, 2, 1, 1, "01:02"},
    };
    for (const Case& c : cases) EXPECT_EQ(hv::MillstoTime(c.millis, c.s, c.m, c.h), c.text) << c.millis;
}

TEST_F(ScoresTest, CalendarDays) {
    struct Day {
        const char* date;
        int weekday;
    } days[] = {{"13-12-2026", 0}, {"01-01-2000", 6}, {"29-02-2000", 2}, {"01-01-1900", 1},
                {"01-03-2100", 1}, {"13/12/2026", 0}, {"04-07-1976", 0}};
    for (const Day& d : days) EXPECT_EQ(hv::CalenderDay(d.date), d.weekday) << d.date;
    struct Length {
        const char* date;
        int days;
    } lengths[] = {{"01-02-2000", 29}, {"01-02-2024", 29}, {"01-02-2100", 29}, {"01-02-2023", 28},
                   {"01-11-2023", 30}, {"01-13-2023", 31}, {"01-01-2023", 31}, {"01-06-2023", 30}};
    for (const Length& l : lengths) EXPECT_EQ(hv::CalenderDays(l.date), l.days) << l.date;
}

TEST_F(ScoresTest, MonthNames) {
    // The second argument picks the short name at 0 and the full name at 1; a month outside 1 to
    // 12 or any other style gives an empty string.
    EXPECT_EQ(hv::MonthName(5, 0), "May");
    EXPECT_EQ(hv::MonthName(5, 1), "May");
    EXPECT_EQ(hv::MonthName(1, 0), "Jan");
    EXPECT_EQ(hv::MonthName(9, 1), "September");
    EXPECT_EQ(hv::MonthName(12, 1), "December");
    EXPECT_EQ(hv::MonthName(0, 0), "");
    EXPECT_EQ(hv::MonthName(13, 1), "");
    EXPECT_EQ(hv::MonthName(3, 2), "");
}

}  // namespace

// High scores: the record type and its list, the ranking table of the title
// screen's score panel, the score file "scores.dat", badges and flag bits, record
// timestamps and the small calendar and duration texts.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/list.h"

namespace hv {

// One finished game.
struct Scores {
    int64_t Score = 0;
    int64_t Timestamp = 0;  // see Timestamp()
    int Badges = 0;         // badge n is flag n (bit n - 1)
    std::string Name;
    int Best[31] = {};      // entries 1..30 carry values
    int Level = 0;
    int GameMode = 0;       // pack id
    int GameFlags = 0;
    int Quit = 0;           // 1 when the game ended through the pause menu's Quit

    // Newest first: negative when this record is newer than the other, 0 when
    // both carry the same moment, positive when it is older.
    int Compare(const Scores& other) const;
};

// Every record of the run, all packs, newest first.
extern pf::List<Scores> Highscores;
// The score panel's ranking of its selection, best first, in slots 1..25; rebuilt
// by every Graph call. Slot 0 and 26..49 stay empty.
extern std::shared_ptr<Scores> HighTable[50];
// The record in the score panel's detail box during a Graph call, or none.
extern std::shared_ptr<Scores> drawscore;
// The panel's held choice: 0 none, n the n-th record of the graph, 1000 + r table row r.
extern int HoldMe;
// Scroll of the graph in pixels, 0..1000 in steps of 8.
extern int fscroll;

// Badges of the running game; reset when a game starts and when the editor opens.
extern int Mybadges;
// Level and flags of the panel's selection and of new records; nothing sets them.
extern int GameLevel;
extern int GameFlags;
// Sound played with a badge; nothing loads one, so it stays 0.
extern int BadgeGet;

// Flag k (1..32) of a flag set: 1 when set.
int GetFlag(int value, int k);
// The flag set with flag k (1..30) set to on; bits 31 and 32 always come back clear.
int SetFlag(int value, int k, int on);
// Awards badge k (1..30) in the running game, with a comment and the badge sound.
int GiveBadge(int k);

// ((((year * 12 + month) * 31 + day) * 24 + hour) * 60 + minute) * 60 + second of
// the local time now; a date text "DD Mon YYYY" given stands in for today.
int64_t Timestamp(const std::string& date = "");
// DD-MM-YYYY and HH:MM:SS of a timestamp.
std::string StampDate(int64_t stamp);
std::string StampTime(int64_t stamp);

// HH:MM:SS of a count of milliseconds, each part only when its flag is 1.
std::string MillstoTime(int millis, int seconds, int minutes, int hours);
// Weekday (0 Sunday .. 6 Saturday) and days of the month of a date text DD-MM-YYYY.
int CalenderDay(const std::string& date);
int CalenderDays(const std::string& date);
// "Jan" or "January" for month 1 (full 0 or 1), ...; "" for anything else.
std::string MonthName(int month, int full);

// Reads "scores.dat" of the game folder into Highscores (when it exists) and
// takes MyName from its first record. Every display set-up (LoadCommon) reads it.
void LoadScores();
// Writes Highscores to "scores.dat" through a temporary file and a rename: at quit,
// and before a later display set-up re-reads the file.
void SaveScores();
// Highscores newest first (a stable sort).
void SortScores();
// The name as the score file can hold it: no "|" and no control characters.
std::string ScoreName(const std::string& name);

// The record of a game finished outside the editor: appended with the time now,
// Mybadges, GameLevel and GameFlags, then the list is sorted.
std::shared_ptr<Scores> AddScore(int64_t points, const std::string& name, const int (&best)[31], int gameMode,
                                 int quit);
// The pack scan's pruning: the pack id of every record, and the removal of a pack's records.
std::vector<int> ScoreIds();
void DeleteScores(int gameMode);

// Fills HighTable with the best 25 records of the selection.
void RankScores(int gameMode, int level, int flags);
// The title screen's score panel at slide offset x (320 rests in the bottom-right
// corner) for the records of a pack id, level and flags: table, graph and detail
// box. Also prunes the selection to its newest 50 and its best 25.
void Graph(int x, int gameMode, int level, int flags);

}  // namespace hv

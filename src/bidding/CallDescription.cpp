/*
 * Turns a call's meaning code and the two TBidInfo snapshots, taken before and after the call,
 * into one line of words. MeaningName finds the code's name in a table of code ranges.
 * ShownRangesText compares the two snapshots field by field and words only what changed.
 * DescribeCall puts the alert text, or the name when there is no alert text, in front of those
 * ranges after a colon.
 */
#include "bidding/CallDescription.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace corvane {

namespace {

// One row of the name table: the name covers every code from First to Last inclusive, so a row for
// a single code has First equal to Last.
struct NamedMeaning {
    int First;
    int Last;
    std::string_view Name;
};

// The meanings a person meets at the table, by code range, in code order.
constexpr NamedMeaning MeaningNames[] = {
    {1, 1, "Gambling 3NT or Namyats"},
    {2, 2, "Negative double"},
    {3, 3, "Responsive double"},
    {4, 4, "Cue bid asking for a description"},
    {5, 5, "Ace ask"},
    {6, 6, "King ask"},
    {7, 7, "Relay answer"},
    {8, 8, "Trump queen ask"},
    {9, 9, "Answer to the queen or king ask"},
    {10, 10, "Answer to the ace ask"},
    {12, 12, "Jacoby transfer"},
    {13, 13, "Transfer super-accepted"},
    {14, 14, "Transfer to a minor"},
    {15, 15, "Transfer completed"},
    {18, 18, "Smolen"},
    {20, 20, "Transfer to clubs"},
    {21, 21, "Club transfer completed"},
    {22, 22, "Minor-suit Stayman"},
    {23, 23, "Answer to minor-suit Stayman"},
    {24, 26, "Drury"},
    {28, 28, "Pass"},
    {30, 30, "Penalty double"},
    {31, 33, "Redouble"},
    {34, 34, "Double"},
    {36, 36, "Pass"},
    {37, 37, "Redouble"},
    {38, 41, "Opening bid"},
    {42, 43, "1NT opening"},
    {44, 44, "2NT opening"},
    {45, 45, "3NT opening"},
    {46, 46, "Overcall"},
    {47, 47, "Competitive bid"},
    {48, 48, "Strong cue bid"},
    {49, 49, "Weak jump overcall"},
    {50, 50, "Takeout double"},
    {51, 51, "Strong takeout double"},
    {52, 52, "Action double"},
    {54, 54, "Michaels cue bid"},
    {55, 55, "Jump cue bid"},
    {56, 56, "Two-suited cue bid"},
    {57, 63, "Defence to 1NT"},
    {70, 70, "Unusual notrump"},
    {71, 71, "1NT overcall"},
    {72, 72, "2NT jump overcall"},
    {73, 73, "Raise"},
    {74, 74, "Support double"},
    {75, 75, "Cue-bid raise"},
    {76, 76, "Pass"},
    {79, 79, "Splinter in the other major"},
    {81, 81, "New suit"},
    {82, 82, "Two over one"},
    {83, 83, "Forcing 1NT"},
    {85, 85, "Support"},
    {86, 86, "Weak new suit"},
    {87, 87, "Jump shift"},
    {88, 88, "Splinter"},
    {89, 89, "Continuation after a transfer"},
    {90, 90, "Jacoby 2NT"},
    {91, 91, "3NT response"},
    {92, 92, "Support"},
    {93, 93, "Fourth suit forcing"},
    {94, 94, "Swiss raise"},
    {95, 95, "To play"},
    {97, 97, "Lebensohl"},
    {98, 98, "Game-forcing cue bid"},
    {100, 100, "Pass"},
    {102, 102, "New suit"},
    {103, 103, "Invitational jump"},
    {105, 105, "Rebid of the first suit"},
    {106, 106, "Jump rebid of the first suit"},
    {107, 107, "Relay"},
    {110, 110, "Two-suiter"},
    {111, 111, "CRASH"},
    {112, 112, "Pass"},
    {114, 114, "New suit"},
    {117, 117, "Natural"},
    {118, 118, "Unusual versus unusual"},
    {120, 120, "New suit after the cue bid"},
    {121, 121, "Artificial 2C rebid"},
    {125, 125, "Texas transfer"},
    {126, 127, "Natural notrump"},
    {129, 129, "Strong minor"},
    {132, 132, "4NT"},
    {133, 133, "Strong 1C"},
    {134, 134, "1D opening"},
    {135, 136, "Two-level opening"},
    {148, 148, "Control answer"},
    {150, 150, "Fit bid"},
    {153, 153, "Weak two"},
    {154, 154, "Strong two"},
    {158, 158, "Flannery"},
    {162, 162, "Control-showing double"},
    {165, 166, "Answer to 2C"},
    {170, 170, "Raise to the five level"},
    {171, 172, "Asking for majors"},
    {177, 177, "Preempt"},
};

// The longest maximum length that says something about a suit on its own.
constexpr int LongestUpperLimit = 5;

// Indexed by the suit value, in the order the suit constants run from Clubs to Spades.
constexpr std::array<std::string_view, 4> SuitPlurals{"clubs", "diamonds", "hearts", "spades"};

// Words a range, and the order of the tests matters. With min 15, max 17 and top 30 it gives
// "15-17". With min 6 and max 30 it gives "6+". With min 0 and max 10 it gives "up to 10". Equal
// bounds are tested first, so 30..30 reads "30", not "30+". The top is tested before the zero
// minimum, so 0..30 reads "0+".
std::string RangeText(int min, int max, int top) {
    if (min == max) return std::to_string(min);
    if (max >= top) return std::to_string(min) + "+";
    if (min <= 0) return "up to " + std::to_string(max);
    return std::to_string(min) + "-" + std::to_string(max);
}

}  // namespace

// A linear search that takes the first row whose range holds the code. Codes that fall in no row,
// such as 11 or 16, get "Natural".
std::string_view MeaningName(MeaningCode code) {
    const auto* found = std::find_if(std::begin(MeaningNames), std::end(MeaningNames),
                                     [code](const NamedMeaning& m) { return code >= m.First && code <= m.Last; });
    return found != std::end(MeaningNames) ? found->Name : "Natural";
}

// Only fields that differ from `before` are worded, so a call that narrowed nothing gives empty
// text. The parts come in a fixed order: points, then balance, then suits.
std::string ShownRangesText(const TBidInfo& shown, const TBidInfo& before) {
    std::string text;
    // Puts ", " before every part except the first.
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    // Thirty points or more stand for no upper limit.
    constexpr int Unlimited = 30;
    // The points are worded when either bound moved. Whether they read "HCP" or "points" depends
    // only on the shown snapshot's flag.
    if (shown.MinPts != before.MinPts || shown.MaxPts != before.MaxPts) {
        add(RangeText(shown.MinPts, shown.MaxPts, Unlimited) + (shown.PointsAreHCP ? " HCP" : " points"));
    }
    // Balance is worded only when this call first showed it, never when it was already known.
    if (shown.BalancedShown && !before.BalancedShown) add("balanced");
    // Counts down from Spades to Clubs, so the suits are listed from the highest down.
    for (int s = Spades; s >= Clubs; --s) {
        const auto i = static_cast<size_t>(s);
        if (shown.MinLen[i] == before.MinLen[i] && shown.MaxLen[i] == before.MaxLen[i]) continue;
        // A maximum of six or more with no new minimum only follows from the other suits.
        if (shown.MinLen[i] == before.MinLen[i] && shown.MaxLen[i] > LongestUpperLimit) continue;
        // A top of 13 makes a maximum of 13 read as open-ended: 5..13 gives "5+ spades".
        add(RangeText(shown.MinLen[i], shown.MaxLen[i], 13) + " " + std::string(SuitPlurals[i]));
    }
    return text;
}

std::string DescribeCall(MeaningCode code, std::string_view alertText, const TBidInfo& shown,
                         const TBidInfo& before) {
    // Any non-empty alert text replaces the meaning's name entirely.
    std::string text(alertText.empty() ? MeaningName(code) : alertText);
    const std::string ranges = ShownRangesText(shown, before);
    if (!ranges.empty()) text += ": " + ranges;
    return text;
}

}  // namespace corvane

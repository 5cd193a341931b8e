/*
 * Interprets definition texts: DefinitionTokens splits a text into upper-case tokens, and "OR"
 * tokens separate alternatives. ApplyDefinition resets the candidate's TBidInfo to what the player
 * has already shown (context.Shown) and hands each token of one alternative to a
 * DefinitionApplier, which turns it into ranges, flags and codes. Reading stops at the first
 * error, which is kept as a number in the candidate. PointsCode turns point, length and control
 * codes into ranges, using partner's shown points and the card's ranges from the context.
 * CombineAlternatives applies every alternative not rejected by its score, widens one combination
 * over them and narrows it by what was already shown.
 */
#include "bidding/DefinitionLanguage.h"

#include "cards/CallText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace corvane {
namespace {

// The bound, on each side of zero, that an "R" token's score adjustment is clamped to.
constexpr int MaxScoreAdjust = 10000;

namespace err = definition_error;

// A text shorter than the prefix gives a shorter substring, so it compares unequal instead of
// failing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The cast to unsigned char keeps std::isalpha defined for chars with the high bit set.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A whole decimal number with an optional sign.
std::optional<int> ToInt(std::string_view text) {
    // std::from_chars accepts a leading '-' but not '+', so one '+' is stripped here: "+7" reads
    // 7, "++7" fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" and "" give no value, and so does a lone "+".
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// PointsCode passes -1 as the fallback to mean "not given"; its final normalisation then replaces
// that -1.
int IntOr(std::string_view text, int fallback) { return ToInt(text).value_or(fallback); }

// A decimal number with a decimal point, read the same whatever the machine's locale.
std::optional<double> ToReal(std::string_view text) {
    std::string plain(text);
    // As in ToInt, one leading '+' is removed because from_chars rejects it.
    if (!plain.empty() && plain.front() == '+') plain.erase(0, 1);
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc{} || end != plain.data() + plain.size() || plain.empty()) return std::nullopt;
    return value;
}

// Partner's shown minimum, one more when partner's range is wider than two points.
int PartnerPoints(const TBidInfo& partner) {
    // Partner 12-14 (width 2) gives 12, and partner 6-10 (width 4) gives 7.
    return partner.MinPts + (partner.MaxPts - partner.MinPts > 2 ? 1 : 0);
}

bool IsMinor(int suit) { return suit == Clubs || suit == Diamonds; }

// The count codes of "TA", "TK", "TY": a digit n is at least n, "<n" fewer than n (as -n),
// anything else 9.
int TotalCount(std::string_view code) {
    // "3" gives 3 and "<2" gives -2. Only the first one or two characters are read, so "3X" is
    // still 3. Totals rejects anything above 6, which includes this 9.
    if (code.empty()) return 9;
    if (IsDigit(code[0])) return code[0] - '0';
    if (code[0] == '<' && code.size() >= 2 && IsDigit(code[1])) return -(code[1] - '0');
    return 9;
}

// Holds references to the context and the candidate; info_ is the candidate's own Info, so every
// handler writes straight into the candidate. Both referenced objects must outlive the applier. A
// handler that finds a bad code calls Fail and leaves the rest of the token unread, and
// ApplyDefinition stops feeding tokens once ErrorState is set.
class DefinitionApplier {
public:
    DefinitionApplier(const DefinitionContext& context, CandidateMeaning& candidate)
        : context_(context), candidate_(candidate), info_(candidate.Info) {}

    void Token(const std::string& token);

private:
    // The stored code is the text later shown in the message; for suit points SuitPart passes only
    // the faulty part, not the whole token.
    void Fail(int error, std::string_view code) {
        candidate_.ErrorState = error;
        candidate_.ErrorCode = std::string(code);
    }
    // Shared by the "CBS" and "^" tokens, so both mark the candidate the same way.
    void Cue() {
        candidate_.RestartMarker = '^';
        candidate_.Meaning = meaning::CueMarker;
        info_.CueFlag = 1;
    }
    void Notrump();
    void SequenceRestart();
    void ForcedCall(std::string_view action);
    void Points(std::string_view code, const std::string& token);
    void Queens(std::string_view v, const std::string& token);
    void Totals(std::string_view v, const std::string& token);
    void LosingTricks(std::string_view v, const std::string& token);
    void Suit(int suit, std::string_view v, const std::string& token);
    bool SuitPart(int suit, std::string_view part, const std::string& token);
    bool Controls(int suit, std::string_view code);

    const DefinitionContext& context_;
    CandidateMeaning& candidate_;
    TBidInfo& info_;
};

void DefinitionApplier::Notrump() {
    // An ace ask set earlier in the same alternative (by '@') keeps its meaning. A 4NT candidate
    // is still given HighNaturalNotrump on the next lines, whatever came before.
    if (candidate_.Meaning != meaning::AceAsk) candidate_.Meaning = meaning::NaturalNotrump;
    info_.TrumpCandidate.fill(Denied);
    if (context_.Candidate == BidCode(4, NoTrump)) candidate_.Meaning = meaning::HighNaturalNotrump;
    info_.TrumpSuit = NoSuit;
    info_.FitSuit = NoSuit;
    candidate_.NotrumpCode = true;
}

void DefinitionApplier::SequenceRestart() {
    candidate_.RestartMarker = '@';
    const CallCode call = context_.Candidate;
    // A double of a 1NT that is the highest bid counts as the 1NT opening, so the restarted
    // sequence after it matches the one after 1NT itself.
    if (call == BidCode(1, NoTrump) ||
        (call == Double && context_.HighestBid == BidCode(1, NoTrump))) {
        candidate_.Meaning = meaning::OneNTOpening;
    } else if (call == BidCode(2, NoTrump)) {
        candidate_.Meaning = meaning::TwoNTOpening;
    } else {
        candidate_.Meaning = meaning::AceAsk;
    }
}

void DefinitionApplier::ForcedCall(std::string_view action) {
    info_.ActionText = std::string(action);
    candidate_.Score = ForcedCallScore;
    // Any other action text, such as "*XYZ", still gets the forced score and the text, but the
    // meaning is left as it was.
    if (action == "DF1") candidate_.Meaning = meaning::WeakJumpOvercall;
    else if (action == "DF2") candidate_.Meaning = meaning::TwoSuiter;
    else if (action == "NOBID") candidate_.Meaning = meaning::SignOff;
}

void DefinitionApplier::Points(std::string_view code, const std::string& token) {
    // The code is read against the player's shown range, so relative codes such as "MAX" narrow
    // it. Errors carry PointsCode's own number, with the whole token.
    const PointRange r = PointsCode(code, context_.Shown.MinPts, context_.Shown.MaxPts, context_);
    if (r.Error != 0) {
        Fail(r.Error, token);
        return;
    }
    info_.MinPts = r.Low;
    info_.MaxPts = r.High;
}

void DefinitionApplier::Queens(std::string_view v, const std::string& token) {
    constexpr std::string_view counts = "01234";
    constexpr std::string_view trumpQueen = "NY?";
    // "QNS2" gives QueenCount 2 and "QNT" sets QueenNT. "QN", "QY" and "Q?" give TrumpQueen 0, 1
    // and 2, their positions in "NY?". "QNS" and "QNS5" fail.
    if (v.size() == 3 && StartsWith(v, "NS") && counts.find(v[2]) != std::string_view::npos) {
        info_.QueenCount = static_cast<int>(counts.find(v[2]));
    } else if (v == "NT") {
        info_.QueenNT = 1;
    } else if (v.size() == 1 && trumpQueen.find(v[0]) != std::string_view::npos) {
        info_.TrumpQueen = static_cast<int>(trumpQueen.find(v[0]));
    } else {
        Fail(err::Queen, token);
    }
}

void DefinitionApplier::Totals(std::string_view v, const std::string& token) {
    if (v.size() < 2) {
        Fail(err::TCode, token);
        return;
    }
    // "TC" takes any integer, so "TC7" and "TC-1" are both read. "T" and "TA" fail on the size
    // check above.
    if (v[0] == 'C') {
        const std::optional<int> controls = ToInt(v.substr(1));
        if (!controls) {
            Fail(err::TCode, token);
            return;
        }
        info_.TotalControls = *controls;
        return;
    }
    // "TA2" sets TotalAces to 2, "TK<3" sets TotalKings to -3 and "TY4" sets TotalKeyCards to 4.
    // An unknown letter leaves field null.
    int* field = v[0] == 'A' ? &info_.TotalAces
                 : v[0] == 'K' ? &info_.TotalKings
                 : v[0] == 'Y' ? &info_.TotalKeyCards
                               : nullptr;
    const int count = TotalCount(v.substr(1));
    // The count can only be too high: digits 7 to 9, and the 9 for an unreadable count code, are
    // rejected.
    if (field == nullptr || count > 6) {
        Fail(err::TCode, token);
        return;
    }
    *field = count;
}

void DefinitionApplier::LosingTricks(std::string_view v, const std::string& token) {
    std::optional<double> low;
    std::optional<double> high;
    const auto dash = v.find('-');
    // "L-7" gives 0 to 7, reading at most two characters after the dash. "L6-8" gives 6 to 8,
    // "L7+" gives 7 to MostLosers and "L7" gives exactly 7.
    if (dash == 0) {
        low = 0.0;
        high = ToReal(v.substr(1, 2));
    } else if (dash != std::string_view::npos) {
        low = ToReal(v.substr(0, dash));
        high = ToReal(v.substr(dash + 1));
    } else if (!v.empty() && v.back() == '+') {
        low = ToReal(v.substr(0, v.size() - 1));
        high = MostLosers;
    } else {
        low = ToReal(v);
        high = low;
    }
    // Only the low end is checked against MostLosers.
    if (!low || !high || *low > MostLosers) {
        Fail(err::LosingTricks, token);
        return;
    }
    info_.MinLosers = *low;
    info_.MaxLosers = *high;
}

// Returns false for an unknown control code, and SuitPart then reports SuitControls. Because info_
// starts from what was already shown, a second cue in a suit whose first-round control is already
// shown marks the second-round control.
bool DefinitionApplier::Controls(int suit, std::string_view code) {
    auto& first = info_.FirstControl[suit];
    auto& second = info_.SecondControl[suit];
    auto& third = info_.ThirdControl[suit];
    if (code.empty()) {
        // A cue bid shows the first-round control first, then the second-round one.
        if (first != ShownYes) first = ShownYes;
        else second = ShownYes;
    } else if (code == "0") {
        first = Denied;
        second = Denied;
    } else if (code == "1") {
        first = ShownYes;
    } else if (code == "2") {
        second = ShownYes;
    } else if (code == "3") {
        third = ShownYes;
    } else if (code == "12") {
        first = ShownYes;
        second = ShownYes;
    } else if (code == "N1") {
        first = Denied;
    } else if (code == "N2") {
        second = Denied;
    } else if (code == "N3") {
        third = Denied;
    } else {
        return false;
    }
    return true;
}

// One slash-separated part of a suit token; its first character picks the kind. Returns false
// after reporting an error, which stops Suit from reading further parts.
bool DefinitionApplier::SuitPart(int suit, std::string_view part, const std::string& token) {
    const char kind = part.empty() ? '\0' : part[0];
    const std::string_view rest = part.empty() ? part : part.substr(1);
    switch (kind) {
    case '-':
        if (!ValidQualityCode(rest)) return Fail(err::SuitQuality, token), false;
        // The quality code is stored with its leading '-', unlike the 'Q' form below, and
        // QualityStrength ranks such a dashed code as 0.
        SetShort(info_.SuitQualityCode[suit], part, BidInfoWidths::SuitQualityCode);
        return true;
    case 'B': info_.MainSuitShown = static_cast<std::uint8_t>(suit); return true;
    case 'C':
        if (!Controls(suit, rest)) return Fail(err::SuitControls, token), false;
        return true;
    case 'F':
    case 'P': {
        const PointRange r = PointsCode(rest, 0, 10, context_);
        // Points in a suit must fit 0 to 10. An empty code reads as 0 to 10, so "HP" alone passes.
        if (r.Error != 0 || r.Low < 0 || std::min(r.High, 10) < r.Low) {
            return Fail(err::SuitPoints, part), false;
        }
        // An 'F' code is stored with its letter, and a 'P' code without it: "P4-6" stores "4-6".
        SetShort(info_.SuitPointsCode[suit], kind == 'F' ? part : rest, BidInfoWidths::SuitPointsCode);
        return true;
    }
    case 'K': info_.KingInSuit[suit] = rest == "N" ? 0 : 1; return true;
    case 'L': info_.LongestSuitShown = static_cast<std::uint8_t>(suit); return true;
    case 'Q':
        if (!ValidQualityCode(rest)) return Fail(err::SuitQuality, token), false;
        SetShort(info_.SuitQualityCode[suit], rest, BidInfoWidths::SuitQualityCode);
        return true;
    // An unreadable stopper count becomes -7.
    case 'S': info_.Stopper[suit] = IntOr(rest, -7); return true;
    case 'T':
        if (rest.empty()) {
            info_.TrumpSuit = static_cast<std::uint8_t>(suit);
            info_.FitSuit = static_cast<std::uint8_t>(suit);
        } else if (rest == "N") {
            info_.TrumpCandidate[suit] = Denied;
        } else if (rest == "Y") {
            info_.TrumpCandidate.fill(Denied);
            info_.TrumpCandidate[suit] = ShownYes;
        } else if (rest == "O") {
            info_.TrumpChoice = suit;
        } else if (rest == "X") {
            // Adding 10 keeps the "X" choice apart from the "O" choice for the same suit.
            info_.TrumpChoice = suit + 10;
        } else {
            return Fail(err::TCode, token), false;
        }
        return true;
    case 'X': info_.PointsOutsideSuit[suit] = 1; return true;
    default: return Fail(err::SuitCode, token), false;
    }
}

void DefinitionApplier::Suit(int suit, std::string_view v, const std::string& token) {
    const auto slash = v.find('/');
    const std::string_view length = v.substr(0, slash);
    // An empty length, as in "H/T", leaves the shown length range untouched. "H5+" gives 5 to the
    // larger of 5 and the shown maximum, and "H4" gives exactly 4.
    if (!length.empty()) {
        const PointRange r = PointsCode(length, context_.Shown.MinLen[suit],
                                        context_.Shown.MaxLen[suit], context_);
        if (r.Error != 0) {
            Fail(err::SuitLength, token);
            return;
        }
        info_.MinLen[suit] = r.Low;
        info_.MaxLen[suit] = std::min(r.High, 13);
    }
    if (slash == std::string_view::npos) return;
    std::string_view rest = v.substr(slash + 1);
    // Parts are read left to right until one fails: "H5+/Q/T" sets length, quality and trump suit
    // in that order.
    while (true) {
        const auto next = rest.find('/');
        if (!SuitPart(suit, rest.substr(0, next), token)) return;
        if (next == std::string_view::npos) return;
        rest.remove_prefix(next + 1);
    }
}

// Expects a non-empty token, as DefinitionTokens produces. Multi-letter codes are tested first, so
// "CC3", "CTL…", "STOP2", "SHAPE…" and "NT" are not taken as suit or single-letter codes.
void DefinitionApplier::Token(const std::string& token) {
    const std::string_view t = token;
    if (StartsWith(t, "CC")) {
        // Only one digit is read: "CC3" gives 3, and "CC" or "CCX" fail.
        if (t.size() >= 3 && IsDigit(t[2])) info_.MinCoverCards = t[2] - '0';
        else Fail(err::CoverCards, token);
        return;
    }
    if (StartsWith(t, "CTL")) {
        const PointRange r =
            PointsCode(t.substr(3), context_.Shown.MinControls, context_.Shown.MaxControls, context_);
        if (r.Error != 0) {
            Fail(r.Error, token);
            return;
        }
        info_.MinControls = r.Low;
        info_.MaxControls = std::min(r.High, 12);
        return;
    }
    // Shorter "MDY" tokens are not skipped; they reach the switch, where 'M' is an unknown code.
    if (StartsWith(t, "MDY") && t.size() >= 5) return;  // date stamp of the definition pad
    if (t == "RULE15") {
        info_.Rule15 = 1;
        return;
    }
    if (t == "CBS") {
        Cue();
        return;
    }
    // "MINLEN" with nothing after it falls through to the switch and is reported as unknown.
    if (StartsWith(t, "MINLEN") && t.size() >= 7) {
        info_.MinLongest = IntOr(t.substr(6), 0);
        return;
    }
    if (StartsWith(t, "SHAPE") && t.size() >= 6) {
        info_.Shape = IntOr(t.substr(5), 0);
        return;
    }
    // Only suits the opponents have shown get the stopper count: "STOP1" after an opposing heart
    // bid sets Stopper for hearts to 1.
    if (StartsWith(t, "STOP") && t.size() == 5 && IsDigit(t[4])) {
        for (int s = 0; s < SuitCount; ++s) {
            if (context_.OpponentHasShownSuit[s]) info_.Stopper[s] = t[4] - '0';
        }
        return;
    }
    if (t == "NT") {
        Notrump();
        return;
    }
    // "NTY" sets NTChoice to NoSuit and "NTN" sets it to UnsetSuit.
    if (t == "NTY" || t == "NTN") {
        info_.NTChoice = t == "NTY" ? NoSuit : UnsetSuit;
        return;
    }
    // The text after the code letter, read by every case below.
    const std::string_view v = t.substr(1);
    switch (t[0]) {
    // Tokens are split on blanks and commas and upper-cased, so the explanation is a single
    // upper-case word.
    case '!': info_.Explanation = std::string(v); break;
    case '#':
        candidate_.RestartMarker = '#';
        candidate_.Meaning = meaning::RestartSequence;
        break;
    case '*': ForcedCall(v); break;
    // ApplyDefinition starts FourthSeat at 1, so it ends as 2 for "4Y", 0 for "4N" and 1 when
    // absent.
    case '4':
        if (v == "Y") info_.FourthSeat = 2;
        else if (v == "N") info_.FourthSeat = 0;
        else Fail(err::FourthSeat, token);
        break;
    case '@': SequenceRestart(); break;
    // 'A' and 'Y' both write AcesCode, so the later of the two tokens wins.
    case 'A':
    case 'Y':
        if (!ValidAceCode(v)) Fail(err::AceOrKing, token);
        else SetShort(info_.AcesCode, v, BidInfoWidths::CountCode);
        break;
    case 'B': info_.BalancedShown = 1; break;
    case 'C': Suit(Clubs, v, token); break;
    case 'D': Suit(Diamonds, v, token); break;
    case 'H': Suit(Hearts, v, token); break;
    case 'S': Suit(Spades, v, token); break;
    case 'K':
        if (!ValidAceCode(v)) Fail(err::AceOrKing, token);
        else SetShort(info_.KingsCode, v, BidInfoWidths::CountCode);
        break;
    case 'L': LosingTricks(v, token); break;
    case 'N':
        if (v == "TW") info_.NTStrength = 2;
        else if (v == "TS") info_.NTStrength = 1;
        else Fail(err::NTCode, token);
        break;
    case 'O':
        info_.PointsAreHCP = 1;
        Points(v, token);
        break;
    case 'P': Points(v, token); break;
    case 'Q': Queens(v, token); break;
    case 'R':
        // An unreadable adjustment is reported rather than taken as 0.
        // Scores run to a few hundred: a larger adjustment says no more and would overflow.
        if (const std::optional<int> adjust = ToInt(v)) {
            info_.ScoreAdjust = std::clamp(*adjust, -MaxScoreAdjust, MaxScoreAdjust);
        } else {
            Fail(err::UnknownCode, token);
        }
        break;
    case 'T': Totals(v, token); break;
    case 'U': info_.UnbalancedShown = 1; break;
    // Only the first character is checked against "NYBEFU"; the rest of the code is stored as
    // written.
    case 'V':
        if (!v.empty() && std::string_view("NYBEFU").find(v[0]) != std::string_view::npos) {
            SetShort(info_.VulCondition, v, BidInfoWidths::VulCondition);
        } else {
            Fail(err::Vulnerability, token);
        }
        break;
    case 'X': info_.Disabled = 1; break;
    // The required and excluded card conditions are tested by CombineAlternatives against the
    // card, through CardCondition.
    case '[': SetShort(info_.RequiredCard, v, BidInfoWidths::CardCondition); break;
    case '\\': SetShort(info_.SectionName, v, BidInfoWidths::SectionName); break;
    case '^': Cue(); break;
    case '{': SetShort(info_.ExcludedCard, v, BidInfoWidths::CardCondition); break;
    default: Fail(err::UnknownCode, token); break;
    }
}

// Per suit, the ranges of a meaning narrowed by what the player has already shown.
void NarrowByShown(TBidInfo& out, const TBidInfo& shown, const TBidInfo& meaning) {
    // The result always lies inside the shown range. Shown 12-17 with meaning 15-20 gives 15-17,
    // and meaning 20-22 gives 17-17. Out must be a separate object from shown: the loop reads
    // shown after writing out.
    for (int s = 0; s < SuitCount; ++s) {
        out.MinLen[s] = std::max(shown.MinLen[s], std::min(meaning.MinLen[s], shown.MaxLen[s]));
        out.MaxLen[s] = std::min(shown.MaxLen[s], std::max(meaning.MaxLen[s], shown.MinLen[s]));
        out.Stopper[s] = std::max(shown.Stopper[s], meaning.Stopper[s]);
        out.FirstControl[s] = meaning.FirstControl[s];
        out.SecondControl[s] = meaning.SecondControl[s];
        out.ThirdControl[s] = meaning.ThirdControl[s];
        out.SuitQualityCode[s] = QualityStrength(meaning.SuitQualityCode[s]) >=
                                         QualityStrength(shown.SuitQualityCode[s])
                                     ? meaning.SuitQualityCode[s]
                                     : shown.SuitQualityCode[s];
    }
    out.MinPts = std::max(shown.MinPts, std::min(meaning.MinPts, shown.MaxPts));
    out.MaxPts = std::min(shown.MaxPts, std::max(meaning.MaxPts, shown.MinPts));
    out.MinLosers = std::max(shown.MinLosers, std::min(meaning.MinLosers, shown.MaxLosers));
    out.MaxLosers = std::min(shown.MaxLosers, std::max(meaning.MaxLosers, shown.MinLosers));
}

// Widens the combination by one more acceptable alternative.
void Widen(TBidInfo& combined, const TBidInfo& alternative) {
    for (int s = 0; s < SuitCount; ++s) {
        combined.MinLen[s] = std::min(combined.MinLen[s], alternative.MinLen[s]);
        combined.MaxLen[s] = std::max(combined.MaxLen[s], alternative.MaxLen[s]);
        // An alternative without a stopper lowers the combination's stopper requirement.
        combined.Stopper[s] = std::min(combined.Stopper[s], alternative.Stopper[s]);
        for (auto controls : {&TBidInfo::FirstControl, &TBidInfo::SecondControl,
                               &TBidInfo::ThirdControl}) {
            // Controls on which the alternatives disagree become Unknown, since neither promise
            // then holds.
            if ((combined.*controls)[s] != (alternative.*controls)[s]) (combined.*controls)[s] = Unknown;
        }
        if (QualityStrength(alternative.SuitQualityCode[s]) <
            QualityStrength(combined.SuitQualityCode[s])) {
            combined.SuitQualityCode[s] = alternative.SuitQualityCode[s];
        }
    }
    combined.MinPts = std::min(combined.MinPts, alternative.MinPts);
    combined.MaxPts = std::max(combined.MaxPts, alternative.MaxPts);
    // An alternative whose loser range spans the whole 0 to MostLosers says nothing about losers,
    // so it is left out and does not erase the others' range.
    if (alternative.MaxLosers - alternative.MinLosers < MostLosers) {
        combined.MinLosers = std::min(combined.MinLosers, alternative.MinLosers);
        combined.MaxLosers = std::max(combined.MaxLosers, alternative.MaxLosers);
    }
}

// Of two ace or king codes the one that promises fewer. The code is kept as written, so "2+"
// stays "at least two" rather than turning into "exactly two".
void KeepWeakerCount(std::string& combined, const std::string& alternative) {
    // An empty code has value -1, so it replaces any code. Combined "2" with alternative "1+"
    // becomes "1+".
    if (CountCodeValue(alternative) < CountCodeValue(combined)) combined = alternative;
}

}  // namespace

std::string DefinitionErrorText(int error, std::string_view code) {
    static constexpr std::array<std::string_view, definition_error::Last + 1> texts = {
        "",
        "LTC mistake",
        "Suit length",
        "Suit code",
        "Controls in suit",
        "Points in suit",
        "Suit quality code",
        "Suit stoppers",
        "Unknown Bid Information code",
        "Maximum length is 5, i.e. mm-yy",
        "Lower pts can't be higher than high pts",
        "Illegal \"Points Code\"",
        "Illegal \"Vulnerability Code\"",
        "Illegal Ace or King Code",
        "Illegal Queen Code",
        "Illegal \"T\" Code",
        "Illegal 4th Suit code",
        "Illegal \"NT\" Code, must be W or S",
        "Illegal Cover Card Code, must be in integer",
    };
    // The table is indexed by the error number, so its order must follow definition_error's
    // numbering; 0 and out-of-range numbers give empty text.
    if (error <= 0 || error > definition_error::Last) return {};
    std::string text(texts[error]);
    // Only the suit-points error shows the faulty code, two carriage returns below the text.
    if (error == definition_error::SuitPoints) text += "\r\r" + std::string(code);
    return text;
}

std::string DefinitionErrorMessage(int error, std::string_view code, bool explaining,
                                   CallCode candidate) {
    // While explaining, the one-line form is returned; otherwise the bid is named on a first line,
    // separated by "\r".
    const std::string line = "Coding Error: " + DefinitionErrorText(error, code);
    if (explaining) return line;
    return "Bid: " + CallShortText(candidate) + "\r" + line;
}

std::vector<std::string> DefinitionTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    for (char c : text) {
        // Runs of separators make no empty tokens: "p12-14, h5+ OR nt" gives "P12-14", "H5+", "OR"
        // and "NT".
        if (c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n') {
            if (!current.empty()) tokens.push_back(std::move(current));
            current.clear();
        } else {
            current += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (!current.empty()) tokens.push_back(std::move(current));
    return tokens;
}

int AlternativeCount(const std::vector<std::string>& tokens) {
    if (tokens.empty()) return 0;
    // One more than the number of "OR" tokens, so "P12 OR" counts two alternatives, the second
    // empty.
    return 1 + static_cast<int>(std::count(tokens.begin(), tokens.end(), "OR"));
}

int ScoredAlternativeCount(const std::vector<std::string>& tokens) {
    return std::min(AlternativeCount(tokens), MaxAlternatives);
}

PointRange PointsCode(std::string_view code, int startLow, int startHigh,
                      const DefinitionContext& context) {
    // Starts from the given range, so codes that set only one end keep the other: "MIN" keeps
    // startLow and "MO2" keeps startHigh.
    PointRange r{startLow, startHigh, 0};
    // Anything longer than five characters is rejected before it is read, as in "MO123".
    if (code.size() > 5) {
        r.Error = definition_error::CodeTooLong;
        return r;
    }
    // Game and slam codes are totals less partner's points: with partner at 12-14, "INV" is 11-12
    // and "-INV" is 8-10.
    const int p = PartnerPoints(context.PartnerShown);
    const int px = context.PartnerShown.MaxPts;
    const int veryLight = context.VeryLightOpenings ? 11 : 12;
    const int ntLow = context.OneNTLow;
    const int ntHigh = context.OneNTHigh;
    int& low = r.Low;
    int& high = r.High;

    // While explaining, "CC" keeps the start range instead of taking the rules' range.
    if (code == "CC") {
        if (!context.Explaining) {
            low = context.RulesMinPts;
            high = context.RulesMaxPts;
        }
    } else if (code == "NF") {
        low = std::max(startLow, 5);
        // Low is never below 5 here, so high always becomes the smaller of 22 - p and low + 3.
        if (low > 0) high = std::min(22 - p, low + 3);
    } else if (code == "WK") {
        low = std::max(startLow, 0);
        high = std::max(22 - p, 6);
        if (low > 0) high = std::min(high, low + 3);
    } else if (code == "MIN") {
        high = startLow + 1;
    } else if (code == "MAX") {
        const int width = startHigh - startLow;
        // From 15-17 "MAX" gives 16-17, from 12-17 it gives 14-17, and from 15-16 it gives 16-16.
        low = width == 2 ? startLow + 1 : width > 2 ? startLow + 2 : startHigh;
    } else if (code == "-GF") {
        low = 5;
        high = 24 - p;
    } else if (code == "GF") {
        if (IsMinor(context.Shown.FitSuit)) {
            low = 28 - p;
            high = std::max(low + 3, 31 - px);
        } else {
            low = 26 - p;
            high = std::max(29 - p, 29 - px);
        }
    } else if (code == "GF+") {
        low = 25 - p;
    } else if (code == "INV") {
        low = 23 - p;
        high = low + 1;
    } else if (code == "MINV") {
        low = 25 - p;
        high = 26 - p;
    } else if (code == "INV+") {
        low = 23 - p;
    } else if (code == "-INV") {
        low = 20 - p;
        high = 22 - p;
    } else if (code == "ZINV") {
        low = 0;
        high = std::min(22 - p, 10);
    } else if (code == "NT") {
        low = ntLow;
        high = ntHigh;
    } else if (code == "NT1") {
        low = ntLow + 1;
        high = ntHigh + 1;
    } else if (code == "NT+") {
        low = ntHigh + 1;
        high = ntHigh + 3;
    } else if (code == "-NT") {
        low = veryLight;
        high = std::max(ntLow - 1, veryLight);
    } else if (code == "MGF" || code == "MST") {
        low = (code == "MGF" ? 27 : 29) - p;
        high = std::max(startHigh, low + 2);
    } else if (code == "-ST") {
        low = 25 - p;
        high = 30 - p;
    } else if (code == "ST" || code == "ST+") {
        low = 31 - p;
        high = std::max({37, startHigh, low});
    } else if (code == "SF" || code == "GST" || code == "GSF") {
        low = (code == "SF" ? 33 : code == "GST" ? 35 : 37) - p;
        high = 37;
    } else if (StartsWith(code, "MO")) {
        const std::string_view n = code.substr(2);
        // "MO2" gives a low of the opener's shown minimum + 2, and an unreadable number counts as
        // 0.
        low = (n.empty() ? 0 : IntOr(n, 0)) + context.OpenerShownMin;
    } else if (code.empty()) {
        low = -1;  // nothing to read
        high = -1;
    } else if (IsLetter(code[0])) {
        // A range of the card, taken as it stands.
        const auto bounds = context.CardBounds ? context.CardBounds(code) : std::nullopt;
        if (!bounds) {
            r.Error = definition_error::PointsCode;
            return r;
        }
        return PointRange{bounds->first, bounds->second, 0};
    } else if (code[0] == '-') {
        // "-9" lowers only the high end; a lone "-" ends up as the start high.
        high = IntOr(code.substr(1), -1);
    } else if (code.back() == '+') {
        const int n = IntOr(code.substr(0, code.size() - 1), -1);
        low = n;
        high = std::max(startHigh, n);
    } else if (const auto dash = code.find('-'); dash != std::string_view::npos) {
        low = IntOr(code.substr(0, dash), -1);
        high = IntOr(code.substr(dash + 1), -1);
    } else {
        // A bare number has at most two digits: "123" is reported as low above high.
        if (code.size() > 2) {
            r.Error = definition_error::LowAboveHigh;
            return r;
        }
        low = IntOr(code, -1);
        high = low;
    }
    // Unset ends were left at -1: an empty code ends as 0 to max(0, startHigh), and "12-" as 12 to
    // max(12, startHigh). A low above the high is pulled down to it.
    if (low < 0) low = 0;
    if (high < 0) high = std::max(low, startHigh);
    if (low > high) low = high;
    return r;
}

void ApplyDefinition(const std::vector<std::string>& tokens, int alternative,
                     const DefinitionContext& context, CandidateMeaning& candidate) {
    std::size_t pos = 0;
    // Skips to the alternative's first token by counting "OR"s. Asking for alternative 2 of "P12
    // OR P15" starts at "P15", and an alternative past the last leaves the candidate untouched.
    for (int seen = 1; seen < alternative; ++pos) {
        if (pos >= tokens.size()) return;  // no such alternative
        if (tokens[pos] == "OR") ++seen;
    }
    TBidInfo& info = candidate.Info;
    // The section name and action text set by an earlier alternative carry into later ones, since
    // Info is reset from Shown below.
    std::string section = alternative == 1 ? std::string() : info.SectionName;
    std::string action = alternative == 1 ? std::string() : info.ActionText;
    info = context.Shown;
    info.SectionName = std::move(section);
    info.ActionText = std::move(action);
    info.PointsAreHCP = 0;
    info.ExcludedCard.clear();
    // These fields are not taken from Shown: each definition starts with fourth-seat 1, points not
    // marked as HCP and no excluded card.
    info.FourthSeat = 1;
    // Switching a definition off or adjusting its score concerns this definition only; carried
    // over from Shown they would switch off or shift every later definition of the player.
    info.Disabled = 0;
    info.ScoreAdjust = 0;

    DefinitionApplier applier(context, candidate);
    // Stops at the next "OR" or the first error. ErrorState is not cleared here, so an error left
    // by an earlier call also stops token reading in this one.
    for (; pos < tokens.size() && tokens[pos] != "OR" && candidate.ErrorState == 0; ++pos) {
        applier.Token(tokens[pos]);
    }
    // Added after all the tokens, so an "R" token anywhere in the alternative counts, and it adds
    // to a forced-call score set by '*'.
    candidate.Score += info.ScoreAdjust;
}

void CombineAlternatives(const std::vector<std::string>& tokens, const std::vector<int>& scores,
                         const DefinitionContext& context, CandidateMeaning& candidate) {
    // With no accepted alternative, Info stays reset and the combination is just Shown, so the
    // result is the shown ranges.
    ResetBidInfo(candidate.Info, context.Shown.DealerSeat);
    TBidInfo combined = context.Shown;
    bool first = true;
    const int count = std::min(ScoredAlternativeCount(tokens), static_cast<int>(scores.size()));
    for (int i = 1; i <= count; ++i) {
        // The scores are indexed by alternative number minus one; only alternatives with a score
        // are looked at.
        if (scores[i - 1] == RejectedAlternativeScore) continue;
        ApplyDefinition(tokens, i, context, candidate);
        const TBidInfo& applied = candidate.Info;
        // The first accepted alternative starts the combination without any card check; only later
        // ones must meet their card conditions.
        if (first) {
            combined = applied;
            first = false;
            continue;
        }
        // An alternative that excludes a ticked card, or requires one that is not ticked, adds
        // nothing to the combination.
        if (!applied.ExcludedCard.empty() && CardCondition(applied.ExcludedCard, context.CardTicked)) {
            continue;
        }
        if (!applied.RequiredCard.empty() && !CardCondition(applied.RequiredCard, context.CardTicked)) {
            continue;
        }
        Widen(combined, applied);
        KeepWeakerCount(combined.AcesCode, applied.AcesCode);
        KeepWeakerCount(combined.KingsCode, applied.KingsCode);
    }
    // Candidate.Info still holds the last applied alternative, so fields NarrowByShown does not
    // set keep that alternative's values.
    NarrowByShown(candidate.Info, context.Shown, combined);
    candidate.Info.AcesCode = combined.AcesCode;
    candidate.Info.KingsCode = combined.KingsCode;
}

// Fields NarrowByShown does not set come from the new info. The new info is copied first so that
// shown can be replaced after narrowing.
void MergeShown(TBidInfo& shown, const TBidInfo& newInfo) {
    TBidInfo merged = newInfo;
    NarrowByShown(merged, shown, newInfo);
    shown = std::move(merged);
}

bool CardCondition(std::string_view condition,
                   const std::function<bool(std::string_view item)>& cardTicked) {
    bool anyOf = false;
    // A closing '}' asks for any item to be ticked; a closing ']', or no bracket, asks for all of
    // them.
    if (!condition.empty() && (condition.back() == '}' || condition.back() == ']')) {
        anyOf = condition.back() == '}';
        condition.remove_suffix(1);
    }
    bool any = false;
    bool all = true;
    while (!condition.empty()) {
        const auto end = condition.find_first_of("_,");
        const std::string_view item = condition.substr(0, end);
        if (!item.empty()) {
            // Items are split on '_' and ','. Empty items are ignored, and without a callback
            // every item counts as not ticked.
            const bool holds = cardTicked && cardTicked(item);
            any = any || holds;
            all = all && holds;
        }
        if (end == std::string_view::npos) break;
        condition.remove_prefix(end + 1);
    }
    // "A_B}" holds when A or B is ticked. An empty condition holds in all-mode and fails in
    // any-mode.
    return anyOf ? any : all;
}

// One of "AKQJT", or two digits 0 to 5 such as "32".
bool ValidQualityCode(std::string_view code) {
    if (code.size() == 1) return std::string_view("AKQJT").find(code[0]) != std::string_view::npos;
    return code.size() == 2 && code[0] >= '0' && code[0] <= '5' && code[1] >= '0' && code[1] <= '5';
}

// "2", "2+" and "<3" are valid; a count below five is the most "<" takes.
bool ValidAceCode(std::string_view code) {
    if (code.size() == 1) return code[0] >= '0' && code[0] <= '5';
    if (code.size() != 2) return false;
    if (code[1] == '+') return code[0] >= '0' && code[0] <= '5';
    return code[0] == '<' && code[1] >= '0' && code[1] <= '4';
}

int QualityStrength(std::string_view code) {
    // A letter ranks with the honour count that promises about as much: "A" with one of the top
    // one, "K" with one of the top two; "T" promises nothing.
    if (code.empty() || code[0] == '-') return 0;
    switch (code[0]) {
    case 'A': return 19;
    case 'K': return 18;
    case 'Q': return 14;
    case 'J': return 12;
    case 'T': return 1;
    default: break;
    }
    if (!ValidQualityCode(code)) return 0;
    const int x = code[0] - '0';
    const int y = code[1] - '0';
    // The first digit weighs ten times the second: "11" gives 19 like "A", "12" gives 18 like "K",
    // and "35" gives 35. A first digit of 0 gives 0.
    return x == 0 ? 0 : 10 * x - y + 10;
}

// "<n" promises nothing and is 0; a digit, with or without '+', is that digit; an empty or
// unreadable code is -1.
int CountCodeValue(std::string_view code) {
    if (code.empty()) return -1;
    if (code[0] == '<') return 0;
    return IsDigit(code[0]) ? code[0] - '0' : -1;
}

}  // namespace corvane

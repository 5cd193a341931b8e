/*
 * Answers the bidder's questions from the card of the current side, and keeps each side's notrump
 * structure and defences in step with both cards. Every query reads through Value, which is the
 * current card, so SelectSide must come first. An absent key reads as empty and simply fails a
 * test. UpdateDefences links the two sides: each side's 1NT lower bound, taken from its own card
 * and structure, decides whether the other side's card supplies its weak or its strong defence.
 */
#include "convention/ConventionCards.h"

#include "cards/CallText.h"
#include "convention/CardVocabulary.h"

#include <algorithm>
#include <charconv>

namespace corvane {

namespace {

// A whole-text decimal number with an optional sign, blanks around it allowed.
bool ParseInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a leading minus but not a plus, so the plus is stripped here; "+5"
    // gives 5, while "1 2" fails because the parse must consume all of the text.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string WithoutFiller(std::string_view text) {
    std::string s(text);
    // Removes every filler character, wherever it stands.
    std::erase(s, BoundFiller);
    return s;
}

}  // namespace

int ReadBound(std::string_view text) {
    int value = 0;
    return ParseInt(WithoutFiller(text), value) ? value : -1;
}

bool OpenerInFirstOrSecondSeat(std::span<const CallCode> calls) {
    const CallCode oneNT = BidCode(1, NoTrump);
    // With fewer than two calls there is nothing yet to rule the seat out, so the answer is true.
    return calls.size() < 2 || calls[0] == oneNT || (calls[0] == Pass && calls[1] == oneNT);
}

NTStructureChoice ChooseNTStructure(const NTStructureFacts& f) {
    // The order of these tests is the priority. The forcing-club relay wins unless the bidder's
    // own meanings are exactly the 1NT and forcing-club openings, and it does not start a 1NT
    // sequence.
    if (f.PartnerLastMeaningIs152 && !f.OwnMeaningsExactly42And133) return {ForcingClubStructure, false};
    // A 1NT opening is recognised before the overcall case, which would otherwise catch it too.
    if (f.AnyMeaning42) {
        if (f.BidderIsOpener) return {f.SecondRangeActive ? SecondRangeStructure : MainStructure, true};
        return {f.PartnerIsOpener ? DirectOvercallStructure : BalancingOvercallStructure, true};
    }
    // Reached only when no meaning is the 1NT opening. A Code of 0 in the final return keeps the
    // structure already in force.
    if (!f.AnyMeaning64Or72) {
        return {f.BidderIsFirstDefender ? DirectOvercallStructure : BalancingOvercallStructure, true};
    }
    return {};
}

void ConventionCards::ExchangeSides() {
    // The notrump structures stay with the seats; only the cards and their file names move. The
    // defences are then recomputed from the swapped cards.
    std::swap(cards_[0], cards_[1]);
    std::swap(states_[0].CardFileName, states_[1].CardFileName);
    UpdateDefences();
}

void ConventionCards::UpdateDefences() {
    for (int side = 1; side <= 2; ++side) {
        const ConventionCard& own = Card(side);
        SideNTState& state = State(side);
        // The structure code picks which lower-bound key of the side's own card is read; the main
        // structure reads ONAL.
        std::string_view lowKey = "ONAL";
        int low = 0;
        const char code = state.NTStructure.empty() ? MainStructure : state.NTStructure[0];
        switch (code) {
        case SecondRangeStructure: lowKey = "ONBL"; break;
        case DirectOvercallStructure: lowKey = "OVNL"; break;
        case BalancingOvercallStructure: lowKey = "BALL"; break;
        // The forcing-club structure has no card key, so its fixed lower bound is used instead.
        case ForcingClubStructure: lowKey = {}; low = ForcingClubNTLow; break;
        // An empty or unknown structure is reset to the main one here, before anything else reads
        // it.
        default: state.NTStructure = std::string(1, MainStructure); break;
        }
        // An unreadable bound gives -1, which is below any threshold and so counts as a weak
        // notrump.
        if (!lowKey.empty()) low = ReadBound(own.Value(lowKey));

        const int other = 3 - side;
        const ConventionCard& theirs = Card(other);
        int strong = DefaultStrongNTHCP;
        // The reset is needed because a partial parse writes its value: "15x" stores 15 in strong
        // before ParseInt reports failure.
        if (!ParseInt(theirs.Value("StrongNTHCP"), strong)) strong = DefaultStrongNTHCP;
        const bool weak = low < strong;
        SideNTState& defender = State(other);
        // The defending side's own card supplies its defence. For example, side 1 with ONAL "12"
        // against side 2 with StrongNTHCP "15" gives 12 < 15, so side 2 takes its VNTW text, cut
        // to 10 characters.
        defender.DirectDefence = theirs.Value(weak ? "VNTW" : "VNTS").substr(0, 10);
        defender.BalancingDefence = theirs.Value(weak ? "VNTWBAL" : "VNTSBAL").substr(0, 10);
    }
}

bool ConventionCards::SetNTStructure(int side, char code) {
    SideNTState& state = State(side);
    if (state.NTStructure.size() == 1 && state.NTStructure[0] == code) return false;
    state.NTStructure = std::string(1, code);
    UpdateDefences();
    return true;
}

bool ConventionCards::CardEquals(std::string_view key, std::string_view value) const {
    return Value(key) == value;
}

bool ConventionCards::CardTicked(std::string_view keyOrCondition) const {
    const size_t eq = keyOrCondition.find('=');
    // Only the first "=" splits the condition, so the value part may itself contain "=".
    if (eq == std::string_view::npos) return Value(keyOrCondition) == Ticked;
    return Value(keyOrCondition.substr(0, eq)) == keyOrCondition.substr(eq + 1);
}

bool ConventionCards::CardStructEquals(std::string_view suffix, std::string_view value) const {
    // For example, structure "M" and suffix ":1N2D" make the key "M:1N2D". An empty structure
    // leaves the bare suffix.
    std::string key = State(currentSide_).NTStructure;
    key += suffix;
    return Value(key) == value;
}

int ConventionCards::CardInt(std::string_view key) const {
    const std::string& text = Value(key);
    // One-digit bounds carry the "_" filler on either side.
    const std::string digits = text.size() == 2 ? WithoutFiller(text) : text;
    int value = 0;
    return ParseInt(digits, value) ? value : 0;
}

std::pair<int, int> ConventionCards::CardRange(std::string_view code) const {
    const std::string c(code);
    const int low = CardInt(c + "L");
    // A high bound that is missing or below the low one is raised to it: L "15" with no H gives
    // {15, 15}.
    return {low, std::max(low, CardInt(c + "H"))};
}

int ConventionCards::CheckedBound(const std::string& text, int top) {
    const int value = ReadBound(text);
    // The value is returned even when out of range, including -1, so callers still see what was
    // read.
    if (value < 0 || value > top) ErrorState = CardBoundError;
    return value;
}

int ConventionCards::CardLow(std::string_view code) {
    return CheckedBound(Value(std::string(code) + "L"), 30);
}

int ConventionCards::CardHigh(std::string_view code) {
    const std::string& text = Value(std::string(code) + "H");
    // An open-ended top and an empty high bound are both accepted without setting the error.
    if (text == "+UP" || text == "&UP") return TopBound;
    if (text.empty()) return 0;
    return CheckedBound(text, TopBound);
}

bool ConventionCards::CardCallAtLeast(std::string_view key, CallCode highestBid) const {
    const std::string& text = Value(key);
    // A text starting with the filler counts as unset, not as a call.
    if (text.empty() || text.front() == BoundFiller) return false;
    const CallCode call = CallFromText(text);
    if (call < FirstBid || call > BidCode(7, Hearts)) return false;
    return call >= highestBid;
}

CallCode ConventionCards::CardCall(std::string_view key) const {
    const std::string& text = Value(key);
    if (text.empty()) return Pass;
    const CallCode call = CallFromText(text);
    // Any code from NoCall upward maps to three spades.
    return call >= NoCall ? BidCode(3, Spades) : call;
}

CallCode ConventionCards::CardLevelLimit(std::string_view key) const {
    const std::string textKey = std::string(key) + "TEXT";
    const std::string& text = Value(textKey);
    // The TEXT key is used only when it holds a real bound, that is, when it is neither empty nor
    // UnsetBound.
    return CardCall(text.empty() || text == UnsetBound ? key : std::string_view(textKey));
}

std::string_view ConventionCards::ActiveOneNTRange(const OneNTSituation& s) const {
    const std::string& secondHigh = Value("ONBH");
    // Without a second range's high bound only the first range can be in force.
    if (secondHigh.empty() || secondHigh == UnsetBound) return "ONA";
    // Each ticked box names the one condition under which the second range applies. For example,
    // NTNV ticked while we are vulnerable falls back to "ONA".
    const bool fails = (CardTicked("NTNV") && s.WeVulnerable) ||
                       (CardTicked("NTVU") && !s.WeVulnerable) ||
                       (CardTicked("NT12") && !s.OpenerInFirstOrSecondSeat) ||
                       (CardTicked("NT34") && s.OpenerInFirstOrSecondSeat) ||
                       (CardTicked("NTTheyV") && !s.TheyVulnerable) ||
                       (CardTicked("NTTheyNV") && s.TheyVulnerable);
    return fails ? "ONA" : "ONB";
}

bool ConventionCards::TwoOverOneGameForcing() const {
    return CardEquals("2/1", "GF") || CardTicked("2/1GF");
}

bool ConventionCards::TwoOverOneForcingUnlessRebid() const {
    return CardEquals("2/1", "UNLESS") || CardTicked("GFUNLESS");
}

bool ConventionCards::OneMajorOneNTForcing() const {
    return CardEquals("1M1N", "F") || CardEquals("1M1N", "S");
}

bool ConventionCards::MinorRaiseForcing(CallCode rhoLastCall) const {
    if (rhoLastCall == Double) return false;
    // After a pass only inverted minor raises force. After a bid by the right-hand opponent, the
    // raise forces unless 1CO3C is "F".
    if (rhoLastCall == Pass) return CardEquals("1CFR", "INVMIN") || CardEquals("1CFR", "INVM");
    return !CardEquals("1CO3C", "F");
}

bool ConventionCards::UsesRKC(bool clubAsk) const {
    // A club ask counts only with key-card Gerber; the 4NT settings do not apply to it.
    if (clubAsk) return CardEquals("4C", "RKCG");
    return CardEquals("4N", "RKC") || CardEquals("4N", "RKC14");
}

bool ConventionCards::UsesGerber() const {
    return CardEquals("4C", "GERB") || CardEquals("4C", "RKCG");
}

bool ConventionCards::UsesJacobyTransfers() const {
    return CardStructEquals(":1N2D", "JACH") || CardStructEquals(":1N2H", "JACS");
}

bool ConventionCards::UsesLebensohl() const {
    return CardStructEquals(":LEBF", Ticked) || CardStructEquals(":LEBS", Ticked);
}

bool ConventionCards::CueBidIsMichaels(CueOver over) const {
    switch (over) {
    case CueOver::Minor: return CardEquals("MINQ", "MICH");
    case CueOver::Major: return CardEquals("MAJQ", "MICH");
    case CueOver::Artificial: return CardEquals("ARTQ", "MICH");
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

bool ConventionCards::WeakJumpShifts(bool rhoPassed) const {
    // The competitive box applies only when the right-hand opponent did not pass.
    return CardTicked("WJSA") || (CardTicked("WJSC") && !rhoPassed);
}

int ConventionCards::TwoLevelOpeningHigh(Strain suit) {
    switch (suit) {
    case Diamonds: return CardHigh("TDH");
    case Hearts: return CardHigh("THH");
    case Spades: return CardHigh("TSH");
    // Clubs and every other strain not listed read the club bound. Like any call through CardHigh,
    // this can set ErrorState.
    default: return CardHigh("TCH");
    }
}

}  // namespace corvane

/*
 * Builds and reads the "DK" message that carries the host's deck, and its rules, to a peer. Each
 * number in it is followed by '#'. The peer's version decides the contents: card values for peers
 * that are not MultiplayerPeer, card ids for every version but OldestVersion, and after the ids,
 * when asked for, side size, forced mask and two flags. ParseDeckMessage splits the text with
 * HashSeparatedNumbers and checks that the count of numbers matches that version. It rejects
 * values outside 1..13, ids outside 1..deckSize or repeated, values that differ from their id's
 * rank, and rule numbers out of range.
 */
#include "engine/DeckMessage.h"

#include "base/text/VbText.h"

#include <charconv>

namespace zarle {

namespace {

bool ValuesOnly(std::string_view version) {
    return version == OldestVersion;
}
bool SendsRules(std::string_view version) {
    return Val(version) >= Val(FirstRulesVersion);
}

// The whole trimmed piece must be a number that fits in int16. "12x" fails, and so does "+5",
// which from_chars does not read.
std::optional<int16_t> WholeNumber(std::string_view piece) {
    const std::string trimmed = Trim(piece);
    if (trimmed.empty()) return std::nullopt;
    int value = 0;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

// These are side sizes less one, so the allowed piles have 10, 15, 20 or 26 cards.
bool ValidSideSize(int sideSizeM1) {
    return sideSizeM1 == 9 || sideSizeM1 == 14 || sideSizeM1 == 19 || sideSizeM1 == 25;
}

} // namespace

std::string DeckMessage(const GameState& s, std::string_view version, int count, bool withRules) {
    std::string text;
    // Every number, the last included, is followed by '#', so a message ends with "#".
    auto add = [&text](int n) { text += Str(n) + "#"; };
    if (!MultiplayerPeer(version)) {
        for (int i = 1; i <= count; ++i) add(s.Deck(1, i));
    }
    if (!ValuesOnly(version)) {
        for (int i = 1; i <= count; ++i) add(s.Deck(0, i));
        if (withRules) {
            add(s.SideSizeM1);
            add(s.ForcedMask);
            add(ToVbBool(s.NoWildAce));
            add(ToVbBool(s.ShuffleApart));
        }
    }
    return "DK " + text;
}

// An empty piece between two hashes fails the parse, but an empty or blank tail after the last
// hash is allowed. "3#7#" gives {3, 7}, "3##7" fails and "" gives an empty list.
std::optional<std::vector<int16_t>> HashSeparatedNumbers(std::string_view text) {
    std::vector<int16_t> numbers;
    size_t start = 0;
    for (;;) {
        const size_t hash = text.find('#', start);
        const std::string_view piece =
            text.substr(start, hash == std::string_view::npos ? hash : hash - start);
        if (hash == std::string_view::npos) {
            if (!Trim(piece).empty()) {
                const auto n = WholeNumber(piece);
                if (!n) return std::nullopt;
                numbers.push_back(*n);
            }
            return numbers;
        }
        const auto n = WholeNumber(piece);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
        start = hash + 1;
    }
}

std::optional<DeckNumbers> ParseDeckMessage(std::string_view text, std::string_view peerVersion, int count,
                                            bool withRules, int deckSize) {
    const auto numbers = HashSeparatedNumbers(text);
    if (!numbers || count < 0) return std::nullopt;
    const bool withValues = !MultiplayerPeer(peerVersion);
    const bool withIds = !ValuesOnly(peerVersion);
    // With 104 cards and both values and ids, the first 208 numbers belong to the cards.
    const size_t cardNumbers = static_cast<size_t>(count) * ((withValues ? 1 : 0) + (withIds ? 1 : 0));
    if (numbers->size() < cardNumbers) return std::nullopt;
    const size_t extra = numbers->size() - cardNumbers;
    const bool readRules = withRules && withIds && SendsRules(peerVersion);
    // A rules-sending peer must add 3 or 4 numbers, the fourth being ShuffleApart. Otherwise up to
    // 4 extras are accepted only when rules were asked for with ids, and none at all in any other
    // case.
    if (readRules ? (extra < 3 || extra > 4) : extra > (withRules && withIds ? 4u : 0u)) return std::nullopt;

    DeckNumbers deck;
    deck.Cards.resize(static_cast<size_t>(count));
    // Ids are 1-based, so the table gets one extra entry.
    std::vector<bool> seen(static_cast<size_t>(deckSize) + 1, false);
    const size_t idsAt = withValues ? static_cast<size_t>(count) : 0;
    for (size_t i = 0; i < deck.Cards.size(); ++i) {
        const int16_t value = withValues ? (*numbers)[i] : 0;
        if (withValues && (value < 1 || value > 13)) return std::nullopt;
        if (!withIds) {
            // A values-only message puts the value in both fields of the card.
            deck.Cards[i] = CardRec{value, value};
            continue;
        }
        const int16_t id = (*numbers)[idsAt + i];
        if (id < 1 || id > deckSize || seen[id]) return std::nullopt;
        seen[id] = true;
        if (withValues && value != CardRank(id)) return std::nullopt;
        deck.Cards[i] = CardOfId(id);
    }
    if (readRules) {
        const auto* rules = numbers->data() + cardNumbers;
        // The forced mask must be 0..7. Any nonzero number after it counts as true for NoWildAce
        // and ShuffleApart.
        if (!ValidSideSize(rules[0]) || rules[1] < 0 || rules[1] > 7) return std::nullopt;
        deck.HasRules = true;
        deck.SideSizeM1 = rules[0];
        deck.ForcedMask = rules[1];
        deck.NoWildAce = rules[2] != 0;
        deck.HasShuffleApart = extra == 4;
        deck.ShuffleApart = extra == 4 && rules[3] != 0;
    }
    return deck;
}

} // namespace zarle

#include "persistence/profiles/WideFields.h"

#include "base/text/VbText.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <sstream>

namespace zarle {

namespace {

constexpr int16_t Highest = std::numeric_limits<int16_t>::max();
constexpr int16_t Lowest = std::numeric_limits<int16_t>::min();

// A field at an end of the range may hold a number that was cut.
bool AtAnEnd(int16_t field) {
    return field == Highest || field == Lowest;
}

// The whole numbers of a name, in order; nothing when it holds anything else.
std::optional<std::vector<int>> NumbersIn(const std::string& name) {
    std::istringstream text(name);
    std::vector<int> numbers;
    int number = 0;
    while (text >> number) numbers.push_back(number);
    if (!text.eof()) return std::nullopt;
    return numbers;
}

// Which fields the numbers of a name stand for: every field, or those at an end of the range.
std::vector<size_t> NamedFields(std::span<const int16_t> fields, size_t named) {
    std::vector<size_t> cut;
    for (size_t i = 0; i < fields.size(); ++i)
        if (AtAnEnd(fields[i])) cut.push_back(i);
    std::vector<size_t> every(fields.size());
    std::iota(every.begin(), every.end(), size_t{0});
    if (named == every.size()) return every;
    return named == cut.size() ? cut : std::vector<size_t>{};
}

} // namespace

int16_t CutToField(int whole) {
    return static_cast<int16_t>(std::clamp<int>(whole, Lowest, Highest));
}

std::string WholeNumbersName(std::span<const int> wholes, size_t width) {
    std::string every;
    std::string cut;
    for (const int whole : wholes) {
        every += Str(whole);
        if (AtAnEnd(CutToField(whole))) cut += Str(whole);
    }
    if (cut.empty()) return cut;
    if (every.size() <= width) return every;
    return cut.size() <= width ? cut : std::string();
}

std::vector<int> WholeNumbers(std::span<const int16_t> fields, const std::string& name) {
    std::vector<int> whole(fields.begin(), fields.end());
    const std::optional<std::vector<int>> numbers = NumbersIn(name);
    if (!numbers || numbers->empty()) return whole;
    const std::vector<size_t> named = NamedFields(fields, numbers->size());
    if (named.size() != numbers->size()) return whole;
    for (size_t k = 0; k < named.size(); ++k)
        if (CutToField((*numbers)[k]) != fields[named[k]]) return whole;
    for (size_t k = 0; k < named.size(); ++k) whole[named[k]] = (*numbers)[k];
    return whole;
}

} // namespace zarle

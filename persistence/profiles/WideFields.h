#pragma once
// Numbers wider than the 16-bit fields of the records that keep them: a place in twips ends some
// 2,184 pixels out in 16 bits, short of the right side of a large screen. Each field keeps its
// number cut to the 16-bit range, which is all that a program knowing only the fields reads: the
// nearest place it can hold. Once a number was cut, a name beside the fields keeps the whole numbers
// written as the files write numbers in names (" 33105 1500"), in the fields' order: those of every
// field where they fit in the name, else those of the fields that were cut. The name counts only
// while it agrees with the fields: a program that writes the fields alone leaves it as it was.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarle {

// The number a 16-bit field keeps: the whole number, or the end of the range nearest it.
int16_t CutToField(int whole);

// The name to keep beside fields that hold `wholes` cut: empty when none was cut, and when not even
// the cut numbers fit in `width` characters (the fields alone keep the nearest numbers then).
std::string WholeNumbersName(std::span<const int> wholes, size_t width);

// The whole numbers of `fields`, those that were cut taken from the name kept beside them.
std::vector<int> WholeNumbers(std::span<const int16_t> fields, const std::string& name);

template <size_t N>
std::array<int, N> WholeNumbers(const std::array<int16_t, N>& fields, const std::string& name) {
    const std::vector<int> whole = WholeNumbers(std::span<const int16_t>(fields), name);
    std::array<int, N> numbers{};
    for (size_t i = 0; i < N; ++i) numbers[i] = whole[i];
    return numbers;
}

} // namespace zarle

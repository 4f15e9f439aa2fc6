/*
 * Tests the text helpers. Str and CStr turn numbers into text; Val and ValInt16 read numbers
 * leniently. Trim and its kin strip blanks, and WriteFixedText and ReadFixedText move text in and
 * out of fixed byte fields one byte per character. ToVbBool and FromVbBool map booleans to and
 * from -1 and 0.
 */
#include "base/text/VbText.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace zarle;

TEST(VbText, StrPutsOneBlankBeforeNonNegativeNumbers) {
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(26), " 26");
    EXPECT_EQ(Str(-3), "-3");
    // CStr gives the digits with no sign blank.
    EXPECT_EQ(CStr(7), "7");
    EXPECT_EQ("Rules:" + Str(20) + " cards", "Rules: 20 cards");
}

TEST(VbText, ValIsLenient) {
    struct Case {
        const char* text;
        double value;
    };
    // Val skips leading blanks, tabs and line breaks and ignores blanks between digits ("1 2 3" is
    // 123). It stops at the first character that cannot continue a number, drops an exponent with
    // no digits ("1e" is 1) and reads &H and &O as hexadecimal and octal. "&HFFFF" gives -1, so a
    // hexadecimal value is taken as 16 bits.
    const std::array<Case, 17> cases{{
        {"", 0},
        {"abc", 0},
        {" 12", 12},
        {"\t\r\n 7#", 7},
        {"1 2 3", 123},
        {"-5", -5},
        {" -5#12#", -5},
        {"12abc", 12},
        {".5", 0.5},
        {"3.25x", 3.25},
        {"1e3", 1000},
        {"1e", 1},
        {"+", 0},
        {"--5", 0},
        {"&H10", 16},
        {"&HFFFF", -1},
        {"&O17", 15},
    }};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// A number too large for a double reads as 0 whatever its radix, never as infinity.
TEST(VbText, ValGivesZeroForANumberBeyondADouble) {
    // Each text overflows a double in its own radix: 400 nines, an exponent of 999, 300
    // hexadecimal digits (1200 bits) and 400 octal digits (1200 bits).
    const std::array<std::string, 4> texts{std::string(400, '9'), "1e999", "&H" + std::string(300, 'F'),
                                           "&O" + std::string(400, '7')};
    for (const auto& text : texts) {
        EXPECT_EQ(Val(text), 0) << text.substr(0, 8);
        EXPECT_EQ(ValInt16(text), 0) << text.substr(0, 8);
    }
}

TEST(VbText, ValInt16RoundsHalvesToEvenAndClamps) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values outside the 16-bit
    // range clamp to its ends instead of wrapping.
    EXPECT_EQ(ValInt16("2.5"), 2);
    EXPECT_EQ(ValInt16("3.5"), 4);
    EXPECT_EQ(ValInt16("99999"), 32767);
    EXPECT_EQ(ValInt16("-99999"), -32768);
    EXPECT_EQ(ValInt16("x"), 0);
}

TEST(VbText, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    // Only the blank character is trimmed; tabs stay.
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(LTrim("  x "), "x ");
    EXPECT_EQ(RTrim("  x "), "  x");
    EXPECT_EQ(Trim("    "), "");
}

TEST(VbText, FixedFieldsPadTrimAndTreatNulAsEnd) {
    std::array<uint8_t, 8> field{};
    WriteFixedText(field.data(), field.size(), "Zarle");
    EXPECT_EQ(std::string(field.begin(), field.end()), "Zarle   ");
    EXPECT_EQ(ReadFixedText(field.data(), field.size()), "Zarle");

    // Text longer than the field is cut to the field width, with no terminator.
    WriteFixedText(field.data(), field.size(), "a much longer name");
    EXPECT_EQ(std::string(field.begin(), field.end()), "a much l");

    // A zero byte ends the text before blanks are trimmed. A zero at the start gives an empty
    // string, and one after "ab" drops the bytes that follow it.
    field = {0, 'a', 'b', 'c', ' ', ' ', ' ', ' '};
    EXPECT_EQ(ReadFixedText(field.data(), field.size()), "");
    field = {' ', 'a', 'b', 0, 'x', 'x', 'x', 'x'};
    EXPECT_EQ(ReadFixedText(field.data(), field.size()), "ab");
}

TEST(VbText, FixedFieldsAreLatin1) {
    std::array<uint8_t, 6> field{};
    // Each character becomes one byte, and one with no single-byte form becomes '?'. Reading
    // converts back to the multi-byte form, so the accented letter returns as two bytes and the
    // '?' stays.
    WriteFixedText(field.data(), field.size(), "Jos\xC3\xA9\xE2\x82\xAC"); // José€
    EXPECT_EQ(field[3], 0xE9);
    EXPECT_EQ(field[4], '?');
    EXPECT_EQ(ReadFixedText(field.data(), field.size()), "Jos\xC3\xA9?");
    // FixedWidth pads the text with blanks to the width.
    EXPECT_EQ(FixedWidth("ab", 4), "ab  ");
}

// A character written with more bytes than it needs is no character: a line feed hidden that way
// must never come out as one, and a broken sequence never takes the line feed after it along.
TEST(VbText, OverlongUtf8IsNoCharacter) {
    // An overlong form becomes a single '?', and the character after it is kept.
    EXPECT_EQ(Utf8ToLatin1("a\xC0\x8A" "b"), "a?b");
    EXPECT_EQ(Utf8ToLatin1("\xE0\x80\x8A\xF0\x80\x80\x8A"), "??");
    EXPECT_EQ(Utf8ToLatin1("\xC3\xA9"), "\xE9");
    EXPECT_EQ(Utf8ToLatin1("ab\xD0\n"), "ab?\n") << "a broken sequence never swallows a line feed";
}

TEST(VbText, BooleansAndLineBreaks) {
    // True is -1 and false 0, and FromVbBool accepts 1 as true, not only -1.
    EXPECT_EQ(ToVbBool(true), -1);
    EXPECT_EQ(ToVbBool(false), 0);
    EXPECT_TRUE(FromVbBool(1));
    EXPECT_EQ(std::string("a") + std::string(CRLF) + "b", "a\r\nb");
    EXPECT_TRUE(EqualsNoCase("ZARLE", "zarle"));
    EXPECT_FALSE(EqualsNoCase("Zarle", "Zarl"));
}

#include "base/text/Latin1Letters.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarle;

// The first character a Latin-1 field cannot keep, named by its code whatever its length in UTF-8,
// so that a letter that looks Latin is told apart.
TEST(Latin1Letters, TheFirstCharacterNotKeptIsNamedByItsCode) {
    struct Case {
        std::string Text;
        std::string Named; // empty: every character is kept
    };
    const Case cases[] = {
        {"Zo\xC3\xAB 1.", ""},                                   // Zoë 1.
        {"\xCE\x9D\x69\x63\x6B", "\"\xCE\x9D\" (U+039D)"},       // Νick, a Greek capital Nu
        {"ab\xE2\x98\x83\xCE\xA3", "\"\xE2\x98\x83\" (U+2603)"}, // the snowman before the Σ
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\" (U+1F600)"},  // a face, four bytes
        {"tab\there", "\"\t\" (U+0009)"},
        {"cut \xCE", "\"\xCE\" (byte 0xCE)"}, // a character cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(NamedCharacter(FirstCharacterNotKept(c.Text)), c.Named);
    }
    EXPECT_TRUE(IsControlCharacter("\t"));
    EXPECT_TRUE(IsControlCharacter("\xC2\x85")); // U+0085, a line break
    EXPECT_FALSE(IsControlCharacter("\xCE\x9D"));
}

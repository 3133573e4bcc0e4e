#include "platform/text/letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MatchCase {
    const char* what;
    const char* typed;
    const char* stored;
    bool found;
};

// Typed on a Persian keyboard or an Arabic one, against names and descriptions as the
// books keep them.
const MatchCase kMatches[] = {
    { "keheh typed, Arabic kaf stored", "\u0628\u0627\u0646\u06A9", "\u0645\u0648\u062C\u0648\u062F\u064A \u0646\u0632\u062F \u0628\u0627\u0646\u0643 \u0647\u0627", true },
    { "Arabic kaf typed, keheh stored", "\u0628\u0627\u0646\u0643", "\u0628\u0627\u0646\u06A9 \u0645\u0644\u062A", true },
    { "Persian yeh typed, Arabic yeh stored", "\u0645\u0648\u062C\u0648\u062F\u06CC", "\u0645\u0648\u062C\u0648\u062F\u064A \u0646\u0642\u062F", true },
    { "Arabic yeh typed, Persian yeh stored", "\u0639\u0644\u064A", "\u062D\u0633\u0627\u0628 \u0639\u0644\u06CC", true },
    { "alef maksura stored for a final yeh", "\u0645\u0648\u0633\u06CC", "\u0645\u0648\u0633\u0649", true },
    { "Persian digits typed, Latin digits stored", "\u06F1\u06F2\u06F3", "cheque 123", true },
    { "Latin digits typed, Persian digits stored", "45", "\u0686\u06A9 \u06F4\u06F5", true },
    { "Arabic-Indic digits typed, Persian digits stored", "\u0667", "\u06F7", true },
    { "both forms mixed in one word", "\u06A9\u06CC\u0641", "\u0643\u064A\u0641 \u0686\u0631\u0645\u06CC", true },
    { "kaf is not gaf", "\u06A9", "\u06AF", false },
    { "yeh is not alef", "\u06CC", "\u0627", false },
    { "digits keep their values", "\u06F1\u06F2", "21", false },
    { "a text not there", "\u0628\u0627\u0646\u06A9", "\u0635\u0646\u062F\u0648\u0642", false },
    { "Latin text as it is", "abc", "xabcx", true },
    { "Latin case counts", "ABC", "abc", false },
};

TEST(LettersTest, TypedTextMatchesStoredTextWhateverTheLetterForms)
{
    for (const MatchCase& c : kMatches) {
        EXPECT_EQ(text::holds(c.stored, c.typed), c.found) << c.what;
        EXPECT_EQ(text::TypedText(c.typed).found_in(c.stored), c.found) << c.what;
    }
}

TEST(LettersTest, FoldingLeavesOtherLettersAndBrokenTextAlone)
{
    // Hamza forms, heh, gaf, tatweel and Latin beside folded letters.
    const std::string other = "\u0623\u0624\u0626\u0647\u06C0\u06AF\u0640 ab-12";
    EXPECT_EQ(text::folded_letters(other), other);
    // A lead byte cut off at the end, or followed by a Latin byte, is not a letter to fold.
    EXPECT_EQ(text::folded_letters("a\xDB"), "a\xDB");
    EXPECT_EQ(text::folded_letters("\xDA" "A"), "\xDA" "A");
    EXPECT_EQ(text::folded_letters("\u06A9\u06CC\u06F9\u0669"), "\u0643\u064A99");
}

TEST(LettersTest, NameBoxesKeepTheArabicLetters)
{
    EXPECT_EQ(text::arabic_letter("\u06CC"), "\u064A");
    EXPECT_EQ(text::arabic_letter("\u0649"), "\u064A");
    EXPECT_EQ(text::arabic_letter("\u06A9"), "\u0643");
    // Digits and other letters are typed as they are.
    for (const char* ch : { "\u06F1", "\u0627", "a", "\r", "" }) EXPECT_EQ(text::arabic_letter(ch), ch);
}

}  // namespace

#include "platform/case_fold.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseFold, LettersMatchWithoutRegardToCase) {
    const std::pair<const char*, const char*> same[] = {
        {"Quillfen", "QUILLFEN"},
        {"\xC3\x84rger", "\xC3\xA4RGER"},                        // A and a with diaeresis
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x82\xC3\x93" "D\xC5\xB9"},  // Latin Extended-A on both parities
        {"\xD0\x9F\xD0\x81", "\xD0\xBF\xD1\x91"},                // Cyrillic, with IO
        {"\xCE\xA3", "\xCF\x83"},                                // Greek sigma
        {"", ""},
    };
    for (const auto& [a, b] : same) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(Platform::EqualIgnoringCase(a, b));
    }
}

TEST(CaseFold, DifferentNamesDoNotMatch) {
    const std::pair<const char*, const char*> different[] = {
        {"Data", "Date"},
        {"Data", "Data2"},
        {"\xC3\x9F", "SS"},      // sharp s is not two letters
        {"\xC3\x97", "\xC3\xB7"},  // multiplication and division sign are not a pair
        {"[", "{"},
    };
    for (const auto& [a, b] : different) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(Platform::EqualIgnoringCase(a, b));
    }
}

}  // namespace

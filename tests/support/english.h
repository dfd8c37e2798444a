// Checks that a text the player is shown reads in English.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "state/translation.h"

namespace kontio::testing {

// The catalogue has English words of its own for the text.
inline void expectEnglish(std::string_view finnish) {
    const std::string english = translateTo("en", finnish);
    EXPECT_NE(english, finnish) << "no English for: " << finnish;
}

}  // namespace kontio::testing

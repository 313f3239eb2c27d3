/*
 * Checks how a SeasonFileError builds its message from the English text of its reason: %1 takes
 * the shown path, %2 the detail, and the full stop at the end goes. The first test derives the
 * expected message from that same text, so a new wording needs no change there; the second spells
 * one out.
 */
#include "platform/errors.h"

#include "platform/filesystem.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Reason = SeasonFileError::Reason;

TEST(SeasonFileError, TheMessageIsTheEnglishTextFilledInWithoutItsFullStop) {
    // The reasons are listed by hand, so a new one is covered only once it is added here.
    for (const Reason reason : {Reason::NotSeasonFile, Reason::TooLarge, Reason::Utf16,
                                Reason::HoldsNul, Reason::BlockNotClosed, Reason::NoSceneOrder}) {
        const std::string text(SeasonFileError::EnglishText(reason));
        ASSERT_TRUE(text.ends_with('.')) << text;
        ASSERT_NE(text.find("\"%1\""), std::string::npos) << text;
        const SeasonFileError error(reason, "rfm\\Cup.aos", "7");
        std::string expected = text.substr(0, text.size() - 1);
        expected.replace(expected.find("%1"), 2, ShownPath("rfm\\Cup.aos"));
        if (const auto detail = expected.find("%2"); detail != std::string::npos) {
            // Only some texts have a place for the detail, but Detail has to return it for each
            // reason.
            expected.replace(detail, 2, "7");
        }
        EXPECT_EQ(error.what(), expected);
        EXPECT_EQ(error.Why(), reason);
        EXPECT_EQ(error.Detail(), "7");
    }
}

TEST(SeasonFileError, IsAnErrorOfTheProgram) {
    // It is thrown as a SeasonFileError and expected as an Error, which handlers for the base type
    // rely on.
    EXPECT_THROW_MSG(throw SeasonFileError(Reason::NotSeasonFile, "Cup.aos"), Error,
                     "\"Cup.aos\" is not a season file");
}

} // namespace

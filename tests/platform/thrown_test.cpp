// The thrown-error helper the tests share: it passes on the error it names and fails, saying why,
// on every other outcome.

#include "platform/errors.h"
#include "support/thrown.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Wrapping the throw in a function gives the statement short text of its own, which the macro
// quotes when it fails.
void ThrowRead(const std::string& message) {
    throw ReadError(message);
}

void ThrowNothing() {}

} // namespace

TEST(ThrownMessage, PassesOnTheTypeWithEveryPart) {
    EXPECT_THROW_MSG(ThrowRead("\"a.txt\": gone"), ReadError, "\"a.txt\"", "gone");
    EXPECT_THROW_MSG(ThrowRead("\"a.txt\": gone"), Error, "gone"); // a base type catches too
    EXPECT_THROW_MSG(ThrowRead("\"a.txt\": gone"), ReadError, WholeMessage("\"a.txt\": gone"));
}

// EXPECT_NONFATAL_FAILURE passes when the statement gives exactly one non-fatal failure that
// contains the quoted text, so these cases also show that the macro lets a test go on.
TEST(ThrownMessage, EachOtherOutcomeFailsNamingTheStatementAndWhy) {
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(ThrowNothing(), ReadError, "x"),
                            "ThrowNothing()\n  threw nothing; expected ReadError");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(throw std::runtime_error("other"), ReadError, "x"),
                            "threw another error than ReadError: \"other\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(throw 3, ReadError, "x"),
                            "threw something that is no std::exception");
    // "a.txt" is found and "denied" is not, so the failure names the missing part. The message has
    // quotes of its own, hence the doubled ones.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_THROW_MSG(ThrowRead("\"a.txt\": gone"), ReadError, "a.txt", "denied"),
        "expected in it: \"denied\"\n  its message: \"\"a.txt\": gone\"");
    // The text is a part of the message, which would do without WholeMessage.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_THROW_MSG(ThrowRead("\"a.txt\": gone"), ReadError, WholeMessage("\"a.txt\"")),
        "expected the message: \"\"a.txt\"\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MSG(ThrowNothing(), ReadError, "x") << "case 7", "case 7");
}

TEST(ThrownError, GivesTheErrorOrNone) {
    const std::optional<ReadError> error = ThrownError<ReadError>([] { ThrowRead("gone"); });
    // An assertion, because the next line dereferences the optional.
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "gone");
    EXPECT_FALSE(ThrownError<ReadError>(ThrowNothing));
}

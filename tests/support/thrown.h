#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

// One way for a test to check a thrown error: its type and what its message says.
//
//   EXPECT_THROW_MSG(ReadWholeFile(path), ReadError, "\"" + path + "\"", std::strerror(EIO));
//   EXPECT_THROW_MSG(ParseWholeNumber("3 "), ConversionError,
//                    WholeMessage("\"3 \" is not a valid whole number"));
//
// The statement must throw ErrorType (or a type derived from it) with a message that holds every
// part given. A failure names the statement, the expected type and parts and the message thrown;
// more can be streamed after the macro, as after EXPECT_EQ.

// What the message must hold: a piece of it, or (WholeMessage) all of it.
struct MessagePart {
    MessagePart(std::string text) : Text(std::move(text)) {}
    MessagePart(const char* text) : Text(text) {}
    std::string Text;
    bool Whole = false;
};

// The message must be exactly this text.
MessagePart WholeMessage(std::string text);

// Whether the message holds every part; else the statement, the parts missed and the message.
::testing::AssertionResult MessageHolds(const char* statement, const char* errorType,
                                        const std::string& message,
                                        std::initializer_list<MessagePart> parts);

// What EXPECT_THROW_MSG checks: the statement (shown as written) throws ErrorType with every part.
template <typename ErrorType, typename Statement>
::testing::AssertionResult ThrowsWithMessage(Statement&& statement, const char* shown,
                                             const char* errorType,
                                             std::initializer_list<MessagePart> parts) {
    try {
        std::forward<Statement>(statement)();
    } catch (const ErrorType& error) {
        return MessageHolds(shown, errorType, error.what(), parts);
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << shown << "\n  threw another error than "
                                             << errorType << ": \"" << other.what() << "\"";
    } catch (...) {
        return ::testing::AssertionFailure()
               << shown << "\n  threw something that is no std::exception";
    }
    return ::testing::AssertionFailure() << shown << "\n  threw nothing; expected " << errorType;
}

#define EXPECT_THROW_MSG(statement, ErrorType, ...)                                                \
    switch (0)                                                                                     \
    case 0:                                                                                        \
    default:                                                                                       \
        if (const ::testing::AssertionResult thrown_ = ThrowsWithMessage<ErrorType>(               \
                [&] { statement; }, #statement, #ErrorType, {__VA_ARGS__})) {                      \
        } else                                                                                     \
            ADD_FAILURE() << thrown_.message()

// The error of type ErrorType that the statement throws, for tests that look at more than its
// message; none when the statement throws nothing. Any other error goes on to the test.
template <typename ErrorType, typename Statement>
std::optional<ErrorType> ThrownError(Statement&& statement) {
    try {
        std::forward<Statement>(statement)();
    } catch (const ErrorType& error) {
        return error;
    }
    return std::nullopt;
}

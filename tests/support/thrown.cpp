/*
 * Checks an error's message against the expected parts and words the failure. A part made by
 * WholeMessage must equal the message; other parts need only occur in it, in whatever order.
 */
#include "support/thrown.h"

MessagePart WholeMessage(std::string text) {
    MessagePart part(std::move(text));
    part.Whole = true;
    return part;
}

::testing::AssertionResult MessageHolds(const char* statement, const char* errorType,
                                        const std::string& message,
                                        std::initializer_list<MessagePart> parts) {
    // Gathers all misses before failing, so one run shows them together. Empty means success, also
    // when no parts were given.
    std::string missed;
    for (const MessagePart& part : parts) {
        const bool held =
            part.Whole ? message == part.Text : message.find(part.Text) != std::string::npos;
        if (!held) {
            missed += std::string(part.Whole ? "\n  expected the message: \""
                                             : "\n  expected in it: \"") +
                      part.Text + "\"";
        }
    }
    if (missed.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << statement << "\n  threw " << errorType << missed
                                         << "\n  its message: \"" << message << "\"";
}

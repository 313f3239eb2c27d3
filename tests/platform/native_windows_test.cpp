#include "platform/native_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SystemPathCase {
    const char* Name;
    // Read as UTF-8: the bytes C3 9F in the last case become the single U+00DF.
    std::string Native;
    std::wstring Expected;
};

class SystemPathTest : public ::testing::TestWithParam<SystemPathCase> {};

TEST_P(SystemPathTest, GivesTheDeviceFormOnlyToLongPaths) {
    EXPECT_EQ(win_detail::SystemPath(GetParam().Native), GetParam().Expected);
}

// With 3 characters before it and 6 after, "Long" comes to 259, which already counts as long.
const std::string kLong(250, 'x');
const std::wstring kWideLong(250, L'x');

INSTANTIATE_TEST_SUITE_P(
    Paths, SystemPathTest,
    ::testing::Values(SystemPathCase{"Short", "C:\\rF\\..\\a.txt", L"C:\\rF\\..\\a.txt"},
                      SystemPathCase{"Long", "C:\\" + kLong + "\\a.txt",
                                     L"\\\\?\\C:\\" + kWideLong + L"\\a.txt"},
                      SystemPathCase{"LongWithDots", "C:\\" + kLong + "\\b\\..\\.\\a.txt",
                                     L"\\\\?\\C:\\" + kWideLong + L"\\a.txt"},
                      SystemPathCase{"LongWithSlashes", "C:/" + kLong + "/a.txt",
                                     L"\\\\?\\C:\\" + kWideLong + L"\\a.txt"},
                      SystemPathCase{"LongNetwork", "\\\\server\\share\\" + kLong,
                                     L"\\\\?\\UNC\\server\\share\\" + kWideLong},
                      SystemPathCase{"LongDeviceFormKept", "\\\\?\\C:\\" + kLong + "\\..",
                                     L"\\\\?\\C:\\" + kWideLong + L"\\.."},
                      SystemPathCase{"LongNonAscii", "C:\\" + kLong + "\\Spa\xC3\x9F",
                                     L"\\\\?\\C:\\" + kWideLong + L"\\Spa\u00DF"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

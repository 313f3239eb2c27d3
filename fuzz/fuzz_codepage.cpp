// The code page border: in every supported code page, every byte text survives the way to UTF-8
// and back; any UTF-8 input converts without a crash. The first byte picks the code page.
#include "platform/codepage.h"
#include "support.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::array kCodePages = {874,  1250, 1251, 1252, 1253,
                                              1254, 1255, 1256, 1257, 1258};
    if (size == 0) {
        return 0;
    }
    SetCodePage(kCodePages[data[0] % kCodePages.size()]);
    const std::string_view text = AsText(data + 1, size - 1);
    const std::string utf8 = Utf8FromAnsi(text);
    if (AnsiFromUtf8(utf8) != text || !RepresentableInAnsi(utf8)) {
        std::abort();
    }
    const std::string back = AnsiFromUtf8(text);
    (void)RepresentableInAnsi(text);
    (void)back;
    return 0;
}

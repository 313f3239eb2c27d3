// The code page 1252 border: every byte text survives the way to UTF-8 and back; any UTF-8
// input converts without a crash.
#include "platform/text1252.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const std::string utf8 = Utf8FromCp1252(text);
    if (Cp1252FromUtf8(utf8) != text || !RepresentableInCp1252(utf8)) {
        std::abort();
    }
    const std::string back = Cp1252FromUtf8(text);
    (void)RepresentableInCp1252(text);
    (void)back;
    return 0;
}

#pragma once

#include <string>
#include <string_view>

// The program's own text files (settings.ini, paths.rF, language and points files) are text in
// the code page; an editor may have saved one as Unicode instead, with a byte-order mark or as
// UTF-8 without one (what Notepad writes today). Such a file is read for what it is and, when
// rewritten, keeps its form. A file without a mark is UTF-8 when it is well-formed UTF-8 and not
// plain ASCII: code page text beyond ASCII almost never is, and when it is, its bytes still come
// back unchanged.

enum class TextEncoding { CodePage, Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom };

struct DecodedText {
    std::string Text; // in the active code page, up to the first NUL
    TextEncoding Encoding = TextEncoding::CodePage;
    // Empty when Text is the whole file, faithfully; else why it is not ("it holds a NUL byte",
    // ...). Such a file must never be rewritten from Text: what Text lacks would be lost.
    std::string Problem;
};

DecodedText DecodeText(std::string_view bytes);

// The text (in the active code page) in the given form, with its byte-order mark if it has one.
std::string EncodeText(std::string_view text, TextEncoding encoding);

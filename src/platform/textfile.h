#pragma once

#include "platform/filesystem.h"
#include "platform/textencoding.h"
#include <cstddef>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Text files are read whole into lines: CR LF, a lone LF or a lone CR end a line, a NUL byte ends
// the text, a last line without a line end counts as a line, an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into the text, for readers that only look at them.
std::vector<std::string_view> SplitLineViews(std::string_view text);
// The first of those lines; empty when there is none.
std::string_view FirstLine(std::string_view text);

// Gives the same lines one at a time, so that a reader looking for one line splits no more of the
// text than it needs.
class LineReader {
  public:
    explicit LineReader(std::string_view text);
    // The next line; false after the last one.
    bool Next(std::string_view& line);

  private:
    const char* next_;
    const char* end_;
    const char* lf_ = nullptr; // the next LF at or after next_ once looked for, or end_
};

// Reads the whole file (a program path, see filesystem.h). Throws ReadError naming the file when
// it is missing or cannot be opened or read.
std::string ReadWholeFile(const std::string& path);
// The same into content, whose storage is reused: for loops that read many files. content is
// empty after a throw.
void ReadWholeFileInto(const std::string& path, std::string& content);
// ReadWholeFileInto for a file that may hold at most maxBytes. A larger one is not read: its size
// is asked before anything is read, and the read stops past maxBytes should it grow meanwhile;
// content is then empty and the result false.
bool ReadWholeFileUpTo(const std::string& path, std::size_t maxBytes, std::string& content);
// ReadWholeFileUpTo for a file whose kind holds at most maxBytes: a larger one throws
// FileTooLargeError naming the file and the limit (ByteLimitText) without being read, and a lack
// of memory for the content throws ReadError naming the file, so that one file's read problem
// never ends more than its own read.
void ReadWholeFileWithin(const std::string& path, std::size_t maxBytes, std::string& content);
// ReadWholeFileWithin for a file that may be missing: content is then empty (a folder counts as
// missing). Anything else that cannot be read, a pipe or a device included, still throws.
void ReadWholeFileIfPresent(const std::string& path, std::size_t maxBytes, std::string& content);
// The same for a file that a folder walk found (WalkedFolder::OpenFirstFile), read where the walk
// found it instead of looking its path up again.
void ReadWholeFileIfPresent(const FoundFile& file, std::size_t maxBytes, std::string& content);
// The message of that FileTooLargeError.
std::string FileTooLargeText(const std::string& path, std::size_t maxBytes);
// A number of bytes as a message gives it: "8 MiB", "64 KiB" or "100 bytes".
std::string ByteLimitText(std::size_t bytes);

// A file of the program's own read into lines: decoded first when it starts with a byte-order
// mark (see textencoding.h). Problem is not empty when the lines are not the whole file
// faithfully; such a file must not be rewritten from them.
struct TextLines {
    std::vector<std::string> Lines;
    TextEncoding Encoding = TextEncoding::CodePage;
    std::string Problem;
};
// A file larger than maxBytes throws FileTooLargeError (see ReadWholeFileWithin).
TextLines ReadTextLines(const std::string& path, std::size_t maxBytes);
// The message for a file that is not rewritten because its Problem would lose what it holds.
std::string UnfaithfulFileText(const std::string& path, const std::string& problem);
// The lines of ReadTextLines alone.
std::vector<std::string> ReadLines(const std::string& path, std::size_t maxBytes);

// Every line, the last included, ends in CR LF; no byte-order mark.
std::string JoinLines(const std::vector<std::string>& lines);

// What an atomic write does with a file that exists under its name.
enum class ExistingFile {
    Replace,
    // Never replaced: the write is then refused (false). The test and the rename are one step on
    // the disk, so a file that another program creates meanwhile is kept too.
    Keep,
};

// Writes atomically: a temporary file in the same folder, flushed to disk, then renamed over the
// target. On any failure the old file is left as it was, the temporary file is removed, and a
// FileCreateError naming the target is thrown. A link to a file in the path's folder (or below
// it) is written through, so the link stays; a link that leads anywhere else is refused, so that a
// write never lands outside its folder. The result is false only when ExistingFile::Keep met a
// file; on Windows a replace that another program's hold on the file (a scanner, an indexer, the
// game) refuses is tried again for a short while.
bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                     ExistingFile existing = ExistingFile::Replace);
bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                TextEncoding encoding = TextEncoding::CodePage,
                ExistingFile existing = ExistingFile::Replace);

// Throws the FileCreateError that WriteFileAtomic throws before writing anything when the path
// cannot be written: it names no file, a folder of that name or a read-only file is there, or it
// is a link that leads outside its folder. For asking before a question whose answer could not
// be carried out.
void CheckFileWritable(const std::string& path);

// Whether a new file can be created in the folder (a program path ending with a separator):
// creates an empty probe file there and removes it again. The fault hook sees the probe as
// CreateTemp with the probe file's native path.
bool FolderIsWritable(const std::string& folder);

// Asked before an existing file is replaced; false writes nothing.
using ConfirmOverwriteFn = std::function<bool()>;

// Saves a file of the program's making under a name the user typed: folder + fileName, where
// fileName ends with the given extension. The name must name a file inside the folder
// (CheckPlainFileName on the name before the extension, else InvalidNameError); the folder must
// exist, since it is never created (else FileCreateError); an existing file is replaced only when
// confirmOverwrite agrees, and only after CheckFileWritable found nothing against it. A file that
// another program creates under the name between the look and the write is not replaced either:
// confirmOverwrite is asked then. The write is atomic (WriteLines).
void SaveFileInFolder(const std::string& folder, const std::string& fileName,
                      std::string_view extension, const std::vector<std::string>& lines,
                      const ConfirmOverwriteFn& confirmOverwrite);
// The same for a text already laid out, written byte for byte.
void SaveTextInFolder(const std::string& folder, const std::string& fileName,
                      std::string_view extension, std::string_view bytes,
                      const ConfirmOverwriteFn& confirmOverwrite);

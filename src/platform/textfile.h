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
// ReadWholeFileInto for a file that may be missing: content is then empty. A file that exists but
// cannot be read still throws ReadError.
void ReadWholeFileIfPresent(const std::string& path, std::string& content);
// The same for a file that a folder walk found (WalkStep::Read), read where the walk found it
// instead of looking its path up again.
void ReadWholeFileIfPresent(const FoundFile& file, std::string& content);
// ReadWholeFileInto for a file that may hold at most maxBytes. A larger one is not read: its size
// is asked before anything is read, and the read stops past maxBytes should it grow meanwhile;
// content is then empty and the result false.
bool ReadWholeFileUpTo(const std::string& path, std::size_t maxBytes, std::string& content);

// A file of the program's own read into lines: decoded first when it starts with a byte-order
// mark (see textencoding.h). Problem is not empty when the lines are not the whole file
// faithfully; such a file must not be rewritten from them.
struct TextLines {
    std::vector<std::string> Lines;
    TextEncoding Encoding = TextEncoding::CodePage;
    std::string Problem;
};
TextLines ReadTextLines(const std::string& path);
// The message for a file that is not rewritten because its Problem would lose what it holds.
std::string UnfaithfulFileText(const std::string& path, const std::string& problem);
// The lines of ReadTextLines alone.
std::vector<std::string> ReadLines(const std::string& path);

// Every line, the last included, ends in CR LF; no byte-order mark.
std::string JoinLines(const std::vector<std::string>& lines);

// Writes atomically: a temporary file in the same folder, flushed to disk, then renamed over the
// target. On any failure the old file is left as it was, the temporary file is removed, and a
// FileCreateError naming the target is thrown.
void WriteFileAtomic(const std::string& path, std::string_view bytes);
void WriteLines(const std::string& path, const std::vector<std::string>& lines,
                TextEncoding encoding = TextEncoding::CodePage);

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
// confirmOverwrite agrees. The write is atomic (WriteLines).
void SaveFileInFolder(const std::string& folder, const std::string& fileName,
                      std::string_view extension, const std::vector<std::string>& lines,
                      const ConfirmOverwriteFn& confirmOverwrite);

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// One hierarchy for every error the program raises. Messages are text in the active code page (like
// all text in the program), say what failed and name the file or the text concerned.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file that exists could not be opened or read.
class ReadError : public Error {
  public:
    using Error::Error;
};

// A file is larger than the most its kind can hold, so it is refused without being read.
class FileTooLargeError : public ReadError {
  public:
    using ReadError::ReadError;
};

// A file could not be created or written (the old file, if any, is unchanged).
class FileCreateError : public Error {
  public:
    using Error::Error;
};

// A text that should hold a whole number does not.
class ConversionError : public Error {
  public:
    using Error::Error;
};

// A line past the end of a text was asked for (for example an unclosed block).
class LineIndexError : public Error {
  public:
    using Error::Error;
};

// A name that the user typed cannot name a file inside its folder.
class InvalidNameError : public Error {
  public:
    using Error::Error;
};

// A file that cannot be opened as a season, and why. Nothing has been changed when it is thrown.
class SeasonFileError : public Error {
  public:
    enum class Reason {
        NotSeasonFile,  // no RFM or no Season line
        TooLarge,       // larger than the file limit; Detail is the limit ("4 MiB")
        Utf16,          // UTF-16 text; seasons are 8-bit text
        HoldsNul,       // a NUL byte; Detail is its line number
        BlockNotClosed, // the Season, SeasonScoringInfo or SceneOrder block without its "}"
        NoSceneOrder    // cut before its SceneOrder block
    };
    // The message is the reason's English text without its full stop, filled in.
    SeasonFileError(Reason reason, std::string file, std::string detail = std::string());
    Reason Why() const { return reason_; }
    const std::string& File() const { return file_; }
    // The unclosed block's name, the limit or the line, as the reason says.
    const std::string& Detail() const { return detail_; }

    // The English text of the reason's message, "%1" for the file's name and "%2" for the
    // detail: the language files' built-in text.
    static std::string_view EnglishText(Reason reason);

  private:
    Reason reason_;
    std::string file_;
    std::string detail_;
};

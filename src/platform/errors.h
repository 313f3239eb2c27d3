#pragma once

#include <stdexcept>
#include <string>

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

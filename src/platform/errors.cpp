/*
 * Turns the reason for refusing a season file into its message: EnglishText picks the template,
 * and the constructor fills in the file and the detail.
 */
#include "platform/errors.h"

#include "platform/filesystem.h"
#include "platform/fillin.h"

SeasonFileError::SeasonFileError(Reason reason, std::string file, std::string detail)
    : Error([&] {
          // The base class is built before the members, so file and detail are still whole here;
          // they are moved from only afterwards.
          std::string message = FillIn(EnglishText(reason), ShownPath(file), detail);
          message.pop_back(); // the full stop: messages of errors end without one
          return message;
      }()),
      reason_(reason), file_(std::move(file)), detail_(std::move(detail)) {}

std::string_view SeasonFileError::EnglishText(Reason reason) {
    switch (reason) {
    case Reason::TooLarge:
        return "\"%1\" is not a season file: it is larger than %2.";
    case Reason::Utf16:
        return "\"%1\" is not a season file: it is UTF-16 text, and seasons are 8-bit text.";
    case Reason::HoldsNul:
        return "The season file \"%1\" is damaged: line %2 holds a NUL byte.";
    case Reason::BlockNotClosed:
        return "The season file \"%1\" is cut short: its block \"%2\" is not closed.";
    case Reason::NoSceneOrder:
        return "The season file \"%1\" is cut short: it has no block \"SceneOrder\".";
    case Reason::NotSeasonFile:
        // Leaves the switch for the general text below, which also serves a value that matches no
        // case.
        break;
    }
    return "\"%1\" is not a season file.";
}

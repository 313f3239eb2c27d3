#pragma once

#include "season/calendar.h"

#include <string>

// The calendar's text table drawn as a picture, for forums that take pictures only: the bytes of
// a PNG file.
std::string CalendarPicturePng(const Calendar& calendar);

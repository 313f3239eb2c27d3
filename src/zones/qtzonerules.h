#pragma once

#include "season/localtime.h"

#include <memory>
#include <string>
#include <vector>

// The zone rules of the system as QtCore reads them: the IANA database on Linux, the system's
// zone data (with QtCore's table from IANA names to Windows zones) on Windows. Names are UTF-8.

// The rules of the named zone ("Europe/Berlin", "UTC"); throws UnknownZoneError for a name that
// the system does not know.
std::unique_ptr<ZoneRules> ZoneNamed(const std::string& name);

// The IANA name of the system's own zone.
std::string SystemZoneName();

// Every zone name the system knows, sorted.
std::vector<std::string> KnownZoneNames();

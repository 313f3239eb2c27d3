#pragma once

#include "app/programfolder.h"

// The maker's web address, opened by a click on the main window's banner. The project has no
// public page yet, so until it has one this names the readme page, which is opened from the
// program folder (MainWindow::OpenMakerPage puts State.AppDir in front of it).
inline constexpr const char* MakerWebAddress = ReadmeFileName;

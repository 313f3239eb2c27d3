/*
 * Builds paths by plain concatenation, so appDir must already end with its separator.
 */
#include "app/programfolder.h"

std::string ReadmePath(const std::string& appDir) {
    return appDir + ReadmeFileName;
}

std::string LanguageFolder(const std::string& appDir) {
    return appDir + "langs\\";
}

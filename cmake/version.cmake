# The program's version, from project(... VERSION ...): version.h for the sources (in the
# build folder's include path), the readme page (copied into the program folder from there) and,
# on Windows, the resource script with the version information, the icon and the manifest of the
# executable.
configure_file(${calendora_root}/src/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
set(calendora_readme_page "${CMAKE_BINARY_DIR}/generated/Vexo Calendora - readme.htm")
configure_file("${calendora_root}/resources/Vexo Calendora - readme.htm.in"
               "${calendora_readme_page}" @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
if(WIN32)
    configure_file(${calendora_root}/resources/calendora.manifest.in
                   ${CMAKE_BINARY_DIR}/generated/calendora.manifest @ONLY)
    configure_file(${calendora_root}/resources/calendora.rc.in
                   ${CMAKE_BINARY_DIR}/generated/calendora.rc @ONLY)
endif()

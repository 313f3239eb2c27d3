# The JSON library's header from Debian's nlohmann-json3-dev (header-only). Only a folder that
# holds nothing but it is put on the include path, so that a cross build sees none of the host's
# other headers: the build folder gets a link to the installed header folder.
find_path(CALENDORA_JSON_HEADER_DIR json.hpp PATHS /usr/include/nlohmann NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH)
if(NOT CALENDORA_JSON_HEADER_DIR)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev (Debian) or set "
                        "CALENDORA_JSON_HEADER_DIR to the folder that holds json.hpp")
endif()
set(CALENDORA_JSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${CALENDORA_JSON_INCLUDE_DIR})
file(CREATE_LINK ${CALENDORA_JSON_HEADER_DIR} ${CALENDORA_JSON_INCLUDE_DIR}/nlohmann SYMBOLIC)

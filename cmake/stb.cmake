# The image library's headers from Debian's libstb-dev (header-only C). Only their own folder is
# put on the include path, so that a cross build sees none of the host's other headers.
find_path(CALENDORA_STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH)
if(NOT CALENDORA_STB_INCLUDE_DIR)
    message(FATAL_ERROR "stb_image.h not found: install libstb-dev (Debian) or set "
                        "CALENDORA_STB_INCLUDE_DIR to the folder that holds it")
endif()

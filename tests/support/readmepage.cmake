# Checks the readme page as the build configured it (the program folder, the install and the zip
# take this copy): its three mentions of the version (the heading, the example season file and the
# footer) give the project's version, and no placeholder is left.
file(READ "${PAGE}" page)
if(page MATCHES "@[A-Za-z_]+@")
    message(FATAL_ERROR "\"${PAGE}\" still holds a placeholder: ${CMAKE_MATCH_0}")
endif()
string(REPLACE "." "\\." version "${VERSION}")
foreach(mention "Calendora <small>${version}</small></h1>" "Calendora ${version}\r?\n"
                "Calendora ${version} &middot;")
    if(NOT page MATCHES "${mention}")
        message(FATAL_ERROR "\"${PAGE}\" lacks \"${mention}\"")
    endif()
endforeach()

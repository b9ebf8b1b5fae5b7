# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack when it makes the Debian package: the Depends computed from
# the program and its update helper, the Recommends from the task module (minus what the program
# already depends on), each with dpkg-shlibdeps, as CPack would for the
# whole package.

# The shlibs:Depends of the binaries (a list).
function(tollvik_shlibdeps binary out)
    set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
    file(MAKE_DIRECTORY ${work}/debian)
    file(WRITE ${work}/debian/control "")
    execute_process(COMMAND dpkg-shlibdeps -O ${binary}
                    WORKING_DIRECTORY ${work}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-shlibdeps ${binary}: ${errors}")
    endif()
    string(REGEX MATCH "shlibs:Depends=[^\n]*" line "${output}")
    string(REPLACE "shlibs:Depends=" "" line "${line}")
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

cmake_policy(SET CMP0057 NEW) # if(IN_LIST)
if(CPACK_GENERATOR STREQUAL "DEB")
    tollvik_shlibdeps("${CPACK_TOLLVIK_PROGRAM}" program)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_TOLLVIK_DEPENDS}, ${program}")
    set(recommends "")
    if(CPACK_TOLLVIK_TASK_MODULE)
        set(depended "")
        string(REPLACE ", " ";" program "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
        foreach(dependency IN LISTS program)
            string(REGEX MATCH "^[^ ]+" name "${dependency}")
            list(APPEND depended "${name}")
        endforeach()
        tollvik_shlibdeps(${CPACK_TOLLVIK_TASK_MODULE} module)
        string(REPLACE ", " ";" module "${module}")
        foreach(dependency IN LISTS module)
            string(REGEX MATCH "^[^ ]+" name "${dependency}")
            if(NOT name IN_LIST depended)
                list(APPEND recommends "${dependency}")
            endif()
        endforeach()
    endif()
    list(APPEND recommends ${CPACK_TOLLVIK_RECOMMENDS})
    list(JOIN recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
endif()

# Checks that no source file includes through "..": a library's include path
# offers only its own folder and those below, and "editor/../editorapp/App.h"
# would climb out of it past what the build enforces.
#   cmake -DROOT=<project folder> -DFOLDER=<folder in it> [-DEXPECT=<file:line;...>]
#         -P climbingincludes.cmake
# Every .h and .cpp under FOLDER is read. Without EXPECT, any such include
# fails the check, named as file:line (relative to ROOT). With EXPECT, the
# lines found must be exactly those: the check tried on lines made to be
# refused or let pass.

file(GLOB_RECURSE sources LIST_DIRECTORIES false "${ROOT}/${FOLDER}/*.h" "${ROOT}/${FOLDER}/*.cpp")
list(SORT sources)
if(NOT sources)
    message(FATAL_ERROR "No .h or .cpp files under ${ROOT}/${FOLDER}")
endif()

# The file is cut into lines through a CMake list, so what would split or
# join list items there is swapped for stand-ins first; a backslash keeps a
# stand-in of its own, since one at a line's end carries the line on.
string(ASCII 1 backslash)
set(directive "^[ \t]*#[ \t]*include(_next)?[ \t]*(\"[^\"]*\"|<[^>]*>)")
set(found)
set(report)
foreach(source IN LISTS sources)
    file(READ "${source}" text)
    if(NOT text MATCHES "include")
        continue()
    endif()
    string(REPLACE "\\" "${backslash}" text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE ";" ":" text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    file(RELATIVE_PATH name "${ROOT}" "${source}")

    set(number 0)
    set(joined "")
    set(first 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(joined STREQUAL "")
            set(first ${number})
        endif()
        # A line ending in a backslash goes on in the next: one directive,
        # named by its first line.
        if(line MATCHES "${backslash}$")
            string(REGEX REPLACE "${backslash}$" "" line "${line}")
            string(APPEND joined "${line}")
            continue()
        endif()
        string(APPEND joined "${line}")
        set(line "${joined}")
        set(joined "")

        # Comments between the "#" and the name may hide the word include.
        string(REGEX REPLACE "/[*]([^*]|[*]+[^*/])*[*]+/" " " line "${line}")
        if(line MATCHES "${directive}")
            set(path "${CMAKE_MATCH_2}")
            string(FIND "${path}" ".." at)
            if(NOT at EQUAL -1)
                string(REPLACE "${backslash}" "\\" shown "${line}")
                list(APPEND found "${name}:${first}")
                string(APPEND report "  ${name}:${first}: ${shown}\n")
            endif()
        endif()
    endforeach()
endforeach()

if(DEFINED EXPECT)
    if(NOT found STREQUAL EXPECT)
        message(FATAL_ERROR "Includes through \"..\" found:\n${report}"
                            "expected exactly: ${EXPECT}")
    endif()
elseif(found)
    message(FATAL_ERROR "Includes through \"..\" climb out of a library's own folders; "
                        "name the file from a folder the library may use:\n${report}")
endif()

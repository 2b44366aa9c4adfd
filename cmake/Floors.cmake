# hexwick_floor(<target> FOLDERS <folder>... [EXCEPT <regex>] [ON <target>...] [USES <library>...])
#
# A static library of every source under the folders. It stands ON lower floors, which its users see
# too, and USES libraries that stay its own business.
function(hexwick_floor target)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "EXCEPT" "FOLDERS;ON;USES")
    list(TRANSFORM floor_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(floor_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${floor_EXCEPT})
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${floor_ON} PRIVATE ${floor_USES})
    hexwick_sanitize(${target})
endfunction()

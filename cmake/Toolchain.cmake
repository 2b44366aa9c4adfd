# How everything is compiled and linked, and where it lands.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(HEXWICK_RES_DIR ${PROJECT_BINARY_DIR}/res)

# Line tables are enough for a stack trace, and cost little to compile.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

option(HEXWICK_WERROR "Treat warnings as errors" ON)
option(HEXWICK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(HEXWICK_FUZZ "With the sanitizers, build for libFuzzer" OFF)

# Designated initialisers leave out what keeps its default, and g++ 12 sees overlaps in std::string's
# concatenation that aren't there.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<BOOL:${HEXWICK_WERROR}>:-Werror>)
# A seed gives the same game under every compiler only if none of them fuses multiplies and adds.
add_compile_options(-ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Builds `target` with the sanitizers when they are on.
function(hexwick_sanitize target)
    if(HEXWICK_SANITIZE)
        set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                  $<$<BOOL:${HEXWICK_FUZZ}>:-fsanitize=fuzzer-no-link>)
        target_compile_options(${target} PRIVATE ${flags} -O1 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE ${flags})
    endif()
endfunction()

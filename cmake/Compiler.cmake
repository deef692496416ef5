# Compiler flags, the compiler cache and the precompiled headers.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The game's rules rely on wrapping 32-bit integers and on single precision at every step.
set(COMMON_FLAGS -std=c++20 -fwrapv -ffp-contract=off -fPIC -fno-semantic-interposition -pthread)
add_link_options(-fuse-ld=lld-19 -pthread)
add_link_options(LINKER:--allow-shlib-undefined LINKER:-z,lazy LINKER:-z,pack-relative-relocs)

# Code is compiled in one of two ways: "fast" to run (the engine, the tools) or "quick" to build (the game, the tests).
if(VANTRELL_DEV)
    set(SANITIZERS -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=undefined)
    list(APPEND COMMON_FLAGS ${SANITIZERS} -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${SANITIZERS})
    add_compile_definitions(VANTRELL_DEV)
    set(OPTIMISATION_fast -O1)
    set(OPTIMISATION_quick -O0)
else()
    set(OPTIMISATION_fast -O2)
    set(OPTIMISATION_quick -O2)
endif()

# The precompiled headers are made with the same flags, the fuzzers' coverage among them.
if(VANTRELL_FUZZ)
    list(APPEND COMMON_FLAGS -fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()
add_compile_options(${COMMON_FLAGS} -Wall -Wextra -Werror -Wno-missing-designated-field-initializers)
include_directories(${CMAKE_SOURCE_DIR})

# These settings make the cache's keys independent of the checkout's place, so a second checkout builds from it.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
    set(BUILD_CACHE_DIR $ENV{XDG_CACHE_HOME}/vantrell-build)
else()
    set(BUILD_CACHE_DIR $ENV{HOME}/.cache/vantrell-build)
endif()

# Precompiles `header` in the user's cache folder, where every checkout finds the same file, and names it in `result`.
function(precompile_header header optimisation result)
    file(READ ${header} text)
    set(flags ${COMMON_FLAGS} ${optimisation})
    # The compiler refuses a precompiled header once a library that it was made from has been upgraded.
    execute_process(COMMAND dpkg-query --show clang-19 libc6-dev libstdc++-12-dev libfmt-dev libglm-dev libgtest-dev
                    OUTPUT_VARIABLE versions ERROR_QUIET)
    string(SHA1 key "${text} ${CMAKE_CXX_COMPILER_VERSION} ${flags} ${versions}")
    set(folder ${BUILD_CACHE_DIR}/headers/${key})

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/Libraries.pch)
        message(STATUS "Precompiling ${header} (${optimisation})")
        file(WRITE ${folder}/Libraries.h "${text}")
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                    -x c++-header ${folder}/Libraries.h -o ${folder}/Libraries.pch
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${folder}/Libraries.pch)
    set(${result} ${folder}/Libraries.pch PARENT_SCOPE)
endfunction()

precompile_header(${CMAKE_CURRENT_LIST_DIR}/Libraries.h ${OPTIMISATION_fast} HEADER_fast)
precompile_header(${CMAKE_CURRENT_LIST_DIR}/Libraries.h ${OPTIMISATION_quick} HEADER_quick)
set(OPTIMISATION_test ${OPTIMISATION_quick})
precompile_header(${CMAKE_CURRENT_LIST_DIR}/TestLibraries.h ${OPTIMISATION_test} HEADER_test)

# Compiles `target` as "fast", "quick" or "test" code.
function(compile_as target kind)
    target_compile_options(${target} PRIVATE ${OPTIMISATION_${kind}}
                           "SHELL:-Xclang -fno-pch-timestamp" "SHELL:-include-pch ${HEADER_${kind}}")
endfunction()

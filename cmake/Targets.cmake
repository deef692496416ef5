# Sources are found, never listed.

# Every .cpp file below `folder`, except the programs' main.cpp.
function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the sources below `folder`. It is shared, so that components register themselves without being named
# anywhere and a change relinks one file, not every program.
function(add_folder_library name folder kind)
    find_sources(sources ${folder})
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
    compile_as(${name} ${kind})
endfunction()

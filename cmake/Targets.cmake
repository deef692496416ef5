# Sources are found, never listed.

# Every .cpp file below `folder`, except the programs' main.cpp.
function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Every .glsl file below `folder` becomes a string literal that the sources beside it include, as
# "<path of the file>.inc": the shaders live in files of their own, and the programs carry them. Only those sources
# see the folder of the literals, so that the others' commands, and so their cached objects, stay as they were.
function(embed_shaders target folder)
    file(GLOB_RECURSE shaders CONFIGURE_DEPENDS ${folder}/*.glsl)
    set(embedded ${CMAKE_BINARY_DIR}/embedded)
    foreach(shader IN LISTS shaders)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${shader})
        set(output ${embedded}/${relative}.inc)
        add_custom_command(OUTPUT ${output}
                           COMMAND ${CMAKE_COMMAND} -DSOURCE=${shader} -DOUTPUT=${output}
                                   -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
                           DEPENDS ${shader} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
                           COMMENT "Embedding ${relative}")
        target_sources(${target} PRIVATE ${output})
        get_filename_component(shader_folder ${shader} DIRECTORY)
        list(APPEND shader_folders ${shader_folder})
    endforeach()
    list(REMOVE_DUPLICATES shader_folders)
    foreach(shader_folder IN LISTS shader_folders)
        file(GLOB beside ${shader_folder}/*.cpp)
        set_source_files_properties(${beside} PROPERTIES INCLUDE_DIRECTORIES ${embedded})
    endforeach()
endfunction()

# A library binds what it defines to its own definitions, so that the loader need not look its symbols up as the
# program starts (tens of thousands of them, most of the time before `main`), but for the variables that another
# library or a program may define too, those of inline functions and templates (`FieldTypeInstance<T>` among them):
# each of those stays one, wherever it is defined. The linker takes their list from the library's objects.
function(bind_within_library name)
    set(objects ${CMAKE_CURRENT_BINARY_DIR}/${name}-objects.txt)
    set(variables ${CMAKE_CURRENT_BINARY_DIR}/${name}-shared-variables.list)
    file(GENERATE OUTPUT ${objects} CONTENT "$<JOIN:$<TARGET_OBJECTS:${name}>,\n>\n")
    add_custom_command(TARGET ${name} PRE_LINK
                       COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/shared-variables.sh ${CMAKE_NM} ${objects} ${variables}
                       VERBATIM)
    target_link_options(${name} PRIVATE LINKER:--dynamic-list=${variables})
endfunction()

# A library of the sources below `folder`, but for those below the subfolders listed after `kind`. It is shared, so
# that components register themselves without being named anywhere and a change relinks one file, not every program.
function(add_folder_library name folder kind)
    find_sources(sources ${folder})
    foreach(left_out IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${left_out}/")
    endforeach()
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    bind_within_library(${name})
    compile_as(${name} ${kind})
    embed_shaders(${name} ${folder})
endfunction()

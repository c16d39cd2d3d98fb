# Layers the compiler enforces, as the layer table (cmake/layers.txt) says.
#
# Includes: a layer's target publishes only its own folder. Its include path
# is a folder of the build holding a single link named after the layer, so
# "platform/LayoutWindow.h" resolves wherever dict_platform is linked, and
# "windows/WindowOwner.h" does not resolve inside platform/: the compiler stops.
#
# Links: once every layer is added, dict_check_layer_links() compares each
# layer target's own links with the layers its row names and stops the
# configuration at the first link that climbs.

# Sets OUT to the include folder that holds only FOLDER (a folder of the
# source root): "FOLDER/..." resolves there and nothing else does.
function(dict_layer_include_dir out folder)
    set(dir ${PROJECT_BINARY_DIR}/layer-includes/${folder})
    if(NOT EXISTS ${dir}/${folder})
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
    set(${out} ${dir} PARENT_SCOPE)
endfunction()

# Marks TARGET as code of LAYER (a folder of the source root) and gives it,
# and whatever links it, that folder's headers and no other's.
function(dict_layer target layer)
    dict_layer_include_dir(export_dir ${layer})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${export_dir})
    elseif(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${export_dir})
    else()
        target_include_directories(${target} PUBLIC ${export_dir})
    endif()
    set_property(TARGET ${target} PROPERTY DICT_LAYER ${layer})
    set_property(GLOBAL APPEND PROPERTY DICT_LAYER_TARGETS ${target})
endfunction()

# Reads the layer table (cmake/layers.txt) into DICT_USES_<folder> (the
# folders a layer may use; "everything" for any) and DICT_LAYER_ROWS (every
# folder named) in the caller's scope.
function(dict_read_layer_table)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/layers.txt rows REGEX "^[^#].*:")
    set(all)
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^([^:]*):(.*)$" _ "${row}")
        separate_arguments(folders UNIX_COMMAND "${CMAKE_MATCH_1}")
        separate_arguments(uses UNIX_COMMAND "${CMAKE_MATCH_2}")
        foreach(folder IN LISTS folders)
            set(DICT_USES_${folder} "${uses}" PARENT_SCOPE)
            list(APPEND all ${folder})
        endforeach()
    endforeach()
    set(DICT_LAYER_ROWS "${all}" PARENT_SCOPE)
endfunction()

function(dict_check_layer_links)
    dict_read_layer_table()
    get_property(targets GLOBAL PROPERTY DICT_LAYER_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(layer ${target} DICT_LAYER)
        if(NOT layer IN_LIST DICT_LAYER_ROWS)
            message(FATAL_ERROR "layers: ${target} is code of ${layer}/, which has no row in "
                "the layer table (cmake/layers.txt)")
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            if(NOT TARGET ${link})
                continue()
            endif()
            get_target_property(used ${link} DICT_LAYER)
            if(NOT used OR used STREQUAL layer OR DICT_USES_${layer} STREQUAL "everything"
                    OR used IN_LIST DICT_USES_${layer})
                continue()
            endif()
            string(REPLACE ";" "/ " may "${DICT_USES_${layer}}")
            if(may)
                set(may "may use only ${may}/")
            else()
                set(may "may use no other layer")
            endif()
            message(FATAL_ERROR "layers: ${target} (${layer}/) links ${link} (${used}/), but ${layer}/ "
                "${may} (cmake/layers.txt)")
        endforeach()
    endforeach()
endfunction()

cmake_language(DEFER CALL dict_check_layer_links)

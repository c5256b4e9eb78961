# Which layer may include what. The layers, lowest first:
#   core   Qt Core only: file formats, the catalogue, the test session, the host services' seam
#   sound  core, libpulse and libespeak-ng: decoding, the output stream, capture, the voice
#   print  core and Qt GUI: the printed pages
#   gui    everything: the main window, the dialogs, the real host services
# Qt Widgets' own include folder is not on core's path, but Qt's top folder is, so
# <QtWidgets/QDialog> would still compile there: the include lines are read instead.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

set(WORDLARK_LAYER_FORBIDS_core "sound/" "print/" "gui/")
set(WORDLARK_LAYER_FORBIDS_sound "print/" "gui/")
set(WORDLARK_LAYER_FORBIDS_print "sound/" "gui/")

# Qt Widgets' headers by name (QDialog, qdialog.h, ...).
function(wordlark_widget_headers out dirs)
    set(names)
    foreach(dir IN LISTS dirs)
        if(dir MATCHES "/QtWidgets$" AND IS_DIRECTORY "${dir}")
            file(GLOB headers RELATIVE "${dir}" "${dir}/*")
            list(APPEND names ${headers})
        endif()
    endforeach()
    list(APPEND names QtWidgets)
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# Sets out to one "file: include line" per include that the layer may not have.
function(wordlark_layer_violations out layer widget_headers)
    set(found)
    foreach(file IN LISTS ARGN)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" name "${line}")
            set(bad FALSE)
            foreach(prefix IN LISTS WORDLARK_LAYER_FORBIDS_${layer})
                string(FIND "${name}" "${prefix}" at)
                if(at EQUAL 0)
                    set(bad TRUE)
                endif()
            endforeach()
            string(REGEX REPLACE "^QtWidgets/" "" bare "${name}")
            if(line MATCHES "<" AND NOT bare MATCHES "/" AND bare IN_LIST widget_headers)
                set(bad TRUE)
            endif()
            if(name MATCHES "^QtWidgets/")
                set(bad TRUE)
            endif()
            if(bad)
                list(APPEND found "${file}: ${line}")
            endif()
        endforeach()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Fails the configure, and the build after any edit, if a source or header of the target's
# folder includes what its layer may not, or if the target links Qt Widgets.
function(wordlark_check_layer target layer)
    get_target_property(dir ${target} SOURCE_DIR)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.h" "${dir}/*.cpp")
    get_target_property(links ${target} LINK_LIBRARIES)
    if(links AND "Qt6::Widgets" IN_LIST links)
        message(FATAL_ERROR "The ${layer} layer (${target}) may not link Qt6::Widgets")
    endif()
    get_target_property(widget_dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
    wordlark_widget_headers(widget_headers "${widget_dirs}")
    wordlark_layer_check(${layer} "${widget_headers}" ${files})

    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_layer.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} "-DLAYER=${layer}" "-DWIDGET_DIRS=${widget_dirs}"
                "-DFILES=${files}" -P "${WORDLARK_LAYERS_SCRIPT}"
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS ${files} "${WORDLARK_LAYERS_SCRIPT}"
        COMMENT "Checking the ${layer} layer's includes"
        VERBATIM)
    add_custom_target(${target}_layer DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_layer)
endfunction()

function(wordlark_layer_check layer widget_headers)
    wordlark_layer_violations(found ${layer} "${widget_headers}" ${ARGN})
    if(found)
        list(JOIN found "\n  " text)
        message(FATAL_ERROR "The ${layer} layer may use no widget and no higher layer:\n  ${text}")
    endif()
endfunction()

set(WORDLARK_LAYERS_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED LAYER)
    wordlark_widget_headers(widget_headers "${WIDGET_DIRS}")
    wordlark_layer_check(${LAYER} "${widget_headers}" ${FILES})
endif()

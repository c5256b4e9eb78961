# cmake -DWIDGET_DIRS=<Qt Widgets' include folders> -P layers_test.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
include(${here}/../../cmake/Layers.cmake)

wordlark_widget_headers(widget_headers "${WIDGET_DIRS}")
if(NOT "QDialog" IN_LIST widget_headers)
    message(FATAL_ERROR "Qt Widgets' headers not found in ${WIDGET_DIRS}")
endif()

set(failed FALSE)
# layer | file | the include lines it must report, comma separated
set(cases
    "core|core_bad.cpp|#include \"gui/app/tdialog.h\",#include \"sound/wavedecode.h\",#include <QDialog>,#include <QPushButton>,#include <QtWidgets/QLabel>,#include <qlineedit.h>"
    "sound|core_bad.cpp|#include \"gui/app/tdialog.h\",#include <QDialog>,#include <QPushButton>,#include <QtWidgets/QLabel>,#include <qlineedit.h>"
    "print|core_bad.cpp|#include \"gui/app/tdialog.h\",#include \"sound/wavedecode.h\",#include <QDialog>,#include <QPushButton>,#include <QtWidgets/QLabel>,#include <qlineedit.h>"
    "core|core_good.cpp|"
)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 layer)
    list(GET fields 1 file)
    string(REGEX REPLACE "^[^|]*\\|[^|]*\\|" "" want "${case}")
    string(REPLACE "," ";" want "${want}")
    wordlark_layer_violations(found ${layer} "${widget_headers}" "${here}/fixture/${file}")
    set(got)
    foreach(line IN LISTS found)
        string(REGEX REPLACE "^.*: " "" line "${line}")
        list(APPEND got "${line}")
    endforeach()
    # clang-format may reorder the fixture's includes.
    list(SORT got)
    list(SORT want)
    if(NOT "${got}" STREQUAL "${want}")
        message(SEND_ERROR "layer ${layer}, ${file}:\n  want: ${want}\n  got:  ${got}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "the layer check is wrong")
endif()

# Reads every #include of the product's folders and fails on one that points to a layer above
# the includer's, on Qt in a Qt-free layer, on a widget below the window's layers, or on test
# code in product code.
# Usage: cmake -DROOT=<source tree> -P check_layers.cmake
#
# The layers from the ground up, as the README's layer table lists them. A folder may include
# its own headers and those of layers of a lower rank; folders of one rank do not include each
# other.
set(layers
  "model:0" "project:1" "viewmodel:2" "design:3" "drawing:4" "reports:5"
  "ui/widgets:6" "ui/dialogs:6" "ui/inputs:7" "ui/results:8" "ui/design:9" "ui/printing:10"
  "ui/about:11" "ui/help:12" "ui/main:13" "app:14" "cli:14")
set(qt_free model project viewmodel design)
# Painting and the reports work on any QPainter: no widget, dialog, printer or application
# object. (The chart's layout is Qt Charts' chart item, drawn offscreen: it is no widget.)
set(widget_free drawing reports)
set(widget_headers
  "QtWidgets|QtPrintSupport|QApplication|QWidget|QDialog|QMainWindow|QPrinter|QPrintDialog"
  "|QPrintPreview[A-Za-z]*|QPageSetupDialog|QMessageBox|QFileDialog|QMenu|QMenuBar|QAction"
  "|QActionGroup|QScrollArea|QScrollBar|QStyle|QLabel|QPushButton|QLineEdit|QComboBox"
  "|QBoxLayout|QVBoxLayout|QHBoxLayout|QGridLayout|QFormLayout|QStackedLayout|QChartView")
string(JOIN "" widget_headers ${widget_headers})

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

function(layer_of path out_layer out_rank)
  set(best "")
  set(best_rank -1)
  foreach(entry ${layers})
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 rank)
    string(LENGTH "${name}/" n)
    string(SUBSTRING "${path}/" 0 ${n} head)
    string(LENGTH "${best}" best_n)
    if(head STREQUAL "${name}/" AND n GREATER best_n)
      set(best "${name}")
      set(best_rank ${rank})
    endif()
  endforeach()
  set(${out_layer} "${best}" PARENT_SCOPE)
  set(${out_rank} ${best_rank} PARENT_SCOPE)
endfunction()

set(faults "")
set(checked 0)
foreach(entry ${layers})
  string(REPLACE ":" ";" pair "${entry}")
  list(GET pair 0 own)
  if(NOT IS_DIRECTORY "${ROOT}/${own}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${own}/*.h" "${ROOT}/${own}/*.cpp")
  foreach(src ${sources})
    layer_of("${src}" src_layer src_rank)
    if(NOT src_layer STREQUAL own)
      continue()  # a deeper folder that is a layer of its own (ui/x under ui/)
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${ROOT}/${src}" lines REGEX "^[ \t]*#[ \t]*include")
    list(FIND qt_free "${own}" is_qt_free)
    list(FIND widget_free "${own}" is_widget_free)
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        if(target MATCHES "^tests/")
          list(APPEND faults "${src}: product code includes test code \"${target}\"")
          continue()
        endif()
        layer_of("${target}" to_layer to_rank)
        if(to_layer STREQUAL "" OR to_layer STREQUAL own)
          continue()
        endif()
        if(NOT to_rank LESS src_rank)
          list(APPEND faults
               "${src}: layer ${own} includes \"${target}\" of layer ${to_layer}, which is not below it")
        endif()
      elseif(is_qt_free GREATER -1 AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|qt[^>]*)")
        list(APPEND faults "${src}: the Qt-free layer ${own} includes <${CMAKE_MATCH_1}>")
      elseif(is_widget_free GREATER -1
             AND line MATCHES "#[ \t]*include[ \t]*<((${widget_headers})(/[^>]*)?)>")
        list(APPEND faults "${src}: the widget-free layer ${own} includes <${CMAKE_MATCH_1}>")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that break the layer order:\n${text}")
endif()
message(STATUS "Layer order kept by ${checked} files")

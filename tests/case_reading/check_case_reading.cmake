# Fails when product code reads a number out of a text with the leading-number rule anywhere
# but in the few places whose job that is. A case's numbers are read once, by ReadRunInputs in
# model/run_inputs.cpp; everything else takes them from the RunInputs it builds.
# Usage: cmake -DROOT=<source tree> -P check_case_reading.cmake

# The files that may read a text's leading number, and why.
set(allowed
  "model/number_text.h"      # the rule itself
  "model/number_text.cpp"
  "model/run_inputs.cpp"     # the one reader of a case's numbers
  "model/input_check.cpp"    # checks the typed texts before any run reads them
  "model/unit_system.cpp"    # turns a typed text into the same quantity in the other units
  "project/project_reader.cpp"  # the numbers of the file format itself
  # Texts of fields while they are typed, before there is a case: the segment labels follow
  # the length field in the units on show, the soil panel derives Omega from its own fields.
  "viewmodel/storage_layout.cpp"
  "viewmodel/soil_inputs.cpp")
set(product model project viewmodel design drawing reports ui cli app)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(faults "")
set(checked 0)
foreach(folder ${product})
  if(NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(src ${sources})
    math(EXPR checked "${checked} + 1")
    list(FIND allowed "${src}" is_allowed)
    if(is_allowed GREATER -1)
      continue()
    endif()
    file(STRINGS "${ROOT}/${src}" lines REGEX "LeadingNumber(IfAny)?[ \t]*\\(")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      if(line MATCHES "^//")
        continue()  # a comment that names the rule
      endif()
      list(APPEND faults "${src}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Numbers read out of texts outside ReadRunInputs (take them from RunInputs):\n${text}")
endif()
message(STATUS "No case text read outside ReadRunInputs in ${checked} files")

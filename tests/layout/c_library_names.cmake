# Fails when a module calls a C-library function outside ISO C: a name the
# C runtime of the plug-in's own platform would not have. Run with
#   cmake -DNM=<nm> -DALLOWED=<names file> -DMODULES=<file;file...> -P c_library_names.cmake
# The C library's names are those nm shows with a GLIBC version; the
# fortified (__name_chk) and ISO-named (__isoc99_name) forms count as the
# name.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${ALLOWED}" allowed_lines REGEX "^[^#]")
string(REPLACE " " ";" allowed "${allowed_lines}")

set(faults "")
foreach(module IN LISTS MODULES)
  execute_process(COMMAND "${NM}" -D --undefined-only "${module}"
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${module}: ${error}")
  endif()
  string(REGEX MATCHALL "[A-Za-z0-9_]+@GLIBC_[0-9.]+" c_names "${symbols}")
  foreach(versioned IN LISTS c_names)
    string(REGEX REPLACE "@.*" "" name "${versioned}")
    string(REGEX REPLACE "^__(.+)_chk$" "\\1" name "${name}")
    string(REGEX REPLACE "^__isoc[0-9]+_" "" name "${name}")
    if(NOT name IN_LIST allowed)
      string(APPEND faults "\n  ${module}: ${versioned}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "C-library functions outside ISO C:${faults}")
endif()

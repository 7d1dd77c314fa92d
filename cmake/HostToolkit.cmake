# The host toolkit is built once for each interface variant that deliverables
# link against: 10v1 (the first version of interface 10, whose device base
# lacks the transparency operations), 10, 11 and 12.
set(TALVO_TOOLKIT_VARIANTS 10v1 10 11 12)

function(talvo_host_toolkit variant)
  string(REGEX MATCH "^[0-9]+" generation ${variant})
  if(variant STREQUAL "10v1")
    set(transparency 0)
  else()
    set(transparency 1)
  endif()
  set(definitions HT_INTERFACE=${generation} HT_DEVICE_TRANSPARENCY=${transparency})
  set(root ${PROJECT_SOURCE_DIR}/platform/host)

  add_library(hgfx${variant} SHARED
    ${root}/graphics/ht_object.cpp
    ${root}/graphics/ht_counted.cpp
    ${root}/graphics/ht_string.cpp)
  target_link_libraries(hgfx${variant} PUBLIC project_settings winapi)
  target_compile_definitions(hgfx${variant} PUBLIC ${definitions})

  add_library(plotcfg${variant} SHARED
    ${root}/plotcfg/ht_reference_pool.cpp
    ${root}/plotcfg/ht_exception.cpp
    ${root}/plotcfg/ht_error_handler.cpp)
  target_link_libraries(plotcfg${variant} PUBLIC hgfx${variant})

  add_library(hcreg${variant} SHARED ${root}/language/host_language.cpp)
  target_link_libraries(hcreg${variant} PUBLIC project_settings winapi)

  add_library(host_toolkit${variant} INTERFACE)
  target_link_libraries(host_toolkit${variant} INTERFACE
    hgfx${variant} plotcfg${variant} hcreg${variant})

  install(TARGETS hgfx${variant} plotcfg${variant} hcreg${variant} LIBRARY DESTINATION lib)
endfunction()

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
    ${root}/graphics/ht_abort.cpp
    ${root}/graphics/ht_color_cube.cpp
    ${root}/graphics/ht_contour_edge_walk.cpp
    ${root}/graphics/ht_contour_row_spans.cpp
    ${root}/graphics/ht_counted.cpp
    ${root}/graphics/ht_fill_queue.cpp
    ${root}/graphics/ht_nearest_color.cpp
    ${root}/graphics/ht_object.cpp
    ${root}/graphics/ht_palette.cpp
    ${root}/graphics/ht_polygon_spans.cpp
    ${root}/graphics/ht_reference_pool.cpp
    ${root}/graphics/ht_renderer_data.cpp
    ${root}/graphics/ht_rendition.cpp
    ${root}/graphics/ht_standard_draw.cpp
    ${root}/graphics/ht_string.cpp)
  target_link_libraries(hgfx${variant} PUBLIC project_settings winapi)
  target_compile_definitions(hgfx${variant} PUBLIC ${definitions})

  add_library(plotcfg${variant} SHARED
    ${root}/plotcfg/ht_caps_loader.cpp
    ${root}/plotcfg/ht_custom.cpp
    ${root}/plotcfg/ht_error_handler.cpp
    ${root}/plotcfg/ht_exception.cpp
    ${root}/plotcfg/ht_media.cpp
    ${root}/plotcfg/ht_meta_capabilities.cpp
    ${root}/plotcfg/ht_plotcfg_support.cpp
    ${root}/plotcfg/ht_plotter_capabilities.cpp
    ${root}/plotcfg/ht_plotter_class_factory.cpp
    ${root}/plotcfg/ht_plotter_configuration.cpp
    ${root}/plotcfg/ht_plotter_definition.cpp
    ${root}/plotcfg/ht_plotter_device_data.cpp
    ${root}/plotcfg/ht_plotter_io.cpp
    ${root}/plotcfg/ht_plot_abort.cpp
    ${root}/plotcfg/ht_plotter_parts.cpp
    ${root}/plotcfg/ht_rescolormem.cpp
    ${root}/plotcfg/ht_shoebox.cpp)
  target_link_libraries(plotcfg${variant} PUBLIC hgfx${variant} PRIVATE posixfiles)

  add_library(pm${variant} SHARED ${root}/configfile/pm_object.cpp ${root}/configfile/pm_values.cpp)
  target_link_libraries(pm${variant} PUBLIC plotcfg${variant} PRIVATE posixfiles)

  add_library(pmutil${variant} SHARED ${root}/capsloader/pm_drc_caps_loader.cpp)
  target_link_libraries(pmutil${variant} PUBLIC pm${variant} hcreg${variant})

  add_library(hcreg${variant} SHARED ${root}/language/host_language.cpp)
  target_link_libraries(hcreg${variant} PUBLIC project_settings winapi)

  add_library(host_toolkit${variant} INTERFACE)
  target_link_libraries(host_toolkit${variant} INTERFACE
    hgfx${variant} plotcfg${variant} pm${variant} pmutil${variant} hcreg${variant} HostImaging)

  install(TARGETS hgfx${variant} plotcfg${variant} pm${variant} pmutil${variant} hcreg${variant} LIBRARY DESTINATION lib)
endfunction()

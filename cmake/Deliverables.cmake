# Deliverables: one plug-in "<name>.hpi" and its language resource module
# "<name>Res.dll" for each (interface generation, version, language).
#
# The plug-in's code that does not depend on the language is compiled once per
# generation variant (plugin_<part>_<variant>, gathered in plugin_core_<variant>);
# each language's texts once per language (language_<lang>); a deliverable
# adds only its identity.

set(TALVO_PLUGIN_VARIANTS 10v1 10v2 11v1 11v2 12)

# Interface 10: no number is the first version, 11 the second; interface 11:
# 13 and 14; interface 12: 15.
function(talvo_version_number generation version out)
  if(generation EQUAL 10)
    if(version EQUAL 1)
      set(number "")
    else()
      set(number 11)
    endif()
  elseif(generation EQUAL 11)
    math(EXPR number "12 + ${version}")
  else()
    set(number 15)
  endif()
  set(${out} "${number}" PARENT_SCOPE)
endfunction()

# A deliverable's name, "talvo_kq7d_<language><number>_32_<generation>"; its
# resource module is the name with "Res.dll".
function(talvo_deliverable_name generation version language out)
  talvo_version_number(${generation} ${version} number)
  set(${out} talvo_kq7d_${language}${number}_32_${generation} PARENT_SCOPE)
endfunction()

# Hosts of interface 10 have no language folders: everything lies beside the
# plug-in. Otherwise "/<language>", to append to the plug-in's folder.
function(talvo_language_folder generation language out)
  if(generation EQUAL 10)
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} "/${language}" PARENT_SCOPE)
  endif()
endfunction()

function(talvo_toolkit_variant plugin_variant out)
  if(plugin_variant STREQUAL "10v1")
    set(${out} 10v1 PARENT_SCOPE)
  else()
    string(REGEX MATCH "^[0-9]+" generation ${plugin_variant})
    set(${out} ${generation} PARENT_SCOPE)
  endif()
endfunction()

# One part of the plug-in (common, definition, dialogs, and the device, drawing
# and output of driver/): its sources compiled for every generation variant as
# plugin_<part>_<variant>.
function(talvo_plugin_part part)
  foreach(variant ${TALVO_PLUGIN_VARIANTS})
    string(REGEX MATCH "^[0-9]+" generation ${variant})
    if(variant MATCHES "v2$")
      set(version 2)
    else()
      set(version 1)
    endif()
    talvo_toolkit_variant(${variant} toolkit)
    add_library(plugin_${part}_${variant} OBJECT ${ARGN})
    target_compile_definitions(plugin_${part}_${variant} PUBLIC
      HOST_INTERFACE=${generation} HOST_INTERFACE_VERSION=${version})
    target_link_libraries(plugin_${part}_${variant} PUBLIC
      project_settings host_toolkit${toolkit} mfc winapi)
    set_target_properties(plugin_${part}_${variant} PROPERTIES
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TALVO_PLUGIN_PARTS ${part})
endfunction()

# talvo_plugin_part_uses(<part> [PARTS <parts...>] [LIBRARIES <targets...>]):
# the parts of the plug-in and the other targets whose headers <part> includes
# and whose code it calls, for every variant.
function(talvo_plugin_part_uses part)
  cmake_parse_arguments(USES "" "" "PARTS;LIBRARIES" ${ARGN})
  foreach(variant ${TALVO_PLUGIN_VARIANTS})
    list(TRANSFORM USES_PARTS PREPEND plugin_ OUTPUT_VARIABLE parts)
    list(TRANSFORM parts APPEND _${variant})
    target_link_libraries(plugin_${part}_${variant} PUBLIC ${parts} ${USES_LIBRARIES})
  endforeach()
endfunction()

# plugin_core_<variant>: every part of the plug-in for one variant, to link
# into a deliverable or a test.
function(talvo_plugin_cores)
  get_property(parts GLOBAL PROPERTY TALVO_PLUGIN_PARTS)
  foreach(variant ${TALVO_PLUGIN_VARIANTS})
    add_library(plugin_core_${variant} INTERFACE)
    foreach(part ${parts})
      target_link_libraries(plugin_core_${variant} INTERFACE plugin_${part}_${variant})
      target_sources(plugin_core_${variant} INTERFACE $<TARGET_OBJECTS:plugin_${part}_${variant}>)
    endforeach()
  endforeach()
endfunction()

function(talvo_deliverable generation version language)
  talvo_deliverable_name(${generation} ${version} ${language} name)
  if(generation EQUAL 12)
    set(variant 12)
  else()
    set(variant ${generation}v${version})
  endif()
  talvo_toolkit_variant(${variant} toolkit)

  # The start-up message names the build's resource module as the build fixed it.
  set(DELIVERABLE_NAME ${name})
  set(DELIVERABLE_LANGUAGE ${language})
  # The message writes the name with a capital initial.
  string(SUBSTRING ${name} 0 1 initial)
  string(TOUPPER ${initial} initial)
  string(SUBSTRING ${name} 1 -1 after_initial)
  set(DELIVERABLE_RESOURCE_MODULE_NAME "${initial}${after_initial}Res.dll")
  set(identity ${PROJECT_BINARY_DIR}/deliverables/${name}/build_identity.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/common/build_identity.cpp.in ${identity} @ONLY)

  add_library(${name} MODULE ${identity})
  target_link_libraries(${name} PRIVATE
    plugin_core_${variant} language_${language} plugin_resource_table mfc_dll_module
    host_toolkit${toolkit})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".hpi"
    LIBRARY_OUTPUT_DIRECTORY ${TALVO_DRV_DIR}
    INSTALL_RPATH "$ORIGIN/../../lib"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/definition/plugin_exports.map)
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/definition/plugin_exports.map
    $<$<NOT:$<OR:$<BOOL:${TALVO_SANITIZE}>,$<BOOL:${TALVO_FUZZ}>>>:-Wl,--no-undefined>)

  talvo_language_folder(${generation} ${language} language_folder)
  add_library(${name}Res MODULE)
  target_link_libraries(${name}Res PRIVATE language_${language} resource_module_table)
  set_target_properties(${name}Res PROPERTIES
    PREFIX "" SUFFIX ".dll"
    LIBRARY_OUTPUT_DIRECTORY ${TALVO_DRV_DIR}${language_folder}
    CXX_VISIBILITY_PRESET hidden
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/resources/resource_module_exports.map)
  target_link_options(${name}Res PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/resources/resource_module_exports.map)

  # The DRC file in the build's language, named after the plug-in, where its
  # resource module lies; it comes with the plug-in.
  set(drc_template ${PROJECT_SOURCE_DIR}/resources/drc/talvo_kq7d.drc.in)
  set(drc ${TALVO_DRV_DIR}${language_folder}/${name}.DRC)
  add_custom_command(OUTPUT ${drc}
    COMMAND write_drc_${language} ${drc_template} ${drc}
    DEPENDS write_drc_${language} ${drc_template}
    COMMENT "Writing ${name}.DRC"
    VERBATIM)
  add_custom_target(${name}_drc ALL DEPENDS ${drc})
  add_dependencies(${name} ${name}_drc)

  install(TARGETS ${name} LIBRARY DESTINATION bin/drv)
  install(TARGETS ${name}Res LIBRARY DESTINATION bin/drv${language_folder})
  install(FILES ${drc} DESTINATION bin/drv${language_folder})

  set_property(GLOBAL APPEND PROPERTY TALVO_DELIVERABLES ${name})
  set_property(GLOBAL APPEND PROPERTY TALVO_DELIVERABLES_${language} ${name})
  set_target_properties(${name}_drc PROPERTIES TALVO_DRC_FILE ${drc})
endfunction()

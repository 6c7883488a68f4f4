add_library(wrenfold_options INTERFACE)
target_include_directories(wrenfold_options INTERFACE
  ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_options(wrenfold_options INTERFACE
  "$<IF:$<CXX_COMPILER_ID:MSVC>,/W4;/utf-8,-Wall;-Wextra;-Wpedantic;-Wno-missing-field-initializers>")
target_link_libraries(wrenfold_options INTERFACE fmt::fmt)

# Makes the library wrenfold_<folder> of every source in the folder. A folder marked QT gets moc and
# the precompiled header; the others cannot see Qt at all.
function(wrenfold_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "USES")
  set(target wrenfold_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC wrenfold_options ${arg_USES})
  if(arg_QT)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM wrenfold_layouts)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # moc looks for new headers only after a CMake file has changed, so one changes with the list.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${folder}_sources.cmake)
    file(CONFIGURE OUTPUT ${listing} CONTENT "# @sources@\n" @ONLY)
    include(${listing})
  endif()
endfunction()

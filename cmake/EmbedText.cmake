# Compiles text files into the program. For each <name>.<extension> it writes the header
# <name>_<extension>.h into the folder, which defines the string view `<name>_<extension>`.
function(wrenfold_embed_text folder)
  foreach(path IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    cmake_path(GET path FILENAME name)
    string(MAKE_C_IDENTIFIER ${name} name)

    # An array, because some compilers limit the length of a string literal.
    file(READ ${path} bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes ${bytes})
    string(REPLACE "0x0d," "" bytes ${bytes})
    string(REPLACE "0x0a," "0x0a,\n" bytes ${bytes})

    file(CONFIGURE OUTPUT ${folder}/${name}.h @ONLY CONTENT [[
#pragma once

#include <string_view>

namespace wrenfold::embedded {

inline constexpr char @name@_bytes[] = {
@bytes@};
inline constexpr std::string_view @name@(@name@_bytes, sizeof @name@_bytes);

}  // namespace wrenfold::embedded
]])
  endforeach()
endfunction()

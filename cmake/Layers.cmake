# Everything that compiles reuses this one precompiled header of the standard library, glm and fmt.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <cstring> <deque> <functional> <map> <memory> <optional> <span>
  <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every .cpp below a folder. A file called Main.cpp is an executable's own.
function(tarnwick_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# tarnwick_layer(name [USES layers...] [PACKAGES pkg-config names...])
# One library from src/<name>. Packages are private: their headers stay out of later layers.
function(tarnwick_layer name)
  cmake_parse_arguments(LAYER "" "" "USES;PACKAGES" ${ARGN})
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/precompiled.cpp)
  tarnwick_sources(${name} ${PROJECT_SOURCE_DIR}/src/${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  if(LAYER_PACKAGES)
    pkg_check_modules(${name}_packages REQUIRED QUIET ${LAYER_PACKAGES})
    target_include_directories(${name} SYSTEM PRIVATE ${${name}_packages_INCLUDE_DIRS})
    target_link_libraries(${name} PRIVATE ${${name}_packages_LINK_LIBRARIES})
  endif()
endfunction()

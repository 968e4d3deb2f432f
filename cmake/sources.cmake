# Every .cpp file below `folder`: adding a file needs no change to the build.
function(wexa_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Most of a small file's compile time goes into the standard headers. A compiler cache does better
# without precompiled ones, and clang-tidy cannot read GCC's.
function(wexa_precompile target)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <functional> <map> <memory>
    <mutex> <optional> <span> <string> <thread> <unordered_map> <vector> ${ARGN})
endfunction()

# Optimised builds are hardened as a Debian package build is: the compile and link flags that
# dpkg-buildflags gives with every hardening feature (stack protector, fortified calls, format
# checks, read-only relocations, immediate binding) and position-independent executables. Stack
# clash protection, which newer releases add, is left out: its probes cost every solid fill of a
# small surface two microseconds (twice the fill), and this release's packages go without. Its
# optimisation and debug flags are left to the build type. Flags the user sets in CMAKE_CXX_FLAGS win: then nothing is added,
# and neither is anything to sanitizer, fuzzing or debug builds, which check other things.
option(OROVIA_HARDEN "Build optimised binaries with a distribution's hardening flags" ON)

include(CheckCXXSourceCompiles)
include(CheckPIESupported)

set(OROVIA_HARDENED OFF)
if(OROVIA_HARDEN AND NOT OROVIA_SANITIZE AND NOT OROVIA_TSAN AND NOT OROVIA_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND "${CMAKE_CXX_FLAGS}" STREQUAL "")
  set(OROVIA_HARDENED ON)
endif()

if(OROVIA_HARDENED)
  find_program(OROVIA_DPKG_BUILDFLAGS dpkg-buildflags)
  set(compile_flags "")
  set(link_flags "")
  if(OROVIA_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${OROVIA_DPKG_BUILDFLAGS} --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      if(kind STREQUAL "LDFLAGS")
        list(APPEND link_flags ${flags})
      else()
        list(APPEND compile_flags ${flags})
      endif()
    endforeach()
  else()
    set(compile_flags -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                      -Werror=format-security)
    set(link_flags -Wl,-z,relro -Wl,-z,now)
  endif()
  # The build type chooses optimisation and debug information; source paths stay as they are.
  list(FILTER compile_flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  list(REMOVE_DUPLICATES compile_flags)
  # Immediate binding even where dpkg-buildflags leaves it out.
  list(APPEND link_flags -Wl,-z,relro -Wl,-z,now)
  list(REMOVE_DUPLICATES link_flags)
  add_compile_options(${compile_flags})
  add_link_options(${link_flags})
  # Position-independent executables. Debian's compiler makes them by default; asking CMake for
  # them as well would build the static libraries with -fPIC, whose calls through the symbol
  # table cost a small fill two microseconds, so it is asked only of a compiler that does not.
  check_cxx_source_compiles("#ifndef __PIE__\n#error not PIE\n#endif\nint main() {}"
                            OROVIA_COMPILER_MAKES_PIE)
  if(NOT OROVIA_COMPILER_MAKES_PIE)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
  message(STATUS "Hardened build: ${compile_flags} ${link_flags}")
endif()

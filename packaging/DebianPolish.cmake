# Run by cpack on the staged tree before it is packed: what Debian's policy asks of a binary
# package's documentation. The licence texts (the program's and the data's terms) give way to the machine-readable copyright file,
# which points to the system's common licences; the changelog and the manual pages are
# compressed without timestamps, so the same build gives the same package.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT EXISTS "${stage}/usr")
  # Some CMake versions stage the tree one folder down, named after the package.
  file(GLOB stage LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
endif()
set(doc "${stage}/usr/share/doc/orovia")

file(STRINGS "${CPACK_OROVIA_PACKAGING_DIR}/changelog" first LIMIT_COUNT 1)
if(NOT first MATCHES "\\(${CPACK_OROVIA_PACKAGE_VERSION}\\)")
  message(FATAL_ERROR "packaging/changelog does not start with version ${CPACK_OROVIA_PACKAGE_VERSION}")
endif()

file(REMOVE_RECURSE "${doc}/LICENSE" "${doc}/LICENSE.data" "${doc}/LICENSES")
file(COPY "${CPACK_OROVIA_PACKAGING_DIR}/copyright" DESTINATION "${doc}")
file(COPY "${CPACK_OROVIA_PACKAGING_DIR}/changelog" DESTINATION "${doc}")
file(RENAME "${doc}/changelog" "${doc}/changelog.Debian")
file(MAKE_DIRECTORY "${stage}/usr/share/lintian/overrides")
file(COPY_FILE "${CPACK_OROVIA_PACKAGING_DIR}/lintian-overrides"
  "${stage}/usr/share/lintian/overrides/orovia")
file(GLOB pages "${stage}/usr/share/man/man1/*.1")
foreach(file "${doc}/changelog.Debian" ${pages})
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
endforeach()
# As Debian's own packages are stripped: without the compiler's comments and notes.
file(GLOB programs "${stage}/usr/bin/*" "${stage}/usr/libexec/orovia/*")
foreach(program ${programs})
  file(READ "${program}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${program}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not strip ${program}")
    endif()
  endif()
endforeach()
# Everything as a package installs it: directories 755, files 644 but programs 755.
execute_process(COMMAND chmod -R u+rwX,go+rX,go-w "${stage}")

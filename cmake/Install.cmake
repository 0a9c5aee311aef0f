# What an installed Vocarium brings beside the program (installed by src/):
# the desktop entry, the quiz file type, the AppStream metadata, the icon, the
# manual page and the package's documents. Then the Debian package.

set(VOCARIUM_HOMEPAGE "https://vocarium.invalid" CACHE STRING
    "Web address of the project; the AppStream screenshots are its docs/ folder")

set(vocarium_data ${PROJECT_SOURCE_DIR}/data)
set(vocarium_generated ${PROJECT_BINARY_DIR}/generated)
configure_file(${vocarium_data}/vocarium.metainfo.xml.in
               ${vocarium_generated}/vocarium.metainfo.xml @ONLY)
configure_file(${vocarium_data}/vocarium.1.in ${vocarium_generated}/vocarium.1 @ONLY)
configure_file(${vocarium_data}/vocarium.es.1.in ${vocarium_generated}/es/vocarium.1 @ONLY)

# Debian wants the manual page and the changelog compressed, without a time
# stamp, so that the same sources give the same package.
foreach(doc IN ITEMS ${vocarium_generated}/vocarium.1 ${vocarium_generated}/es/vocarium.1
                    ${vocarium_data}/changelog)
  get_filename_component(name ${doc} NAME)
  get_filename_component(folder ${doc} DIRECTORY)
  # The changelog is a source; its compressed copy goes with the generated files.
  if("${folder}" STREQUAL "${vocarium_data}")
    set(folder ${vocarium_generated})
  endif()
  add_custom_command(OUTPUT ${folder}/${name}.gz
                     COMMAND gzip -9n -c ${doc} > ${folder}/${name}.gz
                     DEPENDS ${doc} VERBATIM)
  list(APPEND vocarium_compressed ${folder}/${name}.gz)
endforeach()
add_custom_target(vocarium_compressed_docs ALL DEPENDS ${vocarium_compressed})

install(FILES ${vocarium_data}/vocarium.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${vocarium_data}/vocarium-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME vocarium.xml)
install(FILES ${vocarium_generated}/vocarium.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 22 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/appicon/vocarium-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vocarium.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/appicon/vocarium.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${vocarium_generated}/vocarium.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vocarium_generated}/es/vocarium.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
# CMAKE_INSTALL_DOCDIR would name the folder after the project, "Vocarium".
install(FILES ${vocarium_data}/copyright ${vocarium_generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vocarium)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vocarium)
set(CPACK_PACKAGE_VENDOR "The Vocarium developers")
set(CPACK_PACKAGE_CONTACT "Vocarium developers <vocarium@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary quizzes for Spanish and English")
set(CPACK_PACKAGE_DESCRIPTION
    "Vocarium keeps question and answer pairs in small quiz files and drills\n\
you on them: every pair is asked once in random order, and the missed pairs\n\
come back, pass after pass, until a pass is clean. Accented Spanish letters\n\
can be typed on any keyboard.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VOCARIUM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found from the binaries: Qt's platform plugins and its SQLite driver
# (the answers remembered between sittings), loaded at run time, the fonts the
# windows are drawn in, and Qt's own texts in the program's languages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
# Help > Contents shows the help in Qt Assistant when it is there, and the
# contents page in the desktop's browser otherwise.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "assistant-qt6")
include(CPack)

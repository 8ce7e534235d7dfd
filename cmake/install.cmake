# Installing Vellora as a desktop application (cmake --install) and its Debian package (cpack).
include(GNUInstallDirs)

# One id names the desktop entry, the metainfo and the icon, and tells the window system which
# entry the running windows belong to.
set(VELLORA_APP_ID example.vellora.Vellora)
target_compile_definitions(vellora PRIVATE VELLORA_APP_ID="${VELLORA_APP_ID}")

install(TARGETS vellora vellora-devserver
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        BUNDLE DESTINATION .)

set(linux_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
install(FILES ${linux_dir}/${VELLORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_dir}/${VELLORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${linux_dir}/${VELLORA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Rendered from the SVG with: rsvg-convert -w 256 -h 256 (librsvg2-bin).
install(FILES ${linux_dir}/${VELLORA_APP_ID}-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${VELLORA_APP_ID}.png)

# What Debian asks of every package: the copyright, the changelog and a manual page per program,
# compressed as Debian compresses them (gzip -9n: no name or time stamp inside).
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(deb_dir ${PROJECT_SOURCE_DIR}/packaging/deb)
set(doc_out ${PROJECT_BINARY_DIR}/packaging)
add_custom_command(
  OUTPUT ${doc_out}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_out}
  COMMAND ${CMAKE_COMMAND} -E copy ${deb_dir}/changelog ${doc_out}/changelog
  COMMAND ${GZIP} -9nf ${doc_out}/changelog
  DEPENDS ${deb_dir}/changelog
  VERBATIM)
# The manual pages are the programs' own --help and --version, in English whatever the builder's
# language is.
set(manual_pages ${doc_out}/changelog.gz)
set(vellora_whatis "desktop client for Tovrane forms")
set(vellora-devserver_whatis "local development service for Vellora")
foreach(program vellora vellora-devserver)
  add_custom_command(
    OUTPUT ${doc_out}/${program}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_out}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANGUAGE=en LANG=C.UTF-8
            ${HELP2MAN} --no-info --name=${${program}_whatis} --output=${doc_out}/${program}.1
            $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9nf ${doc_out}/${program}.1
    DEPENDS ${program}
    VERBATIM)
  list(APPEND manual_pages ${doc_out}/${program}.1.gz)
  install(FILES ${doc_out}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${manual_pages})
install(FILES ${deb_dir}/copyright ${doc_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellora)
set(CPACK_PACKAGE_VENDOR "Vellora")
set(CPACK_PACKAGE_CONTACT "Vellora developers <dev@vellora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client for Tovrane forms")
set(CPACK_PACKAGE_DESCRIPTION
    "Edit and publish Tovrane forms and read their responses.\nAlso ships vellora-devserver, a local development service.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vellora.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# Linked libraries come from dpkg-shlibdeps; what is loaded at run time is named: the SQLite
# driver of the development service, Qt's catalogues, and the platform plugins beyond X11.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Vellora's own catalogues are embedded; Qt's (standard buttons, file dialog) are read from
# Qt's translations folder at start-up. Qt Charts (the responses chart) is linked, so
# dpkg-shlibdeps finds it too; named to be plain.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, libqt6charts6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
include(CPack)

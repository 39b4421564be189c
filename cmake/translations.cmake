# The program's translations, included from app/CMakeLists.txt after quill_app
# and quill-editor are defined. translations/quill-editor_LANG.ts become
# .qm files in the build tree's app/translations (where the editor built here
# finds them) and are installed where the packaged editor finds them. The
# pseudo-language is made from the template translations/quill-editor.ts.
include(GNUInstallDirs)
set(QUILL_TRANSLATIONS_DIR ${CMAKE_INSTALL_DATADIR}/quill-editor/translations)
file(RELATIVE_PATH quill_translations_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUILL_TRANSLATIONS_DIR})
target_compile_definitions(quill_app PRIVATE
  QUILL_TRANSLATIONS_FROM_PROGRAM="${quill_translations_from_program}")

set(QUILL_LANGUAGES de fr it es pl)
set(quill_translation_sources ${PROJECT_SOURCE_DIR}/translations)
set(quill_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)

# Without Qt's Linguist tools the editor is built in English alone.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(NOT TARGET Qt6::lrelease)
  message(STATUS "Qt6LinguistTools not found (Debian package qt6-tools-dev): English only")
  return()
endif()

set(quill_ts_files)
foreach(language ${QUILL_LANGUAGES})
  set(ts ${quill_translation_sources}/quill-editor_${language}.ts)
  if(EXISTS ${ts})
    set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${quill_qm_dir})
    list(APPEND quill_ts_files ${ts})
  endif()
endforeach()
set(quill_qm_files)
if(quill_ts_files)
  qt_add_lrelease(quill-editor TS_FILES ${quill_ts_files} QM_FILES_OUTPUT_VARIABLE quill_qm_files)
endif()

# The pseudo-language, from whatever the template holds at build time.
set(quill_template ${quill_translation_sources}/quill-editor.ts)
find_package(Python3 QUIET COMPONENTS Interpreter)
if(EXISTS ${quill_template} AND Python3_FOUND)
  set(pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/pseudo/quill-editor_en_XA.ts)
  set(pseudo_qm ${quill_qm_dir}/quill-editor_en_XA.qm)
  add_custom_command(OUTPUT ${pseudo_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pseudo ${quill_qm_dir}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/pseudo-translate.py
            ${quill_template} ${pseudo_ts}
    COMMAND Qt6::lrelease -silent ${pseudo_ts} -qm ${pseudo_qm}
    DEPENDS ${quill_template} ${PROJECT_SOURCE_DIR}/scripts/pseudo-translate.py Qt6::lrelease
    VERBATIM)
  add_custom_target(quill_pseudo_translation ALL DEPENDS ${pseudo_qm})
  list(APPEND quill_qm_files ${pseudo_qm})
endif()

if(quill_qm_files)
  install(FILES ${quill_qm_files} DESTINATION ${QUILL_TRANSLATIONS_DIR})
endif()

# Installs the build into a fresh folder and plays it from somewhere else:
# the installed programs must find the installed content, not the source.
#   -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DSCRIPT=walkthrough.lk -DVERSION=x.y.z
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

foreach(f bin/latchkey bin/latchkey-driver share/latchkey/content/root.json
          share/latchkey/content/levels/level_100.json share/applications/${APP_ID}.desktop
          share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/16x16/apps/${APP_ID}.png
          share/icons/hicolor/512x512/apps/${APP_ID}.png share/doc/latchkey/LICENSE
          share/doc/latchkey/THIRD-PARTY-NOTICES.md)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

set(elsewhere "${PREFIX}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")
function(run expect_rc expect_out)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LATCHKEY_CONTENT SDL_VIDEODRIVER=dummy
                          SDL_AUDIODRIVER=dummy ${ARGN}
                  WORKING_DIRECTORY "${elsewhere}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL expect_rc OR NOT "${out}${err}" MATCHES "${expect_out}")
    message(FATAL_ERROR "${ARGN}: expected status ${expect_rc} and '${expect_out}', got ${rc}:\n${out}${err}")
  endif()
endfunction()

run(0 "^latchkey ${VERSION}\n$" "${PREFIX}/bin/latchkey" --version)
run(0 "^ok " "${PREFIX}/bin/latchkey-driver" --quiet "${SCRIPT}")

# The installed copy is the one read: break it and the driver names it.
file(REMOVE "${PREFIX}/share/latchkey/content/levels/level_001.json")
run(1 "${PREFIX}/share/latchkey/content" "${PREFIX}/bin/latchkey-driver" --quiet "${SCRIPT}")
file(REMOVE_RECURSE "${PREFIX}")

# Builds the .deb and checks what it declares and holds.
#   -DBUILD_DIR=... -DOUT=... -DAPP_ID=...
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND cpack -G DEB -B "${OUT}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs "${OUT}/*.deb")
if(NOT rc EQUAL 0 OR NOT debs)
  message(FATAL_ERROR "cpack made no package:\n${out}${err}")
endif()
list(GET debs 0 deb)
execute_process(COMMAND dpkg-deb -f "${deb}" Package Depends Section OUTPUT_VARIABLE fields)
foreach(want "Package: latchkey" "libsdl2-2.0-0" "libsdl2-mixer-2.0-0" "libcairo2" "fonts-dejavu-core" "Section: games")
  string(FIND "${fields}" "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package does not declare ${want}:\n${fields}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE files)
foreach(want ./usr/bin/latchkey ./usr/bin/latchkey-driver ./usr/share/latchkey/content/root.json
        ./usr/share/applications/${APP_ID}.desktop ./usr/share/metainfo/${APP_ID}.metainfo.xml
        ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png ./usr/share/doc/latchkey/LICENSE)
  string(FIND "${files}" "${want}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the package does not hold ${want}")
  endif()
endforeach()
file(REMOVE_RECURSE "${OUT}")

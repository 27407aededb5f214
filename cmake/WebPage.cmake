# Puts the page beside the built game (cmake -P, run after each link of the game): index.html,
# page.js and the manifest as they are, the service worker with the build's version, a hash of
# the game's files and the page's, so that a new build replaces the cached one.
# -DSOURCE=src/platform/web/page -DBUILD=build-web
set(version_input "")
foreach(file strikepoint.js strikepoint.wasm strikepoint.data icon.png)
  file(SHA256 ${BUILD}/${file} hash)
  string(APPEND version_input ${hash})
endforeach()
foreach(file index.html page.js manifest.webmanifest sw.js.in)
  file(SHA256 ${SOURCE}/${file} hash)
  string(APPEND version_input ${hash})
endforeach()
string(SHA256 version ${version_input})
string(SUBSTRING ${version} 0 16 SP_WEB_VERSION)
foreach(file index.html page.js manifest.webmanifest)
  configure_file(${SOURCE}/${file} ${BUILD}/${file} COPYONLY)
endforeach()
configure_file(${SOURCE}/sw.js.in ${BUILD}/sw.js @ONLY)

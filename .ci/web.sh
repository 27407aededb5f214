# The browser build, shared by ./play --web and ./test (sourced, not run; needs packages.sh).

# The Debian packages the browser build needs beyond the native build's: emscripten and node, the
# tools that unpack the libraries' source packages.
# A node that came with the machine (a nodejs package of another origin, which carries its own
# npm and conflicts with Debian's) is used as it is.
SP_WEB_PACKAGES=(emscripten dpkg-dev)
command -v node >/dev/null || SP_WEB_PACKAGES+=(nodejs)
# And what its tests need: npm for puppeteer-core, Chromium.
SP_WEB_TEST_PACKAGES=(chromium)
command -v npm >/dev/null || SP_WEB_TEST_PACKAGES+=(npm)

# sp_build_web ROOT ICON-PAINTER: builds the game for the browser into ROOT/build-web/ (the
# wasm libraries first, once), with the page's icon cut out by the native build's
# strikepoint_icon. Output in
# build-web/build.log; returns non-zero when the build fails.
sp_build_web() {
  local root=$1 native=$2 out="$1/build-web" deps
  mkdir -p "$out"
  # emcc's optimiser runs on node and needs Debian's node modules (acorn).
  export NODE_PATH=/usr/share/nodejs
  if ! deps=$("$root/.ci/wasm-deps.sh" "$out" | tail -n 1) || [[ ! -d $deps ]]; then
    echo "The wasm libraries could not be built (see $out/wasm-deps/src/*/wasm.log)." >&2
    return 1
  fi
  if ! { (cd "$root" && cmake --preset web -DSP_WASM_DEPS="$deps" \
    -DSP_WEB_ICON_PROGRAM="$native") && cmake --build "$out" -j "$(sp_jobs)"; } \
    >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log"
    echo "The browser build failed (full output in $out/build.log)." >&2
    return 1
  fi
}

# sp_web_test_tools ROOT: installs puppeteer-core as tests/web/package-lock.json pins it.
sp_web_test_tools() {
  local dir="$1/tests/web"
  [[ -d $dir/node_modules/puppeteer-core ]] && return 0
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
}

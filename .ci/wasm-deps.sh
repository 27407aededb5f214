#!/usr/bin/env bash
# Builds the C and C++ libraries the browser build links (SDL2, SDL2_ttf, FreeType, SDL2_mixer,
# Bullet's collision and linear maths, Recast, Detour and DetourCrowd) for WebAssembly from
# Debian's source packages, with emscripten. Usage: .ci/wasm-deps.sh BUILD-DIR
# Prints the install folder (headers, static libraries, CMake and pkg-config files) as its last
# line. The build is keyed by the source package versions, the emscripten version and this
# script (which holds the flags): kept in BUILD-DIR/wasm-deps/KEY so a rebuild does not repeat
# it, and in ${XDG_CACHE_HOME:-$HOME/.cache}/strikepoint/wasm-deps-KEY so a fresh clone on the
# same machine reuses it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/packages.sh"

build_dir=$(mkdir -p "$1" && cd "$1" && pwd)
packages=(libsdl2 freetype libsdl2-ttf libsdl2-mixer bullet recastnavigation)
flags="-O2"
jobs=$(sp_jobs)

sudo_cmd=()
((EUID == 0)) || sudo_cmd=(sudo)

# apt-get source needs source entries; these mirror the binary ones of debian.sources.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/strikepoint-src.sources
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' && return 0
  echo "Adding Debian source package entries ($list) ..." >&2
  sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    "${sudo_cmd[@]}" tee "$list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -q >&2
}

source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

ensure_deb_src
versions=""
for p in "${packages[@]}"; do versions+="$p=$(source_version "$p") "; done
key=$( { echo "$versions"; echo "$flags"; emcc --version | head -n 1; cat "${BASH_SOURCE[0]}"; } |
  sha256sum | cut -c1-16)
prefix="$build_dir/wasm-deps/$key"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/strikepoint/wasm-deps-$key"

if [[ -f $prefix/.done ]]; then
  echo "$prefix"
  exit 0
fi
if [[ -f $cache/.done ]]; then
  echo "Reusing the wasm libraries of $cache" >&2
  rm -rf "$prefix" && mkdir -p "$(dirname "$prefix")" && cp -a "$cache" "$prefix"
  echo "$prefix"
  exit 0
fi

echo "Building the wasm libraries ($versions) into $prefix; this takes a few minutes once." >&2
src="$build_dir/wasm-deps/src"
rm -rf "$src" "$prefix"
mkdir -p "$src" "$prefix"
(cd "$src" && apt-get source -q $versions >"$src/apt-source.log" 2>&1) || {
  tail -n 20 "$src/apt-source.log" >&2
  echo "apt-get source failed (full output in $src/apt-source.log)" >&2
  exit 1
}

# cmake_lib NAME [CMAKE-ARGS...]: configure and build one unpacked source package.
cmake_lib() {
  local name=$1 dir
  shift
  dir=$(ls -d "$src/$name"-[0-9]*/ | head -n 1)
  echo "  $name ..." >&2
  emcmake cmake -S "$dir" -B "$dir/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$flags" -DCMAKE_CXX_FLAGS_RELEASE="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/wasm.log" 2>&1 || {
    tail -n 30 "$dir/wasm.log" >&2
    return 1
  }
}

# build_lib NAME [TARGETS...]: build (those targets of) a configured package; install when no
# targets are named.
build_lib() {
  local name=$1 dir
  shift
  dir=$(ls -d "$src/$name"-[0-9]*/ | head -n 1)
  if (($# == 0)); then
    cmake --build "$dir/wasm" -j "$jobs" --target install >>"$dir/wasm.log" 2>&1
  else
    cmake --build "$dir/wasm" -j "$jobs" --target "$@" >>"$dir/wasm.log" 2>&1
  fi || {
    tail -n 30 "$dir/wasm.log" >&2
    return 1
  }
}

cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_lib libsdl2
cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_lib freetype
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_lib libsdl2-ttf
# WAV and OGG (through the bundled stb_vorbis) only.
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
build_lib libsdl2-mixer
# Bullet: only the collision library and its maths; the headers as Debian installs them.
cmake_lib bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
build_lib bullet BulletCollision LinearMath
bullet=$(ls -d "$src"/bullet-[0-9]*/)
mkdir -p "$prefix/include/bullet" "$prefix/lib"
(cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;)
find "$bullet/wasm" \( -name libBulletCollision.a -o -name libLinearMath.a \) \
  -exec cp {} "$prefix/lib/" \;
cmake_lib recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF
build_lib recastnavigation

echo "$versions" >"$prefix/.versions"
touch "$prefix/.done"
# Into the cache beside the checkout, whole or not at all.
mkdir -p "$(dirname "$cache")"
tmp=$(mktemp -d "$cache.XXXXXX")
cp -a "$prefix/." "$tmp/" && rm -rf "$cache" && mv "$tmp" "$cache" || rm -rf "$tmp"
echo "$prefix"

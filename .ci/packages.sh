# Shared by ./test and ./play (sourced, not run).

# Installs those of the given Debian packages that are not installed yet, saying which.
sp_install_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Cannot install ${missing[*]}: run as root or install sudo." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# ON when the desktop window's sources are in the tree, so both commands build the same
# configuration of build/.
sp_desktop_flag() {
  if compgen -G "$1/src/platform/sdl/*.cpp" >/dev/null; then echo ON; else echo OFF; fi
}

# Parallel jobs for builds and tests: the cores, at most 8 (SP_JOBS sets another number, for a
# machine that several builds share).
sp_jobs() {
  local n
  if [[ ${SP_JOBS:-} =~ ^[1-9][0-9]*$ ]]; then
    echo "$SP_JOBS"
    return
  fi
  n=$(nproc 2>/dev/null || echo 2)
  ((n > 8)) && n=8
  echo "$n"
}

# What the scripts in this folder share. Sourced, not run.
# shellcheck shell=bash disable=SC2034 # the package lists are for the other scripts

set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
cd "$root"
export LC_ALL=C.UTF-8 # always there, and good for Cyrillic file names

build_packages=(cmake make g++-mingw-w64-x86-64-posix)
wine_packages=(wine wine64 fonts-wine fonts-liberation locales)
desktop_packages=("${wine_packages[@]}" xvfb) # for a desktop without a screen

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

install_packages() {
  local package missing=() as_root=()
  command -v dpkg-query >/dev/null || fail "this script needs Debian or one of its relatives"
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; ask root to install ${missing[*]}"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}

configure() {
  cmake --preset "$1" >/dev/null
}

# build PRESET TARGET
build() {
  configure "$1"
  cmake --build --preset "$1" --parallel "$(nproc)" --target "$2"
}

# Sets up a Russian Windows in the given folder, for every `wine` that follows.
use_wine_in() {
  export WINEPREFIX=$1/wine WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  # No offers to download .NET or a browser engine, and no entries in the desktop's menus.
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='

  # Debian's Wine does not find its own fonts unless they are among those of its Windows.
  mkdir -p "$WINEPREFIX"/drive_c/windows/{Fonts,system32}
  ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts"

  # Wine takes its language from the locale, which must really exist. With LOCPATH set, the
  # system's C.UTF-8 is still found.
  export LOCPATH=$1/locale
  mkdir -p "$LOCPATH"
  [[ -e $LOCPATH/ru_RU.UTF-8/LC_CTYPE ]] || localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8"
  export LC_ALL=ru_RU.UTF-8
}

# Sets up a display and a Windows that nobody else uses. Both are gone when the script ends.
use_scratch_desktop() {
  scratch=$(mktemp -d)
  trap remove_scratch_desktop EXIT
  trap 'exit 130' INT TERM HUP
  use_wine_in "$scratch"

  mkfifo "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset \
    3>"$scratch/display" >"$scratch/display.log" 2>&1 &
  display_server=$!
  local number
  read -r number <"$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/display.log")"
  export DISPLAY=:$number
  unset WAYLAND_DISPLAY

  # A server that stays up saves every process seconds at its start.
  wineserver -p
  wine wineboot --init >"$scratch/wine.log" 2>&1 || fail "Wine did not start: $(cat "$scratch/wine.log")"
  # There is no window manager, and Wine would wait seconds for one at every window.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
}

remove_scratch_desktop() {
  set +e
  WINEPREFIX=$scratch/wine wineserver -k && wineserver -w
  [[ -v display_server ]] && kill "$display_server" 2>/dev/null && wait "$display_server"
  rm -rf "$scratch"
}

# Writes the starter library into a program folder. In data/ it is UTF-8, for the sake of diffs.
write_starter_library() {
  local codes=$1/коды file
  mkdir -p "$codes"
  for file in data/коды/*.txt; do
    to_library_format <"$file" >"$codes/${file##*/}"
  done
  basename -s .txt data/коды/*.txt | to_library_format >"$codes/список.txt"
}

to_library_format() {
  sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1251
}

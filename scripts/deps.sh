#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. As root it installs them;
# otherwise it names them and stops, so nothing half-builds.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev sqlite3 libcairo2-dev libpng-dev fonts-dejavu-core
  libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  desktop-file-utils appstream dpkg-dev file
  chromium
  # The browser tests' other engines: WebKitGTK's MiniBrowser and its WebDriver, Firefox ESR,
  # each in a window on Xvfb, drawing WebGL with Mesa.
  webkit2gtk-driver firefox-esr xvfb libgl1-mesa-dri
  # The desktop game's message box is looked for on Xvfb by its window list.
  x11-utils
  emscripten node-acorn libstb-dev lame optipng python3-fonttools
)

# The browser page's SQLite and the driver of its tests come from npm, pinned by package-lock.json.
# The desktop game does without them, so a machine without npm only hears about it.
npm_packages() {
  if ! command -v npm >/dev/null; then
    echo "npm is missing: the browser build and its tests need Node.js and npm" >&2
    return 0
  fi
  (
    cd "$(dirname "$0")/.."
    if [ ! -f node_modules/.package-lock.json ] ||
      [ package-lock.json -nt node_modules/.package-lock.json ]; then
      npm ci --no-audit --no-fund --loglevel=error
    fi
  )
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  npm_packages
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Dice Delve needs these Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_packages

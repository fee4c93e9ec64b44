# Shared by scripts/start and scripts/test: install what is missing on a
# Debian 12 machine, fetch the icon font, configure and build.
# Sourced, not run.

set -euo pipefail

VELDURAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
VELDURAN_DEPS="$VELDURAN_ROOT/.deps"

# Debian packages the build, the program and the tests need.
VELDURAN_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config npm ca-certificates
  libimgui-dev libglfw3-dev libgl-dev libfreetype-dev
  libicu-dev zlib1g-dev libssl-dev libcurl4-openssl-dev libqpdf-dev
  libpng-dev libjpeg62-turbo-dev libturbojpeg0-dev libtiff-dev
  qpdf poppler-utils libxml2-utils
  fonts-inter
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri xdotool
  libgtk-3-dev
  xdg-utils
)

# The Phosphor icon font, regular weight, from its npm package.
PHOSPHOR_PACKAGE=@phosphor-icons/web
PHOSPHOR_VERSION=2.1.2
PHOSPHOR_SHA256=40e3096099ca818c047979cece6a3764944d5200c67b64092f7bcd8bcd1d2b08

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

package_present() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" && return 0
  # A Node.js installed from elsewhere brings its own npm and conflicts with
  # Debian's package; its npm serves as well.
  [ "$1" = npm ] && command -v npm >/dev/null
}

install_packages() {
  local missing=()
  local p
  for p in "${VELDURAN_PACKAGES[@]}"; do
    package_present "$p" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "velduran: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

fetch_phosphor() {
  local font="$VELDURAN_DEPS/phosphor-$PHOSPHOR_VERSION/Phosphor.ttf"
  [ -f "$font" ] && return 0
  mkdir -p "$VELDURAN_DEPS"
  local tmp
  tmp="$(mktemp -d "$VELDURAN_DEPS/fetch.XXXXXX")"
  echo "velduran: fetching Phosphor $PHOSPHOR_VERSION"
  # npm pack names the file after the package: @scope/name@v -> scope-name-v.tgz
  local tgz="$tmp/phosphor-icons-web-$PHOSPHOR_VERSION.tgz"
  if ! (cd "$tmp" && npm pack --silent --no-update-notifier "$PHOSPHOR_PACKAGE@$PHOSPHOR_VERSION" >/dev/null) ||
     [ ! -f "$tgz" ]; then
    echo "velduran: npm could not fetch $PHOSPHOR_PACKAGE@$PHOSPHOR_VERSION" >&2
    rm -rf "$tmp"
    return 1
  fi
  if ! echo "$PHOSPHOR_SHA256  $tgz" | sha256sum -c --quiet -; then
    echo "velduran: $PHOSPHOR_PACKAGE@$PHOSPHOR_VERSION is not the package expected" >&2
    rm -rf "$tmp"
    return 1
  fi
  tar -xzf "$tgz" -C "$tmp" package/src/regular/Phosphor.ttf
  mkdir -p "$(dirname "$font")"
  mv "$tmp/package/src/regular/Phosphor.ttf" "$font"
  rm -rf "$tmp"
}

# configure_and_build <build dir> [cmake options...]
configure_and_build() {
  local dir="$1"
  shift
  local gen=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then gen=(-G Ninja); fi
  cmake -S "$VELDURAN_ROOT" -B "$dir" "${gen[@]}" \
    -DVELDURAN_PHOSPHOR_TTF="$VELDURAN_DEPS/phosphor-$PHOSPHOR_VERSION/Phosphor.ttf" "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

prepare() {
  install_packages
  fetch_phosphor
}

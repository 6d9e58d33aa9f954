# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Fetches and unpacks Debian source packages for the scripts that build our
# libraries from Debian's own sources (tools/windows/build_deps.sh,
# tools/web/build_deps.sh). Sourced, not run; it defines one function:
#
#   debian_source_fetch DIR PACKAGE
#
# which sets `debian_source_dir` to the unpacked source folder of PACKAGE
# under DIR/src, fetching it with `apt-get source` only when no folder for
# it is there yet. apt runs with a private configuration in DIR/apt (its own
# source list with deb-src entries, its own lists and cache), given to apt
# alone through APT_CONFIG, so the system's lists are never touched and the
# caller's environment is left as it was. Nothing is downloaded from
# anywhere but the Debian archive the machine uses. It builds nothing.

# Writes the private apt configuration, DIR/apt/apt.conf: the machine's
# Debian sources (or Debian's own archive when it has none in deb822 form)
# with deb-src added.
debian_source_configure() {  # DIR
  local apt_dir=$1/apt codename
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local sources=$apt_dir/sources/debian.sources
  if [ -r /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources >"$sources"
  else
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    cat >"$sources" <<EOF
Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  fi
  cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt_dir/sources";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
EOF
  # As root, apt hands downloads to its _apt user, who may not write into a
  # build folder; here the caller's own user fetches.
  [ "$(id -u)" -ne 0 ] || echo 'APT::Sandbox::User "root";' >>"$apt_dir/apt.conf"
}

# The folder under DIR/src whose name starts with PACKAGE and a dash, if any.
debian_source_find() {  # DIR PACKAGE
  find "$1/src" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1
}

debian_source_fetch() {  # DIR PACKAGE
  local dir=$1 package=$2 found
  mkdir -p "$dir/src"
  found=$(debian_source_find "$dir" "$package")
  if [ -z "$found" ]; then
    # Fresh lists once per run (and folder) that fetches anything, so the
    # versions asked for are the ones the archive has now.
    if [ "${debian_source_fresh_for:-}" != "$dir" ]; then
      debian_source_configure "$dir"
      APT_CONFIG=$dir/apt/apt.conf apt-get update -q -o APT::Update::Error-Mode=any >&2
      debian_source_fresh_for=$dir
    fi
    (cd "$dir/src" && APT_CONFIG=$dir/apt/apt.conf apt-get source -q "$package" >&2)
    found=$(debian_source_find "$dir" "$package")
  fi
  [ -n "$found" ] || { echo "debian_source: no source folder for $package" >&2; return 1; }
  # shellcheck disable=SC2034 # the caller's result
  debian_source_dir=$found
}

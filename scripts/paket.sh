#!/usr/bin/env bash
# Builds the Debian package in build-paket/ (Release, Debian's build flags, no tests or
# benchmarks), unpacks it into a scratch root and checks what it installs: desktop entries,
# the Nemo action, AppStream data, lintian, and the installed rinolux-regel.
#
#   scripts/paket.sh                 leaves build-paket/rinolux_<version>_<arch>.deb
#   scripts/paket.sh --installieren  also installs the package into the system and purges it
#                                    again (CI does this on its fresh machine)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --paket

# Debian's hardening flags, without debug information (the package is stripped anyway).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_STRIP=-g
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DRINOLUX_TESTS=OFF -DRINOLUX_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr "-DCMAKE_CXX_FLAGS=${CXXFLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}" >/dev/null
cmake --build build-paket
rm -f build-paket/rinolux_*.deb
(cd build-paket && cpack -G DEB >/dev/null)
deb="$(ls build-paket/rinolux_*.deb)"
echo "== Paket: ${deb}"
dpkg-deb --field "$deb"

# A Nemo action is a key file; Nemo ignores it unless its [Nemo Action] group has Name, Exec,
# Selection and Extensions (or Mimetypes). This checks that group and those four keys: each
# present and not empty, comments and other groups not counted.
nemo_aktion_pruefen() {
  awk '
    /^[[:space:]]*(#|$)/ { next }
    /^\[.*\][[:space:]]*$/ {
      gruppe = $0
      sub(/^\[/, "", gruppe)
      sub(/\][[:space:]]*$/, "", gruppe)
      if (gruppe == "Nemo Action") gesehen = 1
      next
    }
    gruppe == "Nemo Action" {
      i = index($0, "=")
      if (i == 0) next
      schluessel = substr($0, 1, i - 1)
      wert = substr($0, i + 1)
      gsub(/^[[:space:]]+|[[:space:]]+$/, "", schluessel)
      gsub(/^[[:space:]]+|[[:space:]]+$/, "", wert)
      if (wert != "") da[schluessel] = 1
    }
    END {
      if (!gesehen) {
        print "!! " FILENAME ": Gruppe [Nemo Action] fehlt" > "/dev/stderr"
        exit 1
      }
      n = split("Name Exec Selection Extensions", pflicht, " ")
      for (k = 1; k <= n; k++) {
        if (!(pflicht[k] in da)) {
          print "!! " FILENAME ": Schlüssel " pflicht[k] " fehlt oder ist leer" > "/dev/stderr"
          fehler = 1
        }
      }
      exit fehler
    }' "$1"
}

# The program an entry's Exec line starts must be one the package installs.
exec_programm_pruefen() {
  local programm
  programm="$(sed -n 's/^Exec[[:space:]]*=[[:space:]]*//p' "$1" | head -n 1)"
  programm="${programm%% *}"
  if [ -z "$programm" ] || [ ! -x "$wurzel/usr/bin/$programm" ]; then
    echo "!! $1: Exec startet kein Programm des Pakets (${programm:-leer})" >&2
    exit 1
  fi
}

wurzel="$(mktemp -d)"
trap 'rm -rf "$wurzel"' EXIT
dpkg -x "$deb" "$wurzel"

echo "== desktop-file-validate"
desktop-file-validate "$wurzel"/usr/share/applications/*.desktop "$wurzel"/usr/share/Thunar/sendto/*.desktop
echo "== Nemo-Aktion"
for aktion in "$wurzel"/usr/share/nemo/actions/*.nemo_action; do
  nemo_aktion_pruefen "$aktion"
done
for eintrag in "$wurzel"/usr/share/Thunar/sendto/*.desktop "$wurzel"/usr/share/nemo/actions/*.nemo_action; do
  exec_programm_pruefen "$eintrag"
done
echo "== appstreamcli validate"
appstreamcli validate --no-net "$wurzel"/usr/share/metainfo/*.metainfo.xml

echo "== lintian"
# Errors fail the run; warnings are listed.
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "== installiertes rinolux-regel --hilfe"
hilfe="$(LD_LIBRARY_PATH="$wurzel/usr/lib:$wurzel/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" \
  "$wurzel/usr/bin/rinolux-regel" --hilfe)"
echo "$hilfe" | head -n 3
grep -q -- "--rueckgaengig-liste" <<<"$hilfe"
for datei in usr/bin/rinolux usr/share/icons/hicolor/scalable/apps/rinolux.svg \
  usr/share/icons/hicolor/48x48/apps/rinolux.png usr/share/man/de/man1/rinolux.1.gz \
  usr/share/man/man1/rinolux-regel.1.gz usr/share/bash-completion/completions/rinolux-regel \
  usr/share/kio/servicemenus/de.rinolux.Rinolux.servicemenu.desktop \
  usr/share/Thunar/sendto/rinolux-thunar-sendto.desktop usr/share/nemo/actions/rinolux.nemo_action; do
  if [ ! -e "$wurzel/$datei" ]; then
    echo "!! Im Paket fehlt /${datei}" >&2
    exit 1
  fi
done

if [ "${1:-}" = "--installieren" ]; then
  echo "== installieren und wieder entfernen"
  als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
  fi
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "./${deb}" >/dev/null
  /usr/bin/rinolux-regel --hilfe >/dev/null
  dateien="$(dpkg-query -L rinolux)"
  "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive dpkg --purge rinolux >/dev/null
  while IFS= read -r datei; do
    if [ -f "$datei" ] || [ -L "$datei" ]; then
      echo "!! Nach dem Entfernen noch da: ${datei}" >&2
      exit 1
    fi
  done <<<"$dateien"
fi
echo "== Paket in Ordnung: ${deb}"

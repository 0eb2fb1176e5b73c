#!/usr/bin/env bash
# The Debian package as a user meets it: made from ./build, checked by lintian,
# desktop-file-validate and appstreamcli, installed on this machine with apt-get, both
# programs run from /usr/bin (the desktop program under Xvfb), and removed again.
# Needs root and a finished build in ./build. Usage: tests/package/check.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
started=$SECONDS
fail() {
  echo "package check: $*" >&2
  exit 1
}

rm -f build/datelark_*.deb
(cd build && cpack -G DEB >/dev/null)
debs=(build/datelark_*_amd64.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single build/datelark_*_amd64.deb"
deb=${debs[0]}
echo "package check: made $deb"

lintian --fail-on error --info "$deb"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y "./$deb" >/dev/null
installed=1
work=$(mktemp -d)
cleanup() {
  if [[ -n "${installed:-}" ]]; then apt-get remove -y datelark >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

desktop-file-validate /usr/share/applications/datelark.desktop
appstreamcli validate --no-net /usr/share/metainfo/example.quillmoor.datelark.metainfo.xml
for f in swfobject.js holidays.xml tips.txt "Quillmoor Datelark.pdf" swf backgrounds "MouseOver Sounds" \
  manual/en/index.html manual/en/getting-started.html manual/manual.css manual/images/mainwindow.png; do
  [[ -e "/usr/share/datelark/$f" ]] || fail "/usr/share/datelark/$f is missing"
done
for f in /usr/share/man/man1/datelark.1.gz /usr/share/man/man1/datelark-cli.1.gz \
  /usr/share/icons/hicolor/scalable/apps/datelark.svg /usr/share/icons/hicolor/48x48/apps/datelark.png; do
  [[ -f "$f" ]] || fail "$f is missing"
done

# A fresh user: everything the programs write goes below this home, none into /usr/share.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
/usr/bin/datelark-cli new "$work/party.xml"
/usr/bin/datelark-cli add "$work/party.xml" --date 5/1/2027 --text "Party" --repeat year
/usr/bin/datelark-cli export "$work/party.xml" "$work/site"
[[ -s "$work/site/swfobject.js" ]] || fail "export wrote no player"
ls "$work/site"/*.htm* >/dev/null 2>&1 || fail "export wrote no page"
cp "$work/party.xml" "$work/second.xml"

# The desktop program comes up with a calendar, a second start hands its file over and ends,
# and the first is still running when it is stopped: a crash would have ended it before.
cat >"$work/gui.sh" <<'GUI'
set -u
work=$1
/usr/bin/datelark "$work/party.xml" >"$work/gui.log" 2>&1 &
pid=$!
sleep 8
kill -0 "$pid" 2>/dev/null || { echo "datelark ended on its own" >&2; cat "$work/gui.log" >&2; exit 1; }
timeout 20 /usr/bin/datelark "$work/second.xml" || { echo "the second start did not end cleanly" >&2; exit 1; }
sleep 2
kill -0 "$pid" 2>/dev/null || { echo "datelark ended after the second start" >&2; cat "$work/gui.log" >&2; exit 1; }
kill -TERM "$pid"
wait "$pid"
status=$?
[[ $status -eq 143 || $status -eq 0 ]] || { echo "datelark ended with status $status" >&2; cat "$work/gui.log" >&2; exit 1; }
GUI
QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/gui.sh" "$work" ||
  fail "the desktop program did not run"
[[ -d "$HOME/.local/share/Quillmoor Datelark/temp" ]] || fail "no temp folder in the user's data folder"
[[ ! -e /usr/share/datelark/temp && ! -e /usr/share/datelark/colors ]] || fail "the program wrote into /usr/share/datelark"

apt-get remove -y datelark >/dev/null
installed=
for f in /usr/bin/datelark /usr/bin/datelark-cli /usr/share/datelark /usr/share/applications/datelark.desktop; do
  [[ ! -e "$f" ]] || fail "$f is still there after apt-get remove"
done
echo "package check: passed in $((SECONDS - started)) s"
